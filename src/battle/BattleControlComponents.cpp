/*
 * Fills two static tables for the battle's controls, cameras, HUD widgets and boards. The first
 * ties a component class to a text name, the second ties a method of such a class to a text name,
 * so that either can be reached from a string. Every class with an entry in the second table also
 * has one in the first. A new board with methods to be called by name therefore needs lines in
 * both parts of the function.
 */
#include "battle/BattleControlComponents.h"

#include "battle/boards/BoardDefeat.h"
#include "battle/boards/BoardEquipmentCollection.h"
#include "battle/boards/BoardHeroExperience.h"
#include "battle/boards/BoardSettingsGamePlay.h"
#include "battle/boards/BoardUpdateTournament.h"
#include "battle/boards/BoardVictory.h"
#include "battle/boards/EquipmentCollectionItem.h"
#include "battle/boards/HeroExperienceItem.h"
#include "battle/camera/CameraFit.h"
#include "battle/camera/CameraManager.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/camera/Camera_View.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/camera/Vibrator.h"
#include "battle/controls/AllyControlMovement.h"
#include "battle/controls/AllyGetMovement.h"
#include "battle/controls/ControlFlagSoldier.h"
#include "battle/controls/GetObject.h"
#include "battle/controls/HeroControlSkill.h"
#include "battle/controls/HeroGetMovement.h"
#include "battle/controls/ObjectControlMovement.h"
#include "battle/controls/SoldierControlMovement.h"
#include "battle/controls/SoldierGetMovement.h"
#include "battle/core/ObjectsManager.h"
#include "battle/hud/CharacterInformation.h"
#include "battle/hud/CoinPop.h"
#include "battle/hud/EquipmentPop.h"
#include "battle/hud/GoldDisplay.h"
#include "battle/hud/HealthyDisplay.h"
#include "battle/hud/PanelBG.h"
#include "battle/hud/SpeedValueCatcher.h"
#include "battle/hud/StageDisplay.h"
#include "battle/hud/StarsDisplay.h"
#include "battle/hud/SummaryCountdown.h"
#include "battle/hud/WaveDisplay.h"
#include "battle/map/MapBackdrop.h"
#include "battle/state/Timer.h"
#include "battle/state/WaveObject.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

namespace lw {

void RegisterBattleControlComponents() {
    // A component class of this name, separate from the static function ObjectsManager::GetObject
    // that HeroUIGetMovement calls.
    ComponentRegistry::Register<GetObject>("GetObject");
    ComponentRegistry::Register<PanelBG>("PanelBG");
    // HeroUIGetMovement::Awake asks this class for the object "ControlMoveHero" and the next one
    // for the camera "main".
    ComponentRegistry::Register<ObjectsManager>("ObjectsManager");
    ComponentRegistry::Register<CameraManager>("CameraManager");
    // HeroUIGetMovement::CreateObject searches the marker for this class and gives it the hero and
    // the motor to steer. The ally and soldier controls below are registered under names of their
    // own, so content has to name the exact one it wants.
    ComponentRegistry::Register<ObjectControlMovement>("ObjectControlMovement");
    ComponentRegistry::Register<AllyControlMovement>("AllyControlMovement");
    ComponentRegistry::Register<SoldierControlMovement>("SoldierControlMovement");
    ComponentRegistry::Register<HeroControlSkill>("HeroControlSkill");
    ComponentRegistry::Register<ControlFlagSoldier>("ControlFlagSoldier");
    ComponentRegistry::Register<AllyGetMovement>("AllyGetMovement");
    // HeroUIGetMovement::OnSelect looks for this component on the hero to pass the selection on to
    // it.
    ComponentRegistry::Register<HeroGetMovement>("HeroGetMovement");
    ComponentRegistry::Register<SoldierGetMovement>("SoldierGetMovement");
    // Camera_Movement and Camera_Zoom are declared under shell/camera, yet this battle list
    // registers them; dropping the two lines would take them out of the battle's registration.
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
    ComponentRegistry::Register<BoardVictory>("BoardVictory");
    ComponentRegistry::Register<BoardDefeat>("BoardDefeat");
    ComponentRegistry::Register<BoardHeroExperience>("BoardHeroExperience");
    ComponentRegistry::Register<HeroExperienceItem>("HeroExperienceItem");
    ComponentRegistry::Register<BoardEquipmentCollection>("BoardEquipmentCollection");
    ComponentRegistry::Register<EquipmentCollectionItem>("EquipmentCollectionItem");
    ComponentRegistry::Register<BoardSettingsGamePlay>("BoardSettingsGamePlay");
    ComponentRegistry::Register<BoardUpdateTournament>("BoardUpdateTournament");
    ComponentRegistry::Register<SummaryCountdown>("SummaryCountdown");

    // An entry is made of the class, the method's text name and a pointer to the method. The class
    // has to be part of it because names repeat: PlayAgain appears here for three classes and Quit
    // for four. The pointer is checked by the compiler, the text is not, so a misspelt name still
    // builds.
    UIMethods::Register<BoardVictory>("PlayAgain", &BoardVictory::PlayAgain);
    UIMethods::Register<BoardVictory>("Quit", &BoardVictory::Quit);
    UIMethods::Register<BoardDefeat>("PlayAgain", &BoardDefeat::PlayAgain);
    UIMethods::Register<BoardDefeat>("Quit", &BoardDefeat::Quit);
    UIMethods::Register<BoardDefeat>("ViewHero", &BoardDefeat::ViewHero);
    UIMethods::Register<BoardDefeat>("GoToGroup", &BoardDefeat::GoToGroup);
    UIMethods::Register<BoardHeroExperience>("Quit", &BoardHeroExperience::Quit);
    UIMethods::Register<BoardHeroExperience>("Ignore", &BoardHeroExperience::Ignore);
    // The text follows the method's own name, so this board answers to Close where four others
    // answer to Quit.
    UIMethods::Register<BoardEquipmentCollection>("Close", &BoardEquipmentCollection::Close);
    UIMethods::Register<BoardSettingsGamePlay>("Resume", &BoardSettingsGamePlay::Resume);
    UIMethods::Register<BoardSettingsGamePlay>("WatchVideo", &BoardSettingsGamePlay::WatchVideo);
    UIMethods::Register<BoardSettingsGamePlay>("GoldPack", &BoardSettingsGamePlay::GoldPack);
    UIMethods::Register<BoardSettingsGamePlay>("PlayAgain", &BoardSettingsGamePlay::PlayAgain);
    UIMethods::Register<BoardSettingsGamePlay>("Quit", &BoardSettingsGamePlay::Quit);
    // MoreGame and MoreGame2 are bound to two different methods, so one is not an alias of the
    // other.
    UIMethods::Register<BoardSettingsGamePlay>("MoreGame", &BoardSettingsGamePlay::MoreGame);
    UIMethods::Register<BoardSettingsGamePlay>("MoreGame2", &BoardSettingsGamePlay::MoreGame2);
    // Continue ends in BattleServices().LoadMenu(), so this entry leads back to the menu.
    UIMethods::Register<BoardUpdateTournament>("Continue", &BoardUpdateTournament::Continue);
    UIMethods::Register<SummaryCountdown>("SetNumber", &SummaryCountdown::SetNumber);
    UIMethods::Register<SummaryCountdown>("End", &SummaryCountdown::End);
}

} // namespace lw
