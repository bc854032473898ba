/*
 * Moves the object with a coroutine, at most one at a time, held in m_move: SetPoint replaces it
 * and Stop ends it. IEMove first tests for arrival, then takes one step and waits a frame.
 */
#include "shell/PointerMove.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace lw {

void PointerMove::SetPoint(Vector3 point, std::function<void()> callback) {
    m_currentSpeed = 0;
    StopCoroutine(m_move);
    m_move = {};
    m_move = StartCoroutine(IEMove(point, std::move(callback)));
}

void PointerMove::Stop() {
    m_currentSpeed = 0;
    StopCoroutine(m_move);
    m_move = {};
}

Routine PointerMove::IEMove(Vector3 point, std::function<void()> callback) {
    Vector3 start = transform().position();
    float startDistance = Vector3::Distance(start, point);
    while (true) {
        Vector3 here = transform().position();
        // The test comes before the step, so the callback runs in the frame after the step that
        // reached the point.
        if (Vector2::Distance(here.XY(), point.XY()) <= 0.1f) {
            m_currentSpeed = 0;
            if (callback)
                callback();
            co_return;
        }
        m_currentSpeed = speed * (speedMultiply ? speedMultiply() : 1.0f);
        if (m_currentSpeed != 0) {
            float dt = unTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
            float maxStep = m_currentSpeed * dt;
            Vector3 toPoint = point - here;
            float distance = toPoint.Magnitude();
            // With speed 5 and a frame of 0.02 s maxStep is 0.1; a point 2 units away scales
            // toPoint by 0.05.
            Vector3 next = distance <= maxStep || distance == 0 ? point : here + toPoint * (maxStep / distance);
            if (OnMoveNext)
                OnMoveNext(next.XY());
            transform().SetPosition(next);
            // Measured against the distance at the start: 4 of 10 units left gives 0.6.
            if (progress)
                progress(startDistance > 0 ? 1 - Vector3::Distance(next, point) / startDistance : 1);
        }
        co_await WaitNextFrame{};
    }
}

} // namespace lw
