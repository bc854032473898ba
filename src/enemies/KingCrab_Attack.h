#pragma once
// The king crab's attack. After the hesitation it draws 0 to 99 (game
// random): below 30 it jumps (stateAttackJump), else one of stateAttacks at
// random, on track 1.
// - Any event of a blow hits the current target (when there is one) with
//   the crab's damage and plays "sword2" or "sword3".
// - Any event of the jump restarts the `rangerStun` ring and hits every
//   opponent within 2.4 of the landing point (KingCrab_SpecialAttack_
//   FindTarget) for twice the crab's damage and stuns it for 7 s, target or
//   none; "explosive_type2" plays.
// KingCrab_SpecialAttack_FindTarget takes the attack's movement kinds and
// opponent layers when the crab wakes; the ring is scaled to its reach.

#include "enemies/Enemy_MeleeAttack.h"

namespace lw {

class KingCrab_SpecialAttack_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 2.4f;

    ObjectHandle posAttack;
    std::vector<MovementType> TypeTargets;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override;
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<KingCrab_SpecialAttack_FindTarget>& f) {
        f.Field("posAttack", &KingCrab_SpecialAttack_FindTarget::posAttack);
    }
};

class KingCrab_Attack final : public Enemy_MeleeAttack {
public:
    static constexpr int kJumpChance = 30;
    static constexpr float kTimeStun = 7;
    static constexpr float kJumpDamage = 2;

    std::string stateAttackJump;
    ObjectHandle rangerStun;
    Handle<KingCrab_SpecialAttack_FindTarget> specialAttack_FindTarget;

    void Hit() override;
    // The jump's landing, as its animation event lands it.
    void JumpNow() { Jump(); }
    void Awake() override;

    static void Reflect(Fields<KingCrab_Attack>& f) {
        ReflectMelee(f);
        f.Field("stateAttackJump", &KingCrab_Attack::stateAttackJump).Field("rangerStun", &KingCrab_Attack::rangerStun);
    }

protected:
    const std::string* ChooseState(GameObject* target) override;
    bool IsBlowEvent(const SkeletonEvent&) const override { return true; }

private:
    void Jump();
};

} // namespace lw
