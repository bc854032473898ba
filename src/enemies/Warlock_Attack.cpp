/*
 * Adds a self-heal to the melee blow and holds blows back during the heal action.
 */
#include "enemies/Warlock_Attack.h"

#include "battle/core/Base_Healthy.h"
#include "enemies/Enemy_ActionMotor.h"
#include "enemies/Warlock_HealthBuffs.h"
#include "platform/GameObject.h"

namespace lw {

void Warlock_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    healthBuffs = Handle<Warlock_HealthBuffs>(gameObject()->GetComponent<Warlock_HealthBuffs>());
}

bool Warlock_Attack::canAttack() const {
    return Enemy_MeleeAttack::canAttack() && !EnemyActing(healthBuffs.Get());
}

void Warlock_Attack::Hit() {
    // Read before the base Hit, because the blow itself may cost the attack its target, and the
    // heal depends on having had one.
    const bool withTarget = target() != nullptr;
    Enemy_MeleeAttack::Hit();
    if (!withTarget)
        return;
    if (Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>())
        h->Heal(damager().damage);
}

} // namespace lw
