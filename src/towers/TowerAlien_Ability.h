#pragma once
// The alien tower's stack bonus, the turret's own: built as the upper tower
// of a point it raises the point's damage multiplier by 0.2 and shows
// "DamageTowerPop".

#include "towers/TowerTurret_Ability.h"

namespace lw {

class TowerAlien_Ability final : public TowerTurret_Ability {};

} // namespace lw
