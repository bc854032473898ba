/*
 * Chooses run or idle in LateUpdate from the motor found once among the parents; a missing motor
 * counts as standing still.
 */
#include "scripts/CaptainAnimate.h"

#include "platform/GameObject.h"
#include "scripts/Captain_Motor.h"

namespace lw {

void CaptainAnimate::Awake() {
    BaseAnimate::Awake();
    m_motor = Handle<Captain_Motor>(gameObject()->GetComponentInParent<Captain_Motor>(true));
}

void CaptainAnimate::LateUpdate() {
    const Captain_Motor* m = m_motor.Get();
    SetAnimationName(m && m->isMove() ? stateRun : stateIdle);
}

} // namespace lw
