/*
 * Moves the arrow from Update, giving each frame either to the flight or to the base class's wait.
 */
#include "towers/projectiles/ArrowPointerStraight.h"

#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {

void ArrowPointerStraight::Update() {
    if (m_flight.flying) {
        if (m_flight.Due())
            StepFlight();
        return;
    }
    ArrowPointerBase::Update();
}

void ArrowPointerStraight::OnDisable() {
    ArrowPointerBase::OnDisable();
    // A pooled arrow switched off in mid-flight would otherwise resume its old flight when reused.
    m_flight.flying = false;
}

void ArrowPointerStraight::Fly(Vector3 point) {
    Extensions::LookAt(gameObject(), {1, 0}, point);
    m_goal = point;
    m_flight.flying = true;
    // The first step is taken in the launch frame, so OnArrived can run before Fly returns.
    StepFlight();
}

void ArrowPointerStraight::StepFlight() {
    if (m_flight.Step(transform(), m_goal, speed))
        OnArrived();
}

} // namespace lw
