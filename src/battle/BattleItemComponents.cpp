/*
 * Registers the battle items, their target finders and the item table under text names, and makes
 * one method, ItemTable's Swap, callable by name.
 */
#include "battle/BattleItemComponents.h"

#include "battle/items/ItemDynamicBox.h"
#include "battle/items/ItemEnergyBox.h"
#include "battle/items/ItemFarmer.h"
#include "battle/items/ItemFinders.h"
#include "battle/items/ItemHellFire.h"
#include "battle/items/ItemMagicHand.h"
#include "battle/items/ItemStuny.h"
#include "battle/items/ItemTable.h"
#include "battle/items/ItemTableItem.h"
#include "battle/items/MagicHand.h"
#include "battle/items/Stuny_TowerPoint.h"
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
    // A finder is a separate component from its item and needs its own entry. The dynamic box,
    // energy box and magic hand have one here; ItemFarmer, ItemHellFire and ItemStuny do not.
    ComponentRegistry::Register<ItemDynamicBox_FindTarget>("ItemDynamicBox_FindTarget");
    ComponentRegistry::Register<ItemEnergyBox_FindTarget>("ItemEnergyBox_FindTarget");
    ComponentRegistry::Register<ItemMagicHand_FindTarget>("ItemMagicHand_FindTarget");
    // A different class from ItemMagicHand above, so the two names are not interchangeable.
    ComponentRegistry::Register<MagicHand>("MagicHand");
    ComponentRegistry::Register<Stuny_TowerPoint>("Stuny_TowerPoint");
    UIMethods::Register<ItemTable>("Swap", &ItemTable::Swap);
}

} // namespace lw
