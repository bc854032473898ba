/*
 * Ties the names used in the hero board's template to C++ types and methods, so that the template
 * can create its components and connect its buttons by string. Component types come first, then
 * the methods callable on them, then the board and its tooltip popup as parts of the menu. Nothing
 * is created here beyond these entries.
 */
#include "meta/HeroBoardComponents.h"

#include "meta/BoardHero.h"
#include "meta/HeroInventoryTables.h"
#include "meta/PetInventory.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/GameScenes.h"

namespace lw {

void RegisterHeroBoardComponents() {
    // The string is what a template must spell; renaming a class without keeping its string would
    // break the templates that use it.
    ComponentRegistry::Register<BoardHero>("BoardHero");
    ComponentRegistry::Register<HeroInventory>("HeroInventory");
    ComponentRegistry::Register<HeroInventoryItem>("HeroInventoryItem");
    ComponentRegistry::Register<HeroInventorySkillTable>("HeroInventorySkillTable");
    ComponentRegistry::Register<HeroInventorySkill>("HeroInventorySkill");
    ComponentRegistry::Register<HeroInventoryIntrinsic>("HeroInventoryIntrinsic");
    ComponentRegistry::Register<HeroInventorySkinTable>("HeroInventorySkinTable");
    ComponentRegistry::Register<HeroSkinItem>("HeroSkinItem");
    ComponentRegistry::Register<HeroInventoryPropertiesTable>("HeroInventoryPropertiesTable");
    ComponentRegistry::Register<HeroPropertyItem>("HeroPropertyItem");
    ComponentRegistry::Register<PetInventory>("PetInventory");
    ComponentRegistry::Register<PetInventoryItem>("PetInventoryItem");
    ComponentRegistry::Register<HeroEquippedPet>("HeroEquippedPet");

    // Methods are registered per type, so the same name can serve several: Upgrade exists for the
    // hero panel, the skill and the pet entry, each bound to its own function.
    UIMethods::Register<BoardHero>("Close", &BoardHero::Close);
    UIMethods::Register<BoardHero>("SelectTab", &BoardHero::SelectTab);
    UIMethods::Register<BoardHero>("SelectTabEquipment", &BoardHero::SelectTabEquipment);
    UIMethods::Register<HeroInventory>("UnlockByCrystal", &HeroInventory::UnlockByCrystal);
    UIMethods::Register<HeroInventory>("Upgrade", &HeroInventory::Upgrade);
    // The cast picks the Select without arguments; with another overload present, the bare address
    // would be ambiguous.
    UIMethods::Register<HeroInventoryItem>("Select",
                                           static_cast<void (HeroInventoryItem::*)()>(&HeroInventoryItem::Select));
    UIMethods::Register<HeroInventorySkillTable>("ResetSkill", &HeroInventorySkillTable::ResetSkill);
    UIMethods::Register<HeroInventorySkill>("Upgrade", &HeroInventorySkill::Upgrade);
    UIMethods::Register<HeroInventorySkill>("ShowInfo", &HeroInventorySkill::ShowInfo);
    UIMethods::Register<HeroInventoryIntrinsic>("Unlock", &HeroInventoryIntrinsic::Unlock);
    UIMethods::Register<HeroInventoryIntrinsic>("ShowInfo", &HeroInventoryIntrinsic::ShowInfo);
    UIMethods::Register<HeroSkinItem>("UnlockByCrystal", &HeroSkinItem::UnlockByCrystal);
    UIMethods::Register<HeroSkinItem>("Select", &HeroSkinItem::Select);
    UIMethods::Register<PetInventoryItem>("UnlockByCrystal", &PetInventoryItem::UnlockByCrystal);
    UIMethods::Register<PetInventoryItem>("Upgrade", &PetInventoryItem::Upgrade);
    UIMethods::Register<PetInventoryItem>("Equip", &PetInventoryItem::Equip);
    UIMethods::Register<PetInventoryItem>("Remove", &PetInventoryItem::Remove);

    // The board goes under the menu's "Canvas/Boards" object, while the popup is added by template
    // and name alone.
    AddMenuPart("Canvas/Boards", "shell/BoardHero", "BoardHero", false);
    AddPopupPart("shell/BasicInfoPopupSmall", "BasicInfoPopupSmall");
}

} // namespace lw
