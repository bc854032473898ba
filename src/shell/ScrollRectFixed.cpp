/*
 * Adds a one-pointer rule and two coroutine glides to the base scroll view. pointerID, set on each
 * press, filters drags and drag ends, while m_glide holds the current glide. Presses and both
 * position setters go through StopMovement first, so two glides never pull at the content
 * together.
 */
#include "shell/ScrollRectFixed.h"

#include "platform/Time.h"
#include "shell/EngineEquality.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

constexpr float kNoChange = 1e-6f;

bool Unchanged(Vector2 before, Vector2 after) {
    return std::fabs(after.x - before.x) < kNoChange && std::fabs(after.y - before.y) < kNoChange;
}

} // namespace

void ScrollRectFixed::StopMovement() {
    ScrollRect::StopMovement();
    StopCoroutine(m_glide);
    m_glide = {};
}

void ScrollRectFixed::OnInitializePotentialDrag(PointerEventData& e) {
    StopMovement();
    ScrollRect::OnInitializePotentialDrag(e);
    // Calls the base directly: pointerID still names the previous pointer here, so the override
    // would ignore this event when another finger takes over.
    ScrollRect::OnEndDrag(e);
    pointerID = e.pointerId;
}

void ScrollRectFixed::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointerID)
        ScrollRect::OnDrag(e);
}

// The base ends the current drag whichever pointer's release it hears; the
// finger that lost the view must not end the drag of the one that took it.
void ScrollRectFixed::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == pointerID)
        ScrollRect::OnEndDrag(e);
}

bool ScrollRectFixed::IsMoving() const {
    return velocity().SqrMagnitude() >= EngineEquality::kSqrTolerance;
}

void ScrollRectFixed::SetPosition(Vector2 start, Vector2 end) {
    StopMovement();
    m_glide = StartCoroutine(IESetPosition(start, end));
}

void ScrollRectFixed::SetContentLocalPosition(Vector3 position) {
    StopMovement();
    Vector2 target = position.XY();
    if (!vertical)
        target.y = 0;
    if (!horizontal)
        target.x = 0;
    m_glide = StartCoroutine(IESetContentLocalPosition(target));
}

Routine ScrollRectFixed::IESetPosition(Vector2 start, Vector2 end) {
    SetNormalizedPosition(start);
    co_await WaitForSecondsRealtime{0.5f};
    while (true) {
        Vector2 current = normalizedPosition();
        if (EngineEquality::Same(current, end))
            co_return;
        float dt = Time::unscaledDeltaTime();
        // At 60 frames per second a step covers about 8% of the remaining way. From 0.2 s a frame
        // the factor is capped at 1, so the glide lands on the target instead of passing it.
        SetNormalizedPosition(current + (end - current) * std::min(1.0f, 5 * dt));
        // The position is read back because the view may not have taken the whole step. A frame of
        // zero length moves nothing by itself, so it does not count as being held.
        if (dt > 0 && Unchanged(current, normalizedPosition()))
            co_return;
        co_await WaitNextFrame{};
    }
}

Routine ScrollRectFixed::IESetContentLocalPosition(Vector2 target) {
    while (true) {
        // Fetched anew each frame, since the content may be destroyed while the glide waits.
        RectTransform* c = content.Get();
        if (!c)
            co_return;
        Vector2 current = c->anchoredPosition;
        if (EngineEquality::Same(current, target))
            co_return;
        // A paused game holds the glide; it does not end it.
        float dt = Time::deltaTime();
        c->anchoredPosition = current + (target - current) * std::min(1.0f, 5 * dt);
        if (dt > 0 && Unchanged(current, c->anchoredPosition))
            co_return;
        co_await WaitNextFrame{};
    }
}

} // namespace lw
