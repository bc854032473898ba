#pragma once
// The ring bombardment of the turret's branch-2 form: every
// timeAroundAction seconds, once an enemy is within the tower's reach, a
// ring of blasts round the point hurts and stuns everything within it.
//
// - Action() sets one bombardment off at once (no animation), then starts
//   the loop (TowerTurret_Action); so each upgrade on the branch blasts.
// - Reach: the tower's own range (its level's, without the point's
//   multiplier) around the tower point.
// - Fire(): eight pooled blasts (explosiveSource) at the point's position +
//   (cos a, 0.7 sin a) × (range - 1), a = 0, 45, ... 315 degrees, depth
//   moved with y; every target in reach takes a fresh hit of damageAround
//   (the bombardment as the taker, no stack multiplier, no crit) and is
//   stunned for timeStun: timeSunLastBranch at the last node of branch 2,
//   else timeSun. Logged as the tower's "bombard" action.

#include "towers/TowerTurret_Action.h"

#include <string>

namespace lw {

class TowerTurret_AroundBombAction final : public TowerTurret_Action {
public:
    static constexpr int kBlasts = 8;

    std::string explosiveSource;

    float range() const override;
    Vector3 posCheck() const override;
    float period() const override;
    float timeStun() const;
    void Action() override;
    void Fire() override;

    static void Reflect(Fields<TowerTurret_AroundBombAction>& f) {
        ReflectBase(f);
        f.Field("explosiveSource", &TowerTurret_AroundBombAction::explosiveSource);
    }
};

} // namespace lw
