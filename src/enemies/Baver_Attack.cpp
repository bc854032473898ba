/*
 * Chooses between a close blow and a thrown ball by distance, then acts when the chosen clip
 * reaches its event. Attack picks the clip; OnAttackEvent tells the two apart by the clip's name,
 * so a target that moves meanwhile does not change the kind of attack.
 */
#include "enemies/Baver_Attack.h"

#include "battle/state/IBattleServices.h"
#include "enemies/EnemyAreaHit.h"
#include "enemies/EnemyCloseFindTarget.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"

namespace lw {

void Baver_Attack::Awake() {
    Enemy_ClipAttack::Awake();
    findTarget = Handle<EnemyCloseFindTarget>(gameObject()->GetComponent<EnemyCloseFindTarget>());
}

void Baver_Attack::Attack(GameObject* t) {
    // The target must not be null here. The comparison is strict: 1.4 away is a blow, exactly 1.5
    // is a throw.
    const bool melee = Vector3::Distance(transform().position(), t->transform().position()) < kMeleeDistance;
    // If the enemy may not attack or the clip cannot play, the attack ends with no hit at all.
    if (!canAttack() || !PlayAttack(melee ? &stateAttackMelee : &stateAttackFar))
        EndAttack();
}

void Baver_Attack::OnAttackEvent(std::string_view clip, const SkeletonEvent& e) {
    if (e.name != eventAttack)
        return;
    if (clip == stateAttackMelee) {
        EnemyAreaHit::Hit(findTarget.Get(), this, damager().damage);
        if (!soundMelee.empty())
            BattleServices().PlaySound(soundMelee);
    } else if (clip == stateAttackFar) {
        GameObject* t = EnemyAreaHit::Alive(target());
        // With no living target left, neither the ball nor its sound is started.
        if (!t)
            return;
        ThrowBall(ballSource, posAttack, t);
        if (!soundFar.empty())
            BattleServices().PlaySound(soundFar);
    }
}

} // namespace lw
