#pragma once
// The Vernom form's attack: pure melee, no stun, no intrinsics.
//
// Contract
// - Attack(target): the ally step, then one of `stateAttacks` on track 1 at
//   speed max(1, 1 / timeAttack).
// - At the event `eventAttack` of an attack clip with a target set: the hero
//   hit record, then one of "vernom_attack1..2".
// - ResetTarget also cuts track 1.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;

class SpidermanVernom_Attack : public Hero_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack;
    Handle<CharacterAnimate> animate;

    void ResetTarget() override;
    void Attack(GameObject* target) override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<SpidermanVernom_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &SpidermanVernom_Attack::stateAttacks)
            .Field("eventAttack", &SpidermanVernom_Attack::eventAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
};

} // namespace lw
