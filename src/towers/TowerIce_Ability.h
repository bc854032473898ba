#pragma once
// The ice tower's stack bonus: built as the upper tower of a point it raises
// the point's crit chance by 0.1 (a 10 % chance that a hit of the point's
// bottom tower is a crit) and shows "HeadshotTowerPop" above itself.
// Applied once per build; clearing the point undoes it.

#include "towers/Tower_Ability.h"

namespace lw {

class TowerIce_Ability final : public Tower_Ability {
public:
    static constexpr float kCritBonus = 0.1f;

    void ForceAbility(TowerPoint& point) override;
};

} // namespace lw
