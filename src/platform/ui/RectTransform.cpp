/*
 * Places a UI rectangle inside its parent's and writes the pivot's position to the Transform, then
 * answers size, world and screen queries from the result. Queries that need a current rectangle go
 * through ForceUpdate, which climbs to the parents first, so each rectangle is placed against one
 * that is already up to date. An active root canvas ends the climb by driving its own rectangle.
 * The last inputs and the last written position are kept, both to skip needless work and to tell a
 * moved Transform from a changed anchoredPosition.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lw {

Vector2 RectTransform::AnchorSpan(const Rect& parent) const {
    return {(anchorMax.x - anchorMin.x) * parent.width, (anchorMax.y - anchorMin.y) * parent.height};
}

RectTransform::Placed RectTransform::PlacedFrom(const Rect& parent) const {
    const Vector3& local = transform().localPosition();
    return {parent, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, {local.x, local.y}};
}

// Along x, a parent from -100 to 100 with anchors 0 and 1, sizeDelta -20 and pivot 0.5 gives a
// span of 200, a size of 180, a reference point of 0 and a rectangle starting at -90.
void RectTransform::ApplyParentRect(const Rect& parent) {
    static_assert(sizeof(Placed) == sizeof(float) * 16, "compared bit for bit: no padding");
    Placed from = PlacedFrom(parent);
    if (m_reconciled && std::memcmp(&from, &m_placed, sizeof(Placed)) == 0)
        return;
    ++UISystem::work().rectsPlaced;
    Vector2 amin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vector2 span = AnchorSpan(parent);
    Vector2 size = span + sizeDelta;
    Vector2 ref{amin.x + span.x * pivot.x, amin.y + span.y * pivot.y};
    Transform& t = transform();
    const Vector3& local = t.localPosition();
    // Only a Transform moved since the last write, with anchoredPosition untouched, is read back
    // into the field. On a first placement the field wins, whatever the Transform holds.
    if (m_reconciled && anchoredPosition == m_lastAnchored &&
        (local.x != m_writtenLocal.x || local.y != m_writtenLocal.y))
        anchoredPosition = {local.x - ref.x, local.y - ref.y};
    Vector2 p = ref + anchoredPosition;
    t.SetLocalPosition({p.x, p.y, local.z});
    m_writtenLocal = p;
    m_lastAnchored = anchoredPosition;
    m_reconciled = true;
    m_rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Captured again because anchoredPosition and the local position may just have changed;
    // storing `from` would make the next call miss the match and place again.
    m_placed = PlacedFrom(parent);
}

void RectTransform::ApplyCanvasSize(Vector2 size) {
    anchorMin = anchorMax = {0, 0};
    pivot = {0.5f, 0.5f};
    sizeDelta = size;
    anchoredPosition = {};
    m_lastAnchored = anchoredPosition;
    // Makes a later placement under a parent start from the fields instead of taking the
    // canvas-driven position for a move.
    m_reconciled = false;
    m_rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Rect RectTransform::ParentRect() {
    GameObject* p = gameObject()->parent();
    if (!p)
        return {};
    auto* prt = p->GetComponent<RectTransform>();
    if (!prt)
        return {};
    prt->ForceUpdate();
    return prt->m_rect;
}

void RectTransform::ForceUpdate() {
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas()) {
        c->DriveRoot(*this);
        return;
    }
    ApplyParentRect(ParentRect());
}

void RectTransform::Awake() {
    ForceUpdate();
}

Rect RectTransform::rect() {
    ForceUpdate();
    return m_rect;
}

Vector2 RectTransform::size() {
    Rect r = rect();
    return {r.width, r.height};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    Rect parent = ParentRect();
    Vector2 span = AnchorSpan(parent);
    // With a span of 200, a value of 150 stores -50. The pivot stays where it is, so the rectangle
    // grows or shrinks about it.
    if (axis == RectAxis::Horizontal)
        sizeDelta.x = value - span.x;
    else
        sizeDelta.y = value - span.y;
    ApplyParentRect(parent);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) {
    Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            found = c;
    return found;
}

Rect RectTransform::ScreenRect() {
    Canvas* canvas = rootCanvas();
    Vector3 corners[4];
    GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 s = canvas ? canvas->WorldToScreen(c) : c.XY();
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenCenter() {
    Rect r = rect();
    Canvas* canvas = rootCanvas();
    Vector3 w = transform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    return canvas ? canvas->WorldToScreen(w) : w.XY();
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) {
    Canvas* canvas = rootCanvas();
    if (!canvas)
        return false;
    // Must precede the inverse transform, which depends on the position that placement writes; it
    // also leaves m_rect current for ContainsScreenPoint.
    ForceUpdate();
    Vector3 world = canvas->ScreenToWorld(screen);
    Vector3 p = transform().InverseTransformPoint(world);
    local = p.XY();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && m_rect.Contains(local);
}

} // namespace lw
