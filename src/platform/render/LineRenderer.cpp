/*
 * Turns a list of points into one screen-space line command per frame. Enabling the component
 * registers it as a draw source; Draw then projects the points through the chosen camera and hands
 * them to Graphics::Line. With fewer than two points, both end colours fully transparent or no
 * view for the camera, it draws nothing.
 */
#include "platform/render/LineRenderer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/WorldView.h"

#include <algorithm>

namespace lw {

LineRenderer::~LineRenderer() {
    // Covers destruction while still enabled, when the source list would otherwise keep a dangling
    // pointer.
    Graphics::RemoveSource(this);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count is treated as 0 and empties the line.
    if (!LW_CHECK(count >= 0))
        count = 0;
    positions.resize(size_t(count));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (!LW_CHECK(index >= 0 && index < positionCount()))
        return;
    positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (!LW_CHECK(index >= 0 && index < positionCount()))
        return {};
    return positions[size_t(index)];
}

void LineRenderer::OnEnable() {
    Graphics::AddSource(this);
}

void LineRenderer::OnDisable() {
    Graphics::RemoveSource(this);
}

void LineRenderer::Draw() {
    if (positions.size() < 2 || (startColor.a <= 0 && endColor.a <= 0))
        return;
    WorldView view;
    if (!WorldView::For(cameraId, view))
        return;
    const Transform& t = transform();
    // The buffer is reused between frames; the draw list copies the points, so overwriting them
    // next time is harmless.
    m_screen.clear();
    for (const Vector3& p : positions)
        m_screen.push_back(view.ToScreen(useWorldSpace ? p : t.TransformPoint(p)));
    LineDraw d;
    d.points = m_screen.data();
    d.count = m_screen.size();
    // World units become pixels: 0.05 × 1 at 100 pixels per unit is a 5 pixel line. A negative
    // product becomes 0.
    d.width = std::max(0.f, width * widthMultiplier * view.pixelsPerUnit);
    d.color = startColor;
    d.endColor = endColor;
    d.gradient = !(startColor == endColor);
    d.loop = loop;
    d.pass = 0;
    d.layer = sortingLayer;
    d.order = sortingOrder;
    // The whole line sorts by this one depth; the z of its points does not affect the order.
    d.depth = t.position().z;
    Graphics::Line(d);
}

void LineRenderer::Reflect(Fields<LineRenderer>& f) {
    f.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .Field("sortingLayer", &LineRenderer::sortingLayer)
        .Field("sortingOrder", &LineRenderer::sortingOrder)
        .Field("cameraId", &LineRenderer::cameraId);
}

} // namespace lw
