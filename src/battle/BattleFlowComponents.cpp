/*
 * Registers the classes that run a battle's flow by text name, then the methods of five of them
 * that can be called by name. Both parts write to static tables, so the function keeps no state.
 * One component, GameTools, is registered in debug builds only, which makes the set of known names
 * differ between builds.
 */
#include "battle/BattleFlowComponents.h"

#include "battle/core/EnemyItem.h"
#include "battle/flow/Direct.h"
#include "battle/flow/DirectBoundScaler.h"
#include "battle/flow/DirectLine.h"
#include "battle/flow/DirectManager.h"
#include "battle/flow/DirectShowEnemies.h"
#include "battle/flow/DirectSos.h"
#include "battle/flow/EnemyMotorStandIn.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_LoadMap.h"
#include "battle/flow/GamePlay_SoundTrack.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/flow/GameTools.h"
#include "battle/flow/MapDirection.h"
#include "battle/hud/GamePlay_PlusHealthyHandle.h"
#include "battle/hud/GamePlay_UIs.h"
#include "battle/hud/HudFade.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/GamePlay_EquipmentCollection.h"
#include "battle/state/GamePlay_SpeedGame.h"
#include "battle/state/GamePlay_State.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"

namespace lw {

void RegisterBattleFlowComponents() {
    ComponentRegistry::Register<GamePlay_State>("GamePlay_State");
    ComponentRegistry::Register<GamePlay_SpeedGame>("GamePlay_SpeedGame");
    ComponentRegistry::Register<GamePlay_UIs>("GamePlay_UIs");
    ComponentRegistry::Register<HudFade>("HudFade");
    ComponentRegistry::Register<GamePlay_Controller>("GamePlay_Controller");
    ComponentRegistry::Register<GamePlay_Data>("GamePlay_Data");
    ComponentRegistry::Register<GamePlay_SpawnEnemies>("GamePlay_SpawnEnemies");
    // Its Awake builds the stage's map, so the load starts when this component wakes, without a
    // further call.
    ComponentRegistry::Register<GamePlay_LoadMap>("GamePlay_LoadMap");
    ComponentRegistry::Register<GamePlay_SoundTrack>("GamePlay_SoundTrack");
    ComponentRegistry::Register<GamePlay_PlusHealthyHandle>("GamePlay_PlusHealthyHandle");
    ComponentRegistry::Register<GamePlay_EquipmentCollection>("GamePlay_EquipmentCollection");
#ifndef NDEBUG
    // Compiled only when NDEBUG is not defined, the macro that also switches off assert. With
    // NDEBUG set this function leaves the name unregistered, so content for release builds must
    // not depend on it.
    ComponentRegistry::Register<GameTools>("GameTools");
#endif
    ComponentRegistry::Register<EnemyMotorStandIn>("EnemyMotorStandIn");
    ComponentRegistry::Register<DirectManager>("DirectManager");
    ComponentRegistry::Register<Direct>("Direct");
    ComponentRegistry::Register<DirectShowEnemies>("DirectShowEnemies");
    ComponentRegistry::Register<EnemyItem>("EnemyItem");
    ComponentRegistry::Register<DirectLine>("DirectLine");
    ComponentRegistry::Register<DirectSos>("DirectSos");
    ComponentRegistry::Register<DirectBoundScaler>("DirectBoundScaler");
    ComponentRegistry::Register<MapDirection>("MapDirection");

    UIMethods::Register<GamePlay_SpeedGame>("ChangeSpeed", &GamePlay_SpeedGame::ChangeSpeed);
    UIMethods::Register<GamePlay_Controller>("PauseGame", &GamePlay_Controller::PauseGame);
    UIMethods::Register<GamePlay_Controller>("ResumeGame", &GamePlay_Controller::ResumeGame);
    UIMethods::Register<GamePlay_Controller>("CloseBoard", &GamePlay_Controller::CloseBoard);
    // Three boards register a PlayAgain of their own, so the class given here decides which method
    // the name reaches.
    UIMethods::Register<GamePlay_Controller>("PlayAgain", &GamePlay_Controller::PlayAgain);
    UIMethods::Register<GamePlay_PlusHealthyHandle>("ShowWatchVideoPushHealthy",
                                                    &GamePlay_PlusHealthyHandle::ShowWatchVideoPushHealthy);
    UIMethods::Register<GamePlay_EquipmentCollection>("Show", &GamePlay_EquipmentCollection::Show);
    UIMethods::Register<DirectShowEnemies>("Select", &DirectShowEnemies::Select);
}

} // namespace lw
