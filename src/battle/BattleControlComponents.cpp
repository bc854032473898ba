#include "battle/BattleControlComponents.h"

#include "battle/AllyControlMovement.h"
#include "battle/AllyGetMovement.h"
#include "battle/BoardDefeat.h"
#include "battle/BoardEquipmentCollection.h"
#include "battle/BoardHeroExperience.h"
#include "battle/BoardSettingsGamePlay.h"
#include "battle/BoardUpdateTournament.h"
#include "battle/BoardVictory.h"
#include "battle/CameraFit.h"
#include "battle/CameraManager.h"
#include "battle/Camera_Movement.h"
#include "battle/Camera_Vibrate.h"
#include "battle/Camera_View.h"
#include "battle/Camera_ViewStart.h"
#include "battle/Camera_Zoom.h"
#include "battle/CharacterInformation.h"
#include "battle/CoinPop.h"
#include "battle/ControlFlagSoldier.h"
#include "battle/EquipmentCollectionItem.h"
#include "battle/EquipmentPop.h"
#include "battle/GetObject.h"
#include "battle/GoldDisplay.h"
#include "battle/HealthyDisplay.h"
#include "battle/HeroControlSkill.h"
#include "battle/HeroExperienceItem.h"
#include "battle/HeroGetMovement.h"
#include "battle/MapBackdrop.h"
#include "battle/ObjectControlMovement.h"
#include "battle/ObjectsManager.h"
#include "battle/PanelBG.h"
#include "battle/RewardCell.h"
#include "battle/SoldierControlMovement.h"
#include "battle/SoldierGetMovement.h"
#include "battle/SpeedValueCatcher.h"
#include "battle/StageDisplay.h"
#include "battle/StarsDisplay.h"
#include "battle/SummaryCountdown.h"
#include "battle/Timer.h"
#include "battle/Vibrator.h"
#include "battle/WaveDisplay.h"
#include "battle/WaveObject.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"

namespace lw {

void RegisterBattleControlComponents() {
    ComponentRegistry::Register<GetObject>("GetObject");
    ComponentRegistry::Register<PanelBG>("PanelBG");
    ComponentRegistry::Register<ObjectsManager>("ObjectsManager");
    ComponentRegistry::Register<CameraManager>("CameraManager");
    ComponentRegistry::Register<ObjectControlMovement>("ObjectControlMovement");
    ComponentRegistry::Register<AllyControlMovement>("AllyControlMovement");
    ComponentRegistry::Register<SoldierControlMovement>("SoldierControlMovement");
    ComponentRegistry::Register<HeroControlSkill>("HeroControlSkill");
    ComponentRegistry::Register<ControlFlagSoldier>("ControlFlagSoldier");
    ComponentRegistry::Register<AllyGetMovement>("AllyGetMovement");
    ComponentRegistry::Register<HeroGetMovement>("HeroGetMovement");
    ComponentRegistry::Register<SoldierGetMovement>("SoldierGetMovement");
    ComponentRegistry::Register<Camera_Movement>("Camera_Movement");
    ComponentRegistry::Register<Camera_Zoom>("Camera_Zoom");
    ComponentRegistry::Register<Camera_ViewStart>("Camera_ViewStart");
    ComponentRegistry::Register<Camera_View>("Camera_View");
    ComponentRegistry::Register<Camera_Vibrate>("Camera_Vibrate");
    ComponentRegistry::Register<Vibrator>("Vibrator");
    ComponentRegistry::Register<CameraFit>("CameraFit");
    ComponentRegistry::Register<MapBackdrop>("MapBackdrop");
    ComponentRegistry::Register<GoldDisplay>("GoldDisplay");
    ComponentRegistry::Register<HealthyDisplay>("HealthyDisplay");
    ComponentRegistry::Register<WaveDisplay>("WaveDisplay");
    ComponentRegistry::Register<WaveObject>("WaveObject");
    ComponentRegistry::Register<StageDisplay>("StageDisplay");
    ComponentRegistry::Register<Timer>("Timer");
    ComponentRegistry::Register<CharacterInformation>("CharacterInformation");
    ComponentRegistry::Register<CoinPop>("CoinPop");
    ComponentRegistry::Register<EquipmentPop>("EquipmentPop");
    ComponentRegistry::Register<SpeedValueCatcher>("SpeedValueCatcher");
    ComponentRegistry::Register<StarsDisplay>("StarsDisplay");
    ComponentRegistry::Register<RewardCell>("RewardCell");
    ComponentRegistry::Register<BoardVictory>("BoardVictory");
    ComponentRegistry::Register<BoardDefeat>("BoardDefeat");
    ComponentRegistry::Register<BoardHeroExperience>("BoardHeroExperience");
    ComponentRegistry::Register<HeroExperienceItem>("HeroExperienceItem");
    ComponentRegistry::Register<BoardEquipmentCollection>("BoardEquipmentCollection");
    ComponentRegistry::Register<EquipmentCollectionItem>("EquipmentCollectionItem");
    ComponentRegistry::Register<BoardSettingsGamePlay>("BoardSettingsGamePlay");
    ComponentRegistry::Register<BoardUpdateTournament>("BoardUpdateTournament");
    ComponentRegistry::Register<SummaryCountdown>("SummaryCountdown");

    UIMethods::Register<BoardVictory>("PlayAgain", &BoardVictory::PlayAgain);
    UIMethods::Register<BoardVictory>("Quit", &BoardVictory::Quit);
    UIMethods::Register<BoardDefeat>("PlayAgain", &BoardDefeat::PlayAgain);
    UIMethods::Register<BoardDefeat>("Quit", &BoardDefeat::Quit);
    UIMethods::Register<BoardDefeat>("ViewHero", &BoardDefeat::ViewHero);
    UIMethods::Register<BoardDefeat>("GoToGroup", &BoardDefeat::GoToGroup);
    UIMethods::Register<BoardHeroExperience>("Quit", &BoardHeroExperience::Quit);
    UIMethods::Register<BoardHeroExperience>("Ignore", &BoardHeroExperience::Ignore);
    UIMethods::Register<BoardEquipmentCollection>("Close", &BoardEquipmentCollection::Close);
    UIMethods::Register<BoardSettingsGamePlay>("Resume", &BoardSettingsGamePlay::Resume);
    UIMethods::Register<BoardSettingsGamePlay>("WatchVideo", &BoardSettingsGamePlay::WatchVideo);
    UIMethods::Register<BoardSettingsGamePlay>("GoldPack", &BoardSettingsGamePlay::GoldPack);
    UIMethods::Register<BoardSettingsGamePlay>("PlayAgain", &BoardSettingsGamePlay::PlayAgain);
    UIMethods::Register<BoardSettingsGamePlay>("Quit", &BoardSettingsGamePlay::Quit);
    UIMethods::Register<BoardSettingsGamePlay>("MoreGame", &BoardSettingsGamePlay::MoreGame);
    UIMethods::Register<BoardSettingsGamePlay>("MoreGame2", &BoardSettingsGamePlay::MoreGame2);
    UIMethods::Register<BoardUpdateTournament>("Continue", &BoardUpdateTournament::Continue);
    UIMethods::Register<SummaryCountdown>("SetNumber", &SummaryCountdown::SetNumber);
    UIMethods::Register<SummaryCountdown>("End", &SummaryCountdown::End);
}

} // namespace lw
