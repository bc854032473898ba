#include "enemies/Enemy_MeleeAttack.h"

#include "battle/core/IDamageable.h"
#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"

namespace lw {

void Enemy_MeleeAttack::Attack(GameObject*) {
    if (!canAttack()) {
        EndAttack();
        return;
    }
    if (!PlayAttack(EnemyDeath::OneOf(stateAttacks))) {
        Hit();
        EndAttack();
    }
}

void Enemy_MeleeAttack::OnAttackEvent(std::string_view, const SkeletonEvent& e) {
    if (e.name == eventAttack)
        Hit();
}

void Enemy_MeleeAttack::Hit() {
    if (GameObject* t = target())
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    EnemyDeath::PlayOneOf(sounds);
}

} // namespace lw
