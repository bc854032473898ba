/*
 * Adds straight flight to the hero's walking. SetPoint picks flight or the base motor, Update
 * carries the flight out, and m_fly makes speed and movement queries answer for the active mode.
 * Arrival, a stop or a despawn ends the flight.
 */
#include "allies/heroes/wukong/Wukong_Motor.h"

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/Extensions.h"

namespace lw {

// Flight starts and ends through this setter, so that the bar object is hidden and shown in step
// with m_fly.
void Wukong_Motor::isFly(bool value) {
    m_fly = value;
    if (GameObject* bar = bloodObj.Get())
        bar->SetActive(!value);
}

float Wukong_Motor::GetCurrentSpeed() {
    return m_fly ? speedMultiply() : Hero_Motor::GetCurrentSpeed();
}

bool Wukong_Motor::isMoving() {
    return Hero_Motor::isMoving() || m_fly;
}

Vector3 Wukong_Motor::SetPoint(Vector3 point, MoveCallback callback, float multiply) {
    // Ends the running walk or flight; a move order that leads here keeps its own bookkeeping.
    Stop();
    EndFlight();
    std::pair<float, Vector3> way = GetDistance(point);
    // A negative distance also means flight; a dead hero is left to the base motor.
    if (!Alive() || !(way.first < 0 || way.first > kFlyDistance))
        return Hero_Motor::SetPoint(point, std::move(callback), multiply);
    m_goal = Extensions::ToPos2D(point);
    m_flyMultiply = multiply;
    m_flyCallback = std::move(callback);
    isFly(true);
    if (Body* b = body.Get())
        b->RotateTo(m_goal);
    return m_goal;
}

void Wukong_Motor::Update() {
    if (!m_fly)
        return;
    Vector3 here = transform().position();
    Vector3 toGoal = m_goal - here;
    float distance = toGoal.Magnitude();
    float step = speedMultiply() * m_flyMultiply * Time::deltaTime();
    // The last step lands on the goal itself, so the flight always ends.
    if (distance > step) {
        // Speed 2 at 0.02 s a frame gives a step of 0.04, or 4% of a remaining distance of 1. A
        // distance of 0 never gets here, so the division holds.
        transform().SetPosition(here + toGoal * (step / distance));
        return;
    }
    transform().SetPosition(m_goal);
    isFly(false);
    // Moved out before the call, because the callback may order a new flight that stores its own
    // callback in the member.
    MoveCallback callback = std::move(m_flyCallback);
    m_flyCallback = nullptr;
    if (callback)
        callback(true);
}

void Wukong_Motor::EndFlight() {
    // A flight cut short drops its callback without calling it.
    m_flyCallback = nullptr;
    if (m_fly)
        isFly(false);
}

void Wukong_Motor::StopMove() {
    Hero_Motor::StopMove();
    EndFlight();
}

void Wukong_Motor::OnDestroyObject() {
    Hero_Motor::OnDestroyObject();
    isFly(false);
}

} // namespace lw
