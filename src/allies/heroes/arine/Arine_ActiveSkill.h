#pragma once
// Arine's active skill, thrown without a walk: a hypnosis ball flies from
// `posAttack` to the chosen point, where it hits every acceptable target
// within the skill's range and hypnotises it (it walks back along its lane
// and turns on the other enemies).
//
// Contract
// - range 1.5, or 2.6999998 while intrinsic 1 is unlocked; read at every
//   use, so the HUD's marker and the ball's area grow together.
// - CanAction: the base (alive).
// - Action(position, callBack): raises actionStart; then the base step
//   (ActionBase: the charge, or a refusal). Only an accepted use goes on:
//   ForceSkill(point) with the point's depth set to its y. A refused use
//   plays nothing and fires nothing.
// - ForceSkill: posSkill = point, the body turns to it, `stateSkill` once on
//   track 2 at normal speed.
// - At the event `eventSkill` of `stateSkill`: a pooled ball of
//   `weaponSource` at `posAttack` with taker = the skill, Range = range(),
//   timeAction = timeHypnosis() and damager() flies to posSkill.
// - damager: damageMainSkill, plus xDamageIntrinsic2 x the hero's current
//   damage while intrinsic 2 is unlocked; no crit, buff or burn.
// - action(): track 2 plays `stateSkill`.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Ally_Motor;
class Body;
class Hero_Data;

class Arine_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1.5f;
    static constexpr float kRangeIntrinsic1 = 2.6999998f;

    std::string stateSkill;
    std::string eventSkill;
    std::string weaponSource;
    ObjectHandle posAttack;
    Vector3 posSkill{};
    Handle<Ally_Motor> ally_Motor;
    Handle<Hero_Data> hero_Data;
    Handle<Body> body;

    bool action() const override;
    float range() const override;
    void Action(Vector3 position, UsedCallback callBack) override;
    Damager damager() const;
    float timeHypnosis() const;
    void ForceSkill(Vector3 position);
    // For the template to bind to a ball's collision; the kit never calls it.
    void CallSoundCollision();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Arine_ActiveSkill>& f) {
        f.Field("stateSkill", &Arine_ActiveSkill::stateSkill)
            .Field("eventSkill", &Arine_ActiveSkill::eventSkill)
            .Field("weaponSource", &Arine_ActiveSkill::weaponSource)
            .Field("posAttack", &Arine_ActiveSkill::posAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
};

} // namespace lw
