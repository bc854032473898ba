/*
 * Ties the stage screens into the engine and the menu by name. The component types are entered
 * first, then the button methods that act on them, and last the menu parts whose templates name
 * both. The strings are the link to the templates, so renaming a C++ class or method is harmless
 * while its string stays, and changing a string breaks every template that uses it.
 */
#include "meta/StageComponents.h"

#include "meta/BoardSelectStage.h"
#include "meta/BoardSelectWorldMap.h"
#include "meta/HeroEquip.h"
#include "meta/IntroduceBoards.h"
#include "meta/ItemEquip.h"
#include "meta/StageSelectTable.h"
#include "meta/StageTarget.h"
#include "meta/WorldMap_StartZoom.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/GameScenes.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

#include <string>

namespace lw {

void RegisterStageComponents() {
    // The string is what a template stores to name the component. It repeats the type's spelling
    // exactly, odd spellings such as "MapInfomation" included, and must stay as the templates have
    // it.
    ComponentRegistry::Register<Camera_Movement>("Camera_Movement");
    ComponentRegistry::Register<Camera_Zoom>("Camera_Zoom");
    ComponentRegistry::Register<WorldMap_StartZoom>("WorldMap_StartZoom");
    ComponentRegistry::Register<StageSelectTable>("StageSelectTable");
    ComponentRegistry::Register<StageTarget>("StageTarget");
    ComponentRegistry::Register<BossTarget>("BossTarget");
    ComponentRegistry::Register<BoardSelectWorldMap>("BoardSelectWorldMap");
    ComponentRegistry::Register<SelectWorldItem>("SelectWorldItem");
    ComponentRegistry::Register<BoardSelectStage>("BoardSelectStage");
    ComponentRegistry::Register<MapInfomation>("MapInfomation");
    ComponentRegistry::Register<MapLevelItem>("MapLevelItem");
    ComponentRegistry::Register<RewardTable>("RewardTable");
    ComponentRegistry::Register<HeroEquipInventory>("HeroEquipInventory");
    ComponentRegistry::Register<HeroEquipInventoryItem>("HeroEquipInventoryItem");
    ComponentRegistry::Register<HeroEquipTable>("HeroEquipTable");
    ComponentRegistry::Register<HeroEquipTableItem>("HeroEquipTableItem");
    ComponentRegistry::Register<ItemEquipInventory>("ItemEquipInventory");
    ComponentRegistry::Register<ItemEquipInventoryItem>("ItemEquipInventoryItem");
    ComponentRegistry::Register<ItemEquipTable>("ItemEquipTable");
    ComponentRegistry::Register<ItemEquipTableItem>("ItemEquipTableItem");
    ComponentRegistry::Register<BoardIntroduceItem>("BoardIntroduceItem");
    ComponentRegistry::Register<BoardIntroduceEquipment>("BoardIntroduceEquipment");

    // Each entry gives the component type along with the method name, so "Close" and "Select" can
    // repeat across types. StageTarget has no entry because its taps arrive through
    // OnPointerClick.
    UIMethods::Register<BoardSelectWorldMap>("Close", &BoardSelectWorldMap::Close);
    UIMethods::Register<SelectWorldItem>("Select", &SelectWorldItem::Select);
    UIMethods::Register<SelectWorldItem>("NoticeRequireStar", &SelectWorldItem::NoticeRequireStar);
    UIMethods::Register<BoardSelectStage>("Close", &BoardSelectStage::Close);
    UIMethods::Register<BoardSelectStage>("Play", &BoardSelectStage::Play);
    UIMethods::Register<BoardSelectStage>("ShowTab", &BoardSelectStage::ShowTab);
    // The button name differs from the C++ method here: templates say "SelectLevel" and the call
    // lands in SelectLevelOf.
    UIMethods::Register<MapInfomation>("SelectLevel", &MapInfomation::SelectLevelOf);
    UIMethods::Register<HeroEquipInventoryItem>("Select", &HeroEquipInventoryItem::Select);
    UIMethods::Register<HeroEquipTableItem>("Select", &HeroEquipTableItem::Select);
    UIMethods::Register<ItemEquipInventoryItem>("Select", &ItemEquipInventoryItem::Select);
    UIMethods::Register<ItemEquipTableItem>("Select", &ItemEquipTableItem::Select);
    UIMethods::Register<BoardIntroduceItem>("Close", &BoardIntroduceItem::Close);
    UIMethods::Register<BoardIntroduceEquipment>("Close", &BoardIntroduceEquipment::Close);
    UIMethods::Register<BoardIntroduceEquipment>("View", &BoardIntroduceEquipment::View);

    // The world map lies under the menu's canvas, in the "main" camera's world.
    AddMenuPart("", "shell/WorldMap", "WorldMap", true, "Canvas");
    // One name serves as both template and part: "BoardSelectStage" is built from
    // "shell/BoardSelectStage". A board whose template is named differently can't join this list.
    for (const char* board : {"BoardSelectStage", "BoardSelectWorldMap", "BoardIntroduceHero", "BoardIntroducePet",
                              "BoardIntroduceItem", "BoardIntroduceEquipment"})
        AddMenuPart("Canvas/Boards", std::string("shell/") + board, board, false);
    // Template and part names differ here, so this call can't follow the boards' naming rule.
    AddMenuPart("Canvas", "shell/MenuButtonWorldMap", "WorldMapButton", true, "Boards");
    AddPopupPart("shell/NoticeStarForWorldPopup", "NoticeStarForWorldPopup");
}

} // namespace lw
