#pragma once
// A trail behind a moving object: its positions over the last `time`
// seconds of game time, drawn as a line that fades from startColor at the
// object to endColor at the oldest point.
//
// A point is recorded after the frame's movement (LateUpdate) whenever the
// object has moved at least `minVertexDistance` since the last one, while
// `emitting`. The points stay while the object is switched off (a pooled
// shot keeps its trail); Clear() forgets them.

#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"

#include <string>
#include <vector>

namespace lw {

class TrailRenderer : public Component, public IDrawSource {
public:
    float time = 0.5f;
    float width = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string cameraId = "main";

    ~TrailRenderer() override;

    void Clear();
    // The recorded points still within `time`.
    int positionCount() const;
    Vector3 GetPosition(int index) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw() override;

    static void Reflect(Fields<TrailRenderer>& f);

private:
    struct Point {
        Vector3 position;
        double time;
    };
    void DropOld(double now);

    std::vector<Point> m_points; // oldest first, from m_first on
    size_t m_first = 0;
    std::vector<Vector2> m_screen;
};

} // namespace lw
