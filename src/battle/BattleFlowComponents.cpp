#include "battle/BattleFlowComponents.h"

#include "battle/Direct.h"
#include "battle/DirectBoundScaler.h"
#include "battle/DirectLine.h"
#include "battle/DirectManager.h"
#include "battle/DirectShowEnemies.h"
#include "battle/DirectSos.h"
#include "battle/EnemyItem.h"
#include "battle/EnemyMotorStandIn.h"
#include "battle/GamePlay_Controller.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_EquipmentCollection.h"
#include "battle/GamePlay_LoadMap.h"
#include "battle/GamePlay_PlusHealthyHandle.h"
#include "battle/GamePlay_SoundTrack.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/GamePlay_SpeedGame.h"
#include "battle/GamePlay_State.h"
#include "battle/GamePlay_UIs.h"
#include "battle/GameTools.h"
#include "battle/MapDirection.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"

namespace lw {

void RegisterBattleFlowComponents() {
    ComponentRegistry::Register<GamePlay_State>("GamePlay_State");
    ComponentRegistry::Register<GamePlay_SpeedGame>("GamePlay_SpeedGame");
    ComponentRegistry::Register<GamePlay_UIs>("GamePlay_UIs");
    ComponentRegistry::Register<GamePlay_Controller>("GamePlay_Controller");
    ComponentRegistry::Register<GamePlay_Data>("GamePlay_Data");
    ComponentRegistry::Register<GamePlay_SpawnEnemies>("GamePlay_SpawnEnemies");
    ComponentRegistry::Register<GamePlay_LoadMap>("GamePlay_LoadMap");
    ComponentRegistry::Register<GamePlay_SoundTrack>("GamePlay_SoundTrack");
    ComponentRegistry::Register<GamePlay_PlusHealthyHandle>("GamePlay_PlusHealthyHandle");
    ComponentRegistry::Register<GamePlay_EquipmentCollection>("GamePlay_EquipmentCollection");
#ifndef NDEBUG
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
    UIMethods::Register<GamePlay_Controller>("PlayAgain", &GamePlay_Controller::PlayAgain);
    UIMethods::Register<GamePlay_PlusHealthyHandle>("ShowWatchVideoPushHealthy",
                                                    &GamePlay_PlusHealthyHandle::ShowWatchVideoPushHealthy);
    UIMethods::Register<GamePlay_EquipmentCollection>("Show", &GamePlay_EquipmentCollection::Show);
    UIMethods::Register<DirectShowEnemies>("Select", &DirectShowEnemies::Select);
}

} // namespace lw
