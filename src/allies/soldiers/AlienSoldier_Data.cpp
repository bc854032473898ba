/*
 * Keeps the tower link of the base and adds a cross-cast of the same tower pointer.
 */
#include "allies/soldiers/AlienSoldier_Data.h"

namespace lw {

void AlienSoldier_Data::SetTower(ISoldierRally* rally, ISoldierTower* soldierTower) {
    Soldier_Data::SetTower(rally, soldierTower);
    alienTower = Handle<IAlienTower>(dynamic_cast<IAlienTower*>(soldierTower));
}

} // namespace lw
