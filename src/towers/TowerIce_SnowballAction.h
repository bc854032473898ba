#pragma once
// One ice branch form's weapon: every timeLoadSnowball s (the loop of
// TowerIce_SnowAction) a damaging snowball rolls down the road at the
// tower's best target.
//
// Attack(target): a pooled SnowBall of snowballSource gets the tower
// attack's opponent layers, timeLife (the level's timeLifeSnowball) and a
// fresh damager (the level's damageSnowball), and is set on the target
// (SnowBall::SetTarget: it starts 5 ahead of the target on its road and
// rolls back along it). Logged as the tower's "snowball" action.

#include "battle/core/Damager.h"
#include "platform/Templates.h"
#include "towers/TowerIce_SnowAction.h"

#include <string>

namespace lw {

class TowerIce_SnowballAction final : public TowerIce_SnowAction {
public:
    std::string snowballSource;

    void Attack(GameObject* target) override;
    float timeAttack() const override;
    float timeLife() const;
    Damager damager() const;

    static void Reflect(Fields<TowerIce_SnowballAction>& f) {
        f.Field("snowballSource", &TowerIce_SnowballAction::snowballSource);
    }
};

} // namespace lw
