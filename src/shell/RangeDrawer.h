#pragma once
// A unit's or tower's range drawn as an elliptic ring on the object's line
// renderer, in the object's local space (x stretched by scale.x, y by
// scale.y for the 2.5D view), 0.03 inside the radius.
//
// - DrawRanger(radius) rebuilds the ring: 2π × radius / lengthNode points
//   (truncated), one every 360 / that many degrees from angle 0, with the
//   line's width multiplier set to `width` and its texture scale to
//   (seed × radius, 1). A negative radius, or a lengthNode <= 0, changes
//   nothing. Whether the ring closes is the line renderer's own loop setting.
// - SetRanger draws and then stores the radius in `r`, also a negative one.
// - SetActive switches the line renderer on or off.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/render/LineRenderer.h"

namespace lw {

class RangeDrawer final : public Component {
public:
    float lengthNode = 0.1f;
    Handle<LineRenderer> lineRenderer;
    float seed = 10;
    float width = 0.1f;
    float r = 1;
    Vector2 scale{1, 1};

    float ranger() const { return r; }
    void SetRanger(float value);
    void DrawRanger(float radius);
    void SetActive(bool on);
    Vector3 GetPos(float angle, float radius) const;
    // The texture repeat of the ring as last drawn (for a textured line).
    Vector2 textureScale() const { return m_textureScale; }

    void Awake() override;

    static void Reflect(Fields<RangeDrawer>& f) {
        f.Field("lengthNode", &RangeDrawer::lengthNode)
            .Field("lineRenderer", &RangeDrawer::lineRenderer)
            .Field("seed", &RangeDrawer::seed)
            .Field("width", &RangeDrawer::width)
            .Field("r", &RangeDrawer::r)
            .Field("scale", &RangeDrawer::scale);
    }

private:
    LineRenderer* Line();

    Vector2 m_textureScale{1, 1};
};

} // namespace lw
