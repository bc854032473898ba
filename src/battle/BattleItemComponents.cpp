#include "battle/BattleItemComponents.h"

#include "battle/ItemDynamicBox.h"
#include "battle/ItemEnergyBox.h"
#include "battle/ItemFarmer.h"
#include "battle/ItemFinders.h"
#include "battle/ItemHellFire.h"
#include "battle/ItemMagicHand.h"
#include "battle/ItemStuny.h"
#include "battle/ItemTable.h"
#include "battle/ItemTableItem.h"
#include "battle/MagicHand.h"
#include "battle/Stuny_TowerPoint.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"

namespace lw {

void RegisterBattleItemComponents() {
    ComponentRegistry::Register<ItemTable>("ItemTable");
    ComponentRegistry::Register<ItemTableItem>("ItemTableItem");
    ComponentRegistry::Register<ItemDynamicBox>("ItemDynamicBox");
    ComponentRegistry::Register<ItemEnergyBox>("ItemEnergyBox");
    ComponentRegistry::Register<ItemFarmer>("ItemFarmer");
    ComponentRegistry::Register<ItemHellFire>("ItemHellFire");
    ComponentRegistry::Register<ItemMagicHand>("ItemMagicHand");
    ComponentRegistry::Register<ItemStuny>("ItemStuny");
    ComponentRegistry::Register<ItemDynamicBox_FindTarget>("ItemDynamicBox_FindTarget");
    ComponentRegistry::Register<ItemEnergyBox_FindTarget>("ItemEnergyBox_FindTarget");
    ComponentRegistry::Register<ItemMagicHand_FindTarget>("ItemMagicHand_FindTarget");
    ComponentRegistry::Register<MagicHand>("MagicHand");
    ComponentRegistry::Register<Stuny_TowerPoint>("Stuny_TowerPoint");
    UIMethods::Register<ItemTable>("Swap", &ItemTable::Swap);
}

} // namespace lw
