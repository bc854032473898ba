#pragma once
// The attack of a musketeer of the stage's squad: it answers first the
// enemies that attack it, and strikes with one animation.
//
// Contract
// - AcceptTargetCondition: the base condition, then the target has no
//   attack or its attack's current target is this musketeer; the finder
//   falls back to any valid target when none passes.
// - Attack(target): the ally step, then stateAttack once on track 1 at speed
//   max(1 / timeAttack, 1), so an attack never plays slower than its
//   animation's own pace. The hit lands on the animation event eventAttack:
//   the base damager (no crits) to the target through IDamageable, with
//   this attack as the taker, and "sword{1..3}".
// - ResetTarget also clears track 1.
// Frame loop only.

#include "allies/Ally_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class CharacterAnimate;

class Musketeers_Attack final : public Ally_Attack {
public:
    std::string stateAttack;
    std::string eventAttack;
    Handle<CharacterAnimate> animate;

    bool AcceptTargetCondition(GameObject* target) override;
    void ResetTarget() override;
    void Attack(GameObject* target) override;
    void OnEvent(std::string_view event);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Musketeers_Attack>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateAttack", &Musketeers_Attack::stateAttack).Field("eventAttack", &Musketeers_Attack::eventAttack);
    }
};

} // namespace lw
