#pragma once
// The rocket launcher of the turret's branch-1 form: chasing rockets at
// anything within 20 of the launcher (in practice the whole field), every
// timeRocketAction seconds.
//
// Fire() (at the launch animation's event): at the last node of branch 1 a
// splitting rocket (rocketSerparateSource, its bombs bouncing once more
// when skill 4 is bought), else a plain one (rocketSource), from posAttack
// with no turn, armed with a fresh hit of damageRocket (no stack
// multiplier, no crit), the launcher's opponent layers and TypeTargets, and
// the launcher's FindTarget as its way to a new target; fired at the kept
// target. Logged as the tower's "rocket" action.
// The loop and the event as TowerTurret_Action.

#include "towers/TowerTurret_Action.h"

#include <string>

namespace lw {

class TowerTurret_RocketAction final : public TowerTurret_Action {
public:
    static constexpr float kRange = 20;

    std::string rocketSource;
    std::string rocketSerparateSource;
    ObjectHandle posAttack;

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    float period() const override;
    void Fire() override;

    static void Reflect(Fields<TowerTurret_RocketAction>& f) {
        ReflectBase(f);
        f.Field("rocketSource", &TowerTurret_RocketAction::rocketSource)
            .Field("rocketSerparateSource", &TowerTurret_RocketAction::rocketSerparateSource)
            .Field("posAttack", &TowerTurret_RocketAction::posAttack);
    }
};

} // namespace lw
