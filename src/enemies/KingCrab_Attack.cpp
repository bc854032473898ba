/*
 * Picks between a blow and a jump when the attack starts, then lets the chosen state decide what
 * the animation event does. The jump searches with a second finder, which Awake sets up from the
 * attack's own settings.
 */
#include "enemies/KingCrab_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

Vector3 KingCrab_SpecialAttack_FindTarget::posCheck() const {
    const GameObject* at = posAttack.Get();
    // Without a posAttack object the circle is centred on the crab itself.
    return (at ? at->transform() : transform()).position();
}

const std::vector<MovementType>* KingCrab_SpecialAttack_FindTarget::typeTargets() const {
    return TypeTargets.empty() ? nullptr : &TypeTargets;
}

void KingCrab_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    auto* jump = gameObject()->GetComponent<KingCrab_SpecialAttack_FindTarget>();
    specialAttack_FindTarget = Handle<KingCrab_SpecialAttack_FindTarget>(jump);
    if (jump) {
        // Copied once here, so later changes to the attack's kinds or layers do not reach the
        // jump's finder.
        if (const std::vector<MovementType>* types = typeTargets())
            jump->TypeTargets = *types;
        jump->layerOpponent = layerOpponent;
    }
    if (GameObject* ring = rangerStun.Get()) {
        const float r = KingCrab_SpecialAttack_FindTarget::kRange;
        ring->transform().SetLocalScale({r, r, r});
    }
}

const std::string* KingCrab_Attack::ChooseState(GameObject* target) {
    // The empty check comes first, so a crab without a jump state makes no draw here; draws 0 to
    // 29 of 0 to 99 jump.
    if (!stateAttackJump.empty() && Random::Game().Range(0, 100) < kJumpChance)
        return &stateAttackJump;
    return Enemy_MeleeAttack::ChooseState(target);
}

void KingCrab_Attack::Hit() {
    // Compares addresses, not text: this works because ChooseState returns a pointer to the member
    // itself.
    if (playingState() == &stateAttackJump) {
        Jump();
        return;
    }
    if (GameObject* t = target())
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    BattleServices().PlaySound(Random::Cosmetic().Range(0, 2) == 0 ? "sword2" : "sword3");
}

void KingCrab_Attack::Jump() {
    if (GameObject* ring = rangerStun.Get()) {
        // Switching off first makes a ring that is still showing start over.
        ring->SetActive(false);
        ring->SetActive(true);
    }
    if (KingCrab_SpecialAttack_FindTarget* jump = specialAttack_FindTarget.Get())
        for (GameObject* unit : jump->FindTargets()) {
            // A fresh copy for each unit keeps the doubling from compounding: damage 10 deals 20
            // to every one.
            Damager hit = damager();
            hit.damage *= kJumpDamage;
            if (IDamageable* d = unit->GetComponent<IDamageable>())
                d->TakeDamage(this, hit);
            if (IStun* s = unit->GetComponent<IStun>())
                s->Stun(kTimeStun);
        }
    BattleServices().PlaySound("explosive_type2");
}

} // namespace lw
