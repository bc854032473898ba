#pragma once
// The turret's stack bonus: built as the upper tower of a point it raises
// the point's damage multiplier (xDamage + 0.2, which the bottom tower
// fights with) and shows "DamageTowerPop" above itself. Applied once per
// build; clearing the point undoes it.

#include "towers/Tower_Ability.h"

namespace lw {

class TowerTurret_Ability : public Tower_Ability {
public:
    static constexpr float kDamageBonus = 0.2f;

    void ForceAbility(TowerPoint& point) override;
};

} // namespace lw
