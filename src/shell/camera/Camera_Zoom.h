#pragma once
// The map camera's zoom (the battle's map and the menu's world map): a
// two-finger pinch (and the mouse wheel in a window) changes the map camera's size between min and max, and the view
// stays inside the map's bounds.
//
// Contract
// - Instance is the scene's zoom from its Awake until it is destroyed.
// - At Start max = the camera's size, min = the scene's fraction × max.
// - Zooming is allowed while every predicate of `conditions` holds and the
//   pan's IsBlocked(layerBlock) is false.
// - Pinch: the target size follows the ratio of the fingers' spread at the
//   last change of the touch count to the spread now (scaled by zoomScale),
//   clamped to [min, max]; the size eases towards it at 5 × the real frame
//   time (twice that when zooming out). At a limit the reference spread
//   follows the fingers, so the reverse pinch reacts at once.
// - Wheel: each notch up makes the size 10 % smaller (down: larger),
//   clamped to [min, max], at once.
// Frame loop only; runs in LateUpdate.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <functional>
#include <vector>

namespace lw {

class Camera;
class Camera_Movement;

struct ZoomSize {
    float max = 0;
    float min = 0.6f;
};

class Camera_Zoom final : public Component {
public:
    static constexpr float kWheelStep = 0.1f;

    static Camera_Zoom* Instance();
    static void SetFullSize();

    int layerBlock = 0;
    float zoomScale = 1;
    // The smallest size as a fraction of the full size (scene data); the
    // size itself once started.
    float zoomMin = 0.6f;
    std::vector<std::function<bool()>> conditions;

    const ZoomSize& zoomSize() const { return m_zoomSize; }
    bool canZoomMap() const;
    void SetActive(bool value) { SetEnabled(value); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static void Reflect(Fields<Camera_Zoom>& f) {
        f.Field("layerBlock", &Camera_Zoom::layerBlock)
            .Field("zoomScale", &Camera_Zoom::zoomScale)
            .Field("zoomMin", &Camera_Zoom::zoomMin);
    }

private:
    void ApplySize(Camera* cam, float size);

    ZoomSize m_zoomSize;
    Handle<Camera_Movement> m_move;
    float m_startSize = 0;
    float m_dPush = 0;
    int m_touchCount = -1;
};

} // namespace lw
