#pragma once
// Bloon's active skill, fired without a walk: at every animation event of
// `stateSkill` a skill rocket rises from `posAttack` and splits into
// countSplit rockets over the chosen point.
//
// Contract
// - range 2. CanAction: the base (alive).
// - Action(position, callBack): raises actionStart, turns the body to the
//   point, then the base step (ActionBase: the charge, or a refusal). Only
//   an accepted use goes on: ForceSkill(position).
// - ForceSkill: posSkill = the position with its depth set to its y;
//   `stateSkill` once on track 2 at normal speed.
// - Every animation event raised while `stateSkill` plays fires one pooled
//   rocket of `rocketSource` at posSkill (taker = the skill, Range 2, the
//   attack's movement kinds, opponent layer `layerTarget`, a new record of
//   damageMainSkill, split = countSplitMainSkill) and plays "bloon_skill".
// - action(): track 2 plays `stateSkill`.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lw {

class Body;
class Hero_Attack;
class Hero_Data;

class Bloon_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 2;

    uint32_t layerTarget = 0;
    std::string stateSkill;
    std::string rocketSource;
    ObjectHandle posAttack;
    Handle<Hero_Data> hero_Data;
    Handle<Hero_Attack> hero_Attack;
    Handle<Body> body;
    Vector3 posSkill{};

    bool action() const override;
    float range() const override { return kRange; }
    void Action(Vector3 position, UsedCallback callBack) override;
    Damager damager() const;
    int countSplit() const;
    void ForceSkill(Vector3 position);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Bloon_ActiveSkill>& f) {
        f.Field("layerTarget", &Bloon_ActiveSkill::layerTarget)
            .Field("stateSkill", &Bloon_ActiveSkill::stateSkill)
            .Field("rocketSource", &Bloon_ActiveSkill::rocketSource)
            .Field("posAttack", &Bloon_ActiveSkill::posAttack);
    }

private:
    void OnEvent(std::string_view animation);
};

} // namespace lw
