#pragma once
// A polyline through points in world units (range rings, beams, ropes),
// drawn through a camera ("main" unless `cameraId` names another).
//
// With `useWorldSpace` the points are world positions; otherwise they are
// in the object's own space and move, turn and scale with it. The width is
// `width` × `widthMultiplier` world units; the colour runs from startColor
// at the first point to endColor at the last; `loop` joins the last point
// to the first. Depth is the object's world z.

#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"

#include <string>
#include <vector>

namespace lw {

class LineRenderer : public Component, public IDrawSource {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float width = 0.05f;
    float widthMultiplier = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool loop = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string cameraId = "main";

    ~LineRenderer() override;

    int positionCount() const { return int(positions.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetColor(Color c) { startColor = endColor = c; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw() override;

    static void Reflect(Fields<LineRenderer>& f);

private:
    std::vector<Vector2> m_screen;
};

} // namespace lw
