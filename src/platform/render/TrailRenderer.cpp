/*
 * Records a moving object's positions with their game time and draws the recent ones as a gradient
 * line. LateUpdate appends at the back, and both it and Draw first move m_first past expired
 * points, so the live trail runs from m_first to the end of m_points. Draw maps that range into a
 * screen buffer reused between calls and may add the object's current position as the head.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/WorldView.h"

#include <algorithm>

namespace lw {

TrailRenderer::~TrailRenderer() {
    Graphics::RemoveSource(this);
}

void TrailRenderer::Clear() {
    m_points.clear();
    m_first = 0;
}

int TrailRenderer::positionCount() const {
    return int(m_points.size() - m_first);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (!LW_CHECK(index >= 0 && index < positionCount()))
        return {};
    return m_points[m_first + size_t(index)].position;
}

void TrailRenderer::OnEnable() {
    Graphics::AddSource(this);
}

void TrailRenderer::OnDisable() {
    Graphics::RemoveSource(this);
}

// Points are appended in time order, so the scan can stop at the first one still young enough.
void TrailRenderer::DropOld(double now) {
    while (m_first < m_points.size() && now - m_points[m_first].time > double(time))
        ++m_first;
    // Compact once the dead front outgrows the live part; amortised, in place.
    if (m_first > 32 && m_first * 2 > m_points.size()) {
        // With 100 stored points, 51 expired ones are erased but 50 are not yet. m_first must
        // return to 0 with the erase, or live points would be skipped.
        m_points.erase(m_points.begin(), m_points.begin() + std::ptrdiff_t(m_first));
        m_first = 0;
    }
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    DropOld(now);
    if (!emitting)
        return;
    Vector3 p = transform().position();
    if (m_first < m_points.size()) {
        Vector2 d = p.XY() - m_points.back().position.XY();
        // Distance counts in XY only, compared squared to spare a root. With no live point left,
        // the position is recorded however little the object moved.
        if (d.SqrMagnitude() < minVertexDistance * minVertexDistance)
            return;
    }
    m_points.push_back({p, now});
}

void TrailRenderer::Draw() {
    double now = Time::time();
    DropOld(now);
    if (m_first >= m_points.size() || time <= 0)
        return;
    WorldView view;
    if (!WorldView::For(cameraId, view))
        return;
    m_screen.clear();
    for (size_t i = m_first; i < m_points.size(); ++i)
        m_screen.push_back(view.ToScreen(m_points[i].position));
    Vector3 head = transform().position();
    // The last recorded point can trail the object by up to minVertexDistance; this extra point
    // joins the line to it while emitting.
    if (emitting && !(head.XY() == m_points.back().position.XY()))
        m_screen.push_back(view.ToScreen(head));
    if (m_screen.size() < 2)
        return;
    // A short-lived trail has not faded fully at its tail: an oldest point aged 0.25 s with a time
    // of 0.5 gives 0.5, halfway between the two colours.
    float oldest = float(std::clamp((now - m_points[m_first].time) / double(time), 0.0, 1.0));
    LineDraw d;
    d.points = m_screen.data();
    d.count = m_screen.size();
    d.width = std::max(0.f, width * view.pixelsPerUnit);
    d.color = Color::Lerp(startColor, endColor, oldest);
    d.endColor = startColor;
    d.gradient = true;
    d.pass = 0;
    d.layer = sortingLayer;
    d.order = sortingOrder;
    d.depth = head.z;
    Graphics::Line(d);
}

void TrailRenderer::Reflect(Fields<TrailRenderer>& f) {
    f.Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("sortingLayer", &TrailRenderer::sortingLayer)
        .Field("sortingOrder", &TrailRenderer::sortingOrder)
        .Field("cameraId", &TrailRenderer::cameraId);
}

} // namespace lw
