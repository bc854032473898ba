#pragma once
// The attack of a musketeer of the stage's squad, a member of the small
// units' attack family (Unit_Attack): it answers first the enemies that
// attack it, and strikes with one animation.
//
// Contract
// - AcceptTargetCondition: the base condition, then the target has no
//   attack or its attack's current target is this musketeer; the finder
//   falls back to any valid target when none passes.
// - Attack(target): the family's blow with the single `stateAttack` (no
//   random draw); the hit on `eventAttack` as the family lands it, with
//   "sword{1..3}".
// - ResetTarget also clears track 1 (the family's).
// Frame loop only.

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Musketeers_Attack final : public Unit_Attack {
public:
    std::string stateAttack;

    bool AcceptTargetCondition(GameObject* target) override;

    static void Reflect(Fields<Musketeers_Attack>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateAttack", &Musketeers_Attack::stateAttack).Field("eventAttack", &Musketeers_Attack::eventAttack);
    }

protected:
    const std::string* AttackState() override { return &stateAttack; }
    void PlayHitSound() override;
};

} // namespace lw
