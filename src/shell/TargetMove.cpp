/*
 * Runs one routine per move, which reads the target's position again each frame and steps this
 * object toward it. SetTarget stops the old move before checking the new target, so a null target
 * also ends the flight.
 */
#include "shell/TargetMove.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace lw {

void TargetMove::SetTarget(GameObject* target, std::function<void()> callback) {
    Stop();
    if (!LW_CHECK(target != nullptr))
        return;
    Vector3 goal = target->transform().position() + offset;
    m_move = StartCoroutine(IEMove(ObjectHandle(target), goal, std::move(callback)));
}

void TargetMove::Stop() {
    StopCoroutine(m_move);
    m_move = {};
}

Routine TargetMove::IEMove(ObjectHandle target, Vector3 lastGoal, std::function<void()> callback) {
    while (true) {
        if (GameObject* t = target.Get())
            lastGoal = t->transform().position() + offset;
        Vector3 here = transform().position();
        // Arrival ignores z and does not snap to the goal.
        if (Vector2::Distance(here.XY(), lastGoal.XY()) <= 0.1f) {
            if (callback)
                callback();
            co_return;
        }
        Vector3 toGoal = lastGoal - here;
        float distance = toGoal.Magnitude();
        float maxStep = speed * Time::deltaTime();
        // At speed 5 and a 0.02 s frame the step is 0.1. The distance exceeds 0.1 here, so the
        // division is never by zero.
        transform().SetPosition(distance <= maxStep ? lastGoal : here + toGoal * (maxStep / distance));
        co_await WaitNextFrame{};
    }
}

} // namespace lw
