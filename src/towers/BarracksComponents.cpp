/*
 * Puts three component types into the ComponentRegistry under their string names and hands the
 * battle items a pointer to the towers' shared TowerItemServices object, which must therefore stay
 * alive while the items can use it.
 */
#include "towers/BarracksComponents.h"

#include "battle/items/IItemTowerServices.h"
#include "platform/Templates.h"
#include "towers/TowerItemServices.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerTrooperElement_Action.h"
#include "towers/TowerTrooper_SoldierManager.h"

namespace lw {

void RegisterBarracksComponents() {
    ComponentRegistry::Register<TowerTrooper_SoldierManager>("TowerTrooper_SoldierManager");
    ComponentRegistry::Register<TowerTrooperElement_Action>("TowerTrooperElement_Action");
    ComponentRegistry::Register<TowerPoint_SoldierManager>("TowerPoint_SoldierManager");
    SetItemTowerServices(&TowerItemServices::Shared());
}

} // namespace lw
