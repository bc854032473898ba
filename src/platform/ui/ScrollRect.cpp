/*
 * Scrolls a content rectangle under a view by changing its anchoredPosition. UpdateBounds measures
 * both rectangles in the view's own space, and the edge and normalized-position arithmetic reads
 * those stored bounds, so it has to run first. Drag and wheel events move the content as they
 * arrive, while Update watches for new presses. LateUpdate then glides or springs the content when
 * no drag is on, samples velocity when one is, and reports movement by comparing with the previous
 * frame.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled `over` units past an edge shows: less and less the
// further it is pulled, never more than the view's size.
float RubberBand(float over, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // Pulling 100 units past the edge of a 200 unit view gives 1 - 1 / 1.275, about 0.216, so
    // roughly 43 units show. The sign of `over` is put back afterwards.
    float pulled = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -pulled : pulled;
}

// A critically damped spring towards `target` reached in about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps an elasticity of zero from dividing by zero below.
    smoothTime = std::max(1e-4f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target from either side, or started on it without rising
    // above; it then lands exactly and drops its speed.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

bool PointerHeld(int id) {
    // Negative ids mean the mouse. The button-down test also counts a press reported this frame if
    // the button no longer reads as held.
    if (id < 0)
        return Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    for (const Touch& t : Input::touches())
        if (t.fingerId == id)
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    return false;
}

} // namespace

RectTransform* ScrollRect::viewRect() {
    if (RectTransform* v = viewport.Get())
        return v;
    return gameObject()->GetComponent<RectTransform>();
}

// Returns false without a view or content and leaves the previous bounds in place, so callers must
// stop there.
bool ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c)
        return false;
    // cachedRect doesn't update anything itself, and the transforms used below are only right once
    // both rectangles are placed.
    view->ForceUpdate();
    c->ForceUpdate();
    const Rect& vr = view->cachedRect();
    m_view = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    const Rect& cr = c->cachedRect();
    const Transform& ct = c->transform();
    const Transform& vt = view->transform();
    Vector2 corners[4] = {
        {cr.x, cr.y}, {cr.x, cr.y + cr.height}, {cr.x + cr.width, cr.y}, {cr.x + cr.width, cr.y + cr.height}};
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 p : corners) {
        // Going through world space takes in the content's scale and rotation; the result is the
        // axis-aligned box around the four turned corners.
        Vector2 q = vt.InverseTransformPoint(ct.TransformPoint(p)).XY();
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    // Content smaller than the view is taken as the view's size about its
    // pivot, so it rests aligned by its pivot instead of at an edge.
    for (int a = 0; a < 2; ++a) {
        // A content height of 60 in a view of 100 with pivot y 1 has 40 extra: all of it goes
        // below the minimum, so the content rests against the view's top.
        float extra = At(m_view.size(), a) - At(b.size(), a);
        if (extra > 0) {
            At(b.min, a) -= extra * At(c->pivot, a);
            At(b.max, a) += extra * (1 - At(c->pivot, a));
        }
    }
    m_content = b;
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 off{};
    if (movementType == ScrollMovementType::Unrestricted)
        return off;
    // With a view from 0 to 100 and content from -50 to 150, a delta of 70 puts the left edge at
    // 20, so the offset is -20. An axis that doesn't scroll keeps an offset of zero.
    Vector2 mn = m_content.min + delta, mx = m_content.max + delta;
    if (horizontal) {
        if (mn.x > m_view.min.x)
            off.x = m_view.min.x - mn.x;
        else if (mx.x < m_view.max.x)
            off.x = m_view.max.x - mx.x;
    }
    if (vertical) {
        if (mx.y < m_view.max.y)
            off.y = m_view.max.y - mx.y;
        else if (mn.y > m_view.min.y)
            off.y = m_view.min.y - mn.y;
    }
    return off;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    if (!horizontal)
        p.x = c->anchoredPosition.x;
    if (!vertical)
        p.y = c->anchoredPosition.y;
    if (p == c->anchoredPosition)
        return;
    c->anchoredPosition = p;
    c->ForceUpdate();
    // Measures again so that code later in the same frame sees bounds matching the new position.
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() {
    if (!UpdateBounds())
        return {};
    Vector2 r;
    for (int a = 0; a < 2; ++a) {
        // A view from 0 to 100 over content from -50 to 200 hides 150 with a gap of 50, giving
        // 0.33. The result isn't clamped, so content pulled past an edge reads below 0 or above 1.
        // When nothing is hidden there is no range to divide by, and the answer is 0 or 1.
        float hidden = At(m_content.size(), a) - At(m_view.size(), a);
        float gap = At(m_view.min, a) - At(m_content.min, a);
        if (hidden <= 1e-3f)
            At(r, a) = gap > 1e-3f ? 1.0f : 0.0f;
        else
            At(r, a) = gap / hidden;
    }
    return r;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionAxis(0, p.x);
    SetNormalizedPositionAxis(1, p.y);
}

void ScrollRect::SetNormalizedPositionAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c || !UpdateBounds())
        return;
    float hidden = At(m_content.size(), axis) - At(m_view.size(), axis);
    // The inverse of normalizedPosition: with 150 hidden, a value of 1 wants the content's minimum
    // 150 below the view's, and the position shifts by the difference. This writes the axis
    // whether or not it is set to scroll.
    float wantMin = At(m_view.min, axis) - value * hidden;
    float cur = At(c->anchoredPosition, axis);
    float next = cur + wantMin - At(m_content.min, axis);
    // A request already met to within 0.01 returns here, before the velocity is cleared, so a
    // glide goes on.
    if (std::fabs(next - cur) <= 0.01f)
        return;
    At(c->anchoredPosition, axis) = next;
    c->ForceUpdate();
    At(m_velocity, axis) = 0;
    UpdateBounds();
}

void ScrollRect::StopMovement() {
    m_velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
}

void ScrollRect::NotePress(PointerEventData& e) {
    if (std::find(m_presses.begin(), m_presses.end(), e.pointerId) != m_presses.end())
        return;
    // Recorded before the hook runs, so the press counts as announced by the time an override sees
    // it.
    m_presses.push_back(e.pointerId);
    OnInitializePotentialDrag(e);
}

bool ScrollRect::LocalPointer(Vector2 screen, Vector2& local) {
    RectTransform* view = viewRect();
    return view && view->ScreenPointToLocal(screen, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled())
        return;
    // Comes before the content checks, so the press is announced even when no drag can start.
    NotePress(e);
    Vector2 local;
    RectTransform* c = content.Get();
    if (!c || !UpdateBounds() || !LocalPointer(e.position, local))
        return;
    // The start points of pointer and content are kept together; OnDrag works from this pair, so a
    // second begin simply restarts the drag from the new pointer.
    m_pointerStart = local;
    m_contentStart = c->anchoredPosition;
    m_dragging = true;
    m_dragPointer = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || !isActiveAndEnabled())
        return;
    Vector2 local;
    RectTransform* c = content.Get();
    if (!c || !UpdateBounds() || !LocalPointer(e.position, local))
        return;
    // Computed from the drag's start and not from the last event, so limits at the edges don't
    // build up an error and the content meets the pointer again on the way back.
    Vector2 pos = m_contentStart + (local - m_pointerStart);
    Vector2 offset = CalculateOffset(pos - c->anchoredPosition);
    // Adding the offset puts the content exactly at the edge. Elastic then takes off the damped
    // offset, which has the same sign, leaving the content a little beyond: an offset of -100 in a
    // 200 wide view ends about 43 past the edge.
    pos += offset;
    if (movementType == ScrollMovementType::Elastic) {
        if (offset.x != 0)
            pos.x -= RubberBand(offset.x, m_view.size().x);
        if (offset.y != 0)
            pos.y -= RubberBand(offset.y, m_view.size().y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData&, float delta) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c || !UpdateBounds())
        return;
    Vector2 pos = c->anchoredPosition;
    // Wheel up shows what lies above (or, in a sideways view, to the left).
    if (vertical)
        pos.y -= delta * scrollSensitivity;
    else if (horizontal)
        pos.x += delta * scrollSensitivity;
    if (movementType == ScrollMovementType::Clamped)
        pos += CalculateOffset(pos - c->anchoredPosition);
    SetContentAnchoredPosition(pos);
}

// The engine tells a drag handler nothing until a drag begins, so presses
// are watched here: every press that lands on this view (and would drag
// it) is announced once, in the frame it goes down or, if its drag begins
// in that same frame's input, just before the drag.
void ScrollRect::WatchPresses() {
    // Released pointers go first, so a reused finger id is announced as a new press.
    std::erase_if(m_presses, [](int id) { return !PointerHeld(id); });
    auto consider = [this](int id, Vector2 pos) {
        if (std::find(m_presses.begin(), m_presses.end(), id) != m_presses.end() || !PressLandsHere(pos))
            return;
        PointerEventData e;
        e.pointerId = id;
        e.position = e.pressPosition = pos;
        NotePress(e);
    };
    if (Input::GetMouseButtonDown(0))
        consider(-1, Input::mousePosition());
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began)
            consider(t.fingerId, t.position);
}

bool ScrollRect::PressLandsHere(Vector2 screen) {
    // Kept between calls to reuse its storage and shared by all scroll views, hence the clear
    // before each raycast.
    static std::vector<RaycastHit> hits;
    hits.clear();
    UISystem::Raycast(screen, hits);
    if (hits.empty())
        return false;
    GameObject* top = hits.front().object;
    if (top != gameObject() && !top->IsChildOf(gameObject()))
        return false;
    // The nearest active drag handler above the hit object owns the press, so a nested scroll view
    // or other draggable keeps it from this one.
    for (GameObject* o = top; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<IDragHandler*>(c.get()) && c->isActiveAndEnabled())
                return c.get() == this;
    return false;
}

void ScrollRect::Update() {
    WatchPresses();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !UpdateBounds())
        return;
    // Unscaled time keeps the view moving while game time is slowed or paused.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 pos = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float& v = At(m_velocity, a);
            if (!(a == 0 ? horizontal : vertical)) {
                v = 0;
                continue;
            }
            if (movementType == ScrollMovementType::Elastic && At(offset, a) != 0) {
                // The glide's velocity is the spring's speed too, so content flung past an edge
                // carries on into the spring without a jump.
                At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1)
                    v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 500 falls to 67.5 after one second, however many frames that takes.
                // Speeds under 1 are cut to zero so the glide ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                At(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == ScrollMovementType::Clamped)
            pos += CalculateOffset(pos - c->anchoredPosition);
        SetContentAnchoredPosition(pos);
    }
    if (m_dragging && inertia && dt > 0) {
        Vector2 now = (c->anchoredPosition - m_prevPosition) / dt;
        // Blends towards the frame's speed to smooth out jitter: a 1/60 second frame weighs about
        // 0.17, and frames of 0.1 seconds or longer replace the velocity outright.
        m_velocity = Vector2::Lerp(m_velocity, now, std::min(1.0f, dt * 10));
    }
    bool moved = !(m_view == m_prevView) || !(m_content == m_prevContent) || c->anchoredPosition != m_prevPosition;
    // The first pass after enabling has nothing to compare with and only records.
    if (m_havePrev && moved)
        onValueChanged.Invoke(normalizedPosition());
    // Saved after the callback, so a handler that calls SetNormalizedPosition doesn't by that
    // alone cause another call next frame.
    m_prevPosition = c->anchoredPosition;
    m_prevView = m_view;
    m_prevContent = m_content;
    m_havePrev = true;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
    m_presses.clear();
    m_havePrev = false;
}

} // namespace lw
