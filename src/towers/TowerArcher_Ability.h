#pragma once
// The archer tower's stack bonus: built as the upper tower of a point it
// widens the point's range (xRange + 0.2, for both towers) and shows
// "RangeTowerPop" above itself. Applied once per build; clearing the point
// undoes it.

#include "towers/Tower_Ability.h"

namespace lw {

class TowerArcher_Ability final : public Tower_Ability {
public:
    static constexpr float kRangeBonus = 0.2f;

    void ForceAbility(TowerPoint& point) override;
};

} // namespace lw
