/*
 * Plays a random smash clip and deals an area hit at its marked animation events. Attack starts
 * the clip, OnAttackEvent turns events into Smash, and Smash uses the finder that Awake fetched.
 */
#include "enemies/AngryMonkey_Attack.h"

#include "enemies/EnemyAreaHit.h"
#include "enemies/EnemyCloseFindTarget.h"
#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"

namespace lw {

void AngryMonkey_Attack::Awake() {
    Enemy_ClipAttack::Awake();
    findTarget = Handle<EnemyCloseFindTarget>(gameObject()->GetComponent<EnemyCloseFindTarget>());
}

void AngryMonkey_Attack::Attack(GameObject*) {
    if (!canAttack()) {
        EndAttack();
        return;
    }
    // Without a clip no event will ever call Smash, so the hit and the end of the attack both have
    // to happen here.
    if (!PlayAttack(EnemyDeath::OneOf(stateAttacks))) {
        Smash();
        EndAttack();
    }
}

void AngryMonkey_Attack::OnAttackEvent(std::string_view, const SkeletonEvent& e) {
    if (e.name == eventAttack)
        Smash();
}

void AngryMonkey_Attack::Smash() {
    EnemyAreaHit::Hit(findTarget.Get(), this, damager().damage);
    EnemyDeath::PlayOneOf(sounds);
}

} // namespace lw
