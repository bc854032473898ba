/*
 * Chooses between a close and a far clip when the attack starts, and deals the blow later, when
 * the clip raises its event. The clip's name alone then decides between a direct hit and a thrown
 * ball.
 */
#include "enemies/Crett_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "enemies/EnemyAreaHit.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"

namespace lw {

void Crett_Attack::Attack(GameObject* t) {
    const bool melee = Vector3::Distance(transform().position(), t->transform().position()) < kMeleeDistance;
    // If no clip starts, no event will follow, so the attack is ended here.
    if (!canAttack() || !PlayAttack(melee ? &stateAttackMelee : &stateAttackFar))
        EndAttack();
}

void Crett_Attack::OnAttackEvent(std::string_view clip, const SkeletonEvent& e) {
    // The target is looked up again because it may have died or changed since the clip began.
    GameObject* t = EnemyAreaHit::Alive(target());
    if (e.name != eventAttack || !t)
        return;
    if (clip == stateAttackMelee) {
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
        BattleServices().PlaySound("crett_attack1");
    } else if (clip == stateAttackFar) {
        ThrowBall(ballSource, posAttack, t);
        BattleServices().PlaySound("crett_attack2");
    }
}

} // namespace lw
