/*
 * Adds to the point's critRatio, so a repeated call would stack.
 */
#include "towers/TowerIce_Ability.h"

#include "towers/TowerPoint.h"

namespace lw {

void TowerIce_Ability::ForceAbility(TowerPoint& point) {
    point.ability.critRatio += kCritBonus;
    ShowPop("HeadshotTowerPop");
}

} // namespace lw
