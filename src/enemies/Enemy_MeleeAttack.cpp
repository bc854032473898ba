/*
 * Lands a melee blow on the clip's event, or at once when no clip plays. Attack picks the state
 * and starts it; OnAttackEvent calls Hit for each event that IsBlowEvent accepts.
 */
#include "enemies/Enemy_MeleeAttack.h"

#include "battle/core/IDamageable.h"
#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"

namespace lw {

const std::string* Enemy_MeleeAttack::ChooseState(GameObject*) {
    return EnemyDeath::OneOf(stateAttacks);
}

bool Enemy_MeleeAttack::IsBlowEvent(const SkeletonEvent& e) const {
    return e.name == eventAttack;
}

void Enemy_MeleeAttack::Attack(GameObject* target) {
    if (!canAttack()) {
        EndAttack();
        return;
    }
    m_state = ChooseState(target);
    if (!PlayAttack(m_state)) {
        // While set, playingState() still names the chosen state though nothing plays, so an
        // overriding Hit can read it. It is cleared before the attack ends.
        m_landingAtOnce = true;
        Hit();
        m_landingAtOnce = false;
        EndAttack();
    }
}

void Enemy_MeleeAttack::OnAttackEvent(std::string_view, const SkeletonEvent& e) {
    if (IsBlowEvent(e))
        Hit();
}

void Enemy_MeleeAttack::Hit() {
    if (GameObject* t = target())
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    EnemyDeath::PlayOneOf(sounds);
}

} // namespace lw
