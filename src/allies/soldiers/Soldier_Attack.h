#pragma once
// The attack of a barracks soldier: melee or, on flying targets, a
// boomerang throw, with its tower point's multipliers when its tower is the
// bottom one of the point, and five times faster under hell fire.
//
// Contract
// - timeAttack: the stats' timeAttack / xSpeed, × 0.2 under hell fire.
// - damager: a new hit of damage × xDamage, a crit with probability critRatio.
// - AcceptTargetCondition: the base condition, then the target has no
//   attack or is attacking this soldier, so it takes on its own attackers
//   first (the finder falls back to any valid target).
// - Attack(target): the ally step, then stateBumerangAttack on air targets,
//   else stateMeleeAttack, once on track 1 at speed max(1, 1 / timeAttack).
//   The hit lands on the animation event eventAttack ("sword{1..3}").
// - ResetTarget also clears track 1.
// Frame loop only.

#include "allies/Ally_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class CharacterAnimate;
class Soldier_Data;

class Soldier_Attack : public Ally_Attack {
public:
    static constexpr float kHellFireRatio = 0.2f;

    std::string stateMeleeAttack;
    std::string stateBumerangAttack;
    std::string eventAttack;
    Handle<CharacterAnimate> animate;
    Handle<Soldier_Data> soldier_Data;

    bool hasAbility() const;
    float xDamage() const;
    float xSpeed() const;
    float critRatio() const;
    bool hasHellFire() const;

    bool AcceptTargetCondition(GameObject* target) override;
    float timeAttack() const override;
    Damager damager() const override;
    void ResetTarget() override;
    void Attack(GameObject* target) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Soldier_Attack>& f) { ReflectSoldier(f); }
    template <class T> static void ReflectSoldier(Fields<T>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateMeleeAttack", &T::stateMeleeAttack)
            .Field("stateBumerangAttack", &T::stateBumerangAttack)
            .Field("eventAttack", &T::eventAttack);
    }

protected:
    void OnEvent(std::string_view event);
};

} // namespace lw
