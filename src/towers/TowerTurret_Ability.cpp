/*
 * Adds to the point's shared multiplier, so 1.0 becomes 1.2 and a second call would add again.
 */
#include "towers/TowerTurret_Ability.h"

#include "towers/TowerPoint.h"

namespace lw {

void TowerTurret_Ability::ForceAbility(TowerPoint& point) {
    point.ability.xDamage += kDamageBonus;
    ShowPop("DamageTowerPop");
}

} // namespace lw
