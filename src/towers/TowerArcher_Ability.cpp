/*
 * Adds a fixed bonus to whatever range bonus the point already has.
 */
#include "towers/TowerArcher_Ability.h"

#include "towers/TowerPoint.h"

namespace lw {

void TowerArcher_Ability::ForceAbility(TowerPoint& point) {
    point.ability.xRange += kRangeBonus;
    ShowPop("RangeTowerPop");
}

} // namespace lw
