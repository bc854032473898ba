/*
 * Chooses the clip name each frame from the sign of the parent motor's speed; without a motor the
 * name stays as it was.
 */
#include "scripts/GhidoradAnimate.h"

#include "platform/GameObject.h"
#include "scripts/Ghidorad_Motor.h"

namespace lw {

void GhidoradAnimate::Awake() {
    BaseAnimate::Awake();
    m_motor = Handle<Ghidorad_Motor>(gameObject()->GetComponentInParent<Ghidorad_Motor>(true));
}

void GhidoradAnimate::Update() {
    const Ghidorad_Motor* motor = m_motor.Get();
    if (!motor)
        return;
    const float s = motor->GetCurrentSpeed();
    // Standing after a backward walk gives -0, which fails both tests and yields stateIdle.
    SetAnimationName(s > 0 ? stateRun : s < 0 ? stateRunBack : stateIdle);
}

} // namespace lw
