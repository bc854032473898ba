/*
 * Passes each carry request through the immunity check, then the motor check, and only then stores
 * the speed and adds a timed stack.
 */
#include "enemies/Enemy_TakeAway.h"

#include "battle/core/Base_Affect.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_TakeAway::Awake() {
    enemy_Motor = Handle<Enemy_Motor>(gameObject()->GetComponent<Enemy_Motor>());
    base_Affect = Handle<Base_Affect>(gameObject()->GetComponent<Base_Affect>());
}

void Enemy_TakeAway::TakeAway(float speed, float time) {
    // Tested before the motor, so an immune enemy shows the effect even while standing.
    if (!canTakeAway) {
        if (Base_Affect* a = base_Affect.Get())
            a->CallImmunityEffect();
        return;
    }
    const Enemy_Motor* motor = enemy_Motor.Get();
    if (!motor || motor->speedMultiply() == 0)
        return;
    speedTakeAway = speed;
    m_stacks.Add(time);
}

void Enemy_TakeAway::Init() {
    m_stacks.Clear();
    speedTakeAway = 0;
}

} // namespace lw
