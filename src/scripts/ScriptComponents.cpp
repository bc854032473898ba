/*
 * Fills the component registry with the lesson, menu guide and map scripts, pairing a C++ type
 * with the string that templates use for it. After the types it adds the menu guides' template as
 * a part of the menu and binds one tap method by name. It keeps no state of its own; the registry
 * and the interface hold what is entered here. It has to run before a template that names one of
 * these components is instantiated.
 */
#include "scripts/ScriptComponents.h"

#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "scripts/BearMap3.h"
#include "scripts/Bush.h"
#include "scripts/Captain.h"
#include "scripts/CaptainAnimate.h"
#include "scripts/Captain_Attack.h"
#include "scripts/Captain_Motor.h"
#include "scripts/CharacterTalk.h"
#include "scripts/Duck.h"
#include "scripts/GameMenu_Tutorials_Map.h"
#include "scripts/GameMenu_Tutorials_PlayHandle.h"
#include "scripts/GameMenu_Tutorials_QuestHandle.h"
#include "scripts/GameMenu_Tutorials_SelectWorldMap.h"
#include "scripts/GameMenu_Tutorials_TowerHandle.h"
#include "scripts/GamePlay_Tutorial_Map1.h"
#include "scripts/GamePlay_Tutorial_Map2.h"
#include "scripts/GamePlay_Tutorial_Map3.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/GamePlay_Tutorials_HeroGuide.h"
#include "scripts/GamePlay_Tutorials_Map11.h"
#include "scripts/GamePlay_Tutorials_Map6Guide.h"
#include "scripts/GamePlay_Tutorials_Map7.h"
#include "scripts/GamePlay_Tutorials_NextWave.h"
#include "scripts/GamePlay_Tutorials_TowerHandle.h"
#include "scripts/Ghidorad.h"
#include "scripts/GhidoradAnimate.h"
#include "scripts/GhidoradBurn.h"
#include "scripts/GhidoradEscape.h"
#include "scripts/Ghidorad_Motor.h"
#include "scripts/Ghidorad_Voices.h"
#include "scripts/Hand.h"
#include "scripts/ShipMap1.h"
#include "scripts/TextRuner.h"
#include "scripts/VermanMap5.h"
#include "scripts/VermanMap5_BuffHellFire.h"
#include "scripts/VermanMap5_ThrowSkull.h"
#include "scripts/Vermando.h"
#include "scripts/VermandoAction.h"
#include "scripts/VermandoTransform.h"
#include "shell/GameScenes.h"

namespace lw {

void RegisterScriptComponents() {
    // The string is independent of the type: renaming a class does not change it, and a template
    // finds the component by the string. The spelling is therefore part of the data format and has
    // to match the templates letter for letter, as in "TextRuner".
    ComponentRegistry::Register<TextRuner>("TextRuner");
    ComponentRegistry::Register<CharacterTalk>("CharacterTalk");
    // BattleTutorial searches the scene for this type to decide whether the lesson pieces are
    // already there, and otherwise instantiates "scripts/Tutorial". The type has to be known here
    // before that template is built, or the search could not find it afterwards.
    ComponentRegistry::Register<GamePlay_Tutorials_CharacterHandle>("GamePlay_Tutorials_CharacterHandle");
    ComponentRegistry::Register<Hand>("Hand");
    ComponentRegistry::Register<GamePlay_Tutorials_TowerHandle>("GamePlay_Tutorials_TowerHandle");
    ComponentRegistry::Register<GamePlay_Tutorials_NextWave>("GamePlay_Tutorials_NextWave");
    ComponentRegistry::Register<GamePlay_Tutorials_HeroGuide>("GamePlay_Tutorials_HeroGuide");
    ComponentRegistry::Register<Captain>("Captain");
    ComponentRegistry::Register<Captain_Motor>("Captain_Motor");
    ComponentRegistry::Register<CaptainAnimate>("CaptainAnimate");
    ComponentRegistry::Register<Captain_Attack>("Captain_Attack");
    ComponentRegistry::Register<GamePlay_Tutorials_Map11>("GamePlay_Tutorials_Map11");
    ComponentRegistry::Register<Bush>("Bush");
    ComponentRegistry::Register<Duck>("Duck");
    ComponentRegistry::Register<BearMap3>("BearMap3");
    // The stage lessons follow two spellings: maps 1, 2 and 3 use "Tutorial", while maps 6, 7 and
    // 11 use "Tutorials". Keep each string as it is, since making them uniform would break the
    // templates that name them.
    ComponentRegistry::Register<GamePlay_Tutorial_Map2>("GamePlay_Tutorial_Map2");
    ComponentRegistry::Register<GamePlay_Tutorial_Map3>("GamePlay_Tutorial_Map3");
    ComponentRegistry::Register<GamePlay_Tutorials_Map6Guide>("GamePlay_Tutorials_Map6Guide");
    ComponentRegistry::Register<Ghidorad>("Ghidorad");
    ComponentRegistry::Register<Ghidorad_Motor>("Ghidorad_Motor");
    ComponentRegistry::Register<GhidoradBurn>("GhidoradBurn");
    ComponentRegistry::Register<GhidoradAnimate>("GhidoradAnimate");
    ComponentRegistry::Register<Ghidorad_Voices>("Ghidorad_Voices");
    ComponentRegistry::Register<GhidoradEscape>("GhidoradEscape");
    // Its clip names, door event and squad handle are filled from the template through Reflect, so
    // the type must be registered for those fields to be set.
    ComponentRegistry::Register<ShipMap1>("ShipMap1");
    ComponentRegistry::Register<GamePlay_Tutorial_Map1>("GamePlay_Tutorial_Map1");
    ComponentRegistry::Register<GamePlay_Tutorials_Map7>("GamePlay_Tutorials_Map7");
    ComponentRegistry::Register<VermandoTransform>("VermandoTransform");
    ComponentRegistry::Register<Vermando>("Vermando");
    ComponentRegistry::Register<VermandoAction>("VermandoAction");
    // VermanMap5 collects his skills from the components of his own object at Awake. Which skill
    // counts as the first depends on the order of components on that object, not on the order of
    // the lines here.
    ComponentRegistry::Register<VermanMap5>("VermanMap5");
    // The two concrete skills are registered, but their shared base VermanMap5_Skill is not: it
    // has pure virtual methods, so it cannot be instantiated.
    ComponentRegistry::Register<VermanMap5_BuffHellFire>("VermanMap5_BuffHellFire");
    ComponentRegistry::Register<VermanMap5_ThrowSkull>("VermanMap5_ThrowSkull");
    ComponentRegistry::Register<GameMenu_Tutorials_PlayHandle>("GameMenu_Tutorials_PlayHandle");
    ComponentRegistry::Register<GameMenu_Tutorials_QuestHandle>("GameMenu_Tutorials_QuestHandle");
    ComponentRegistry::Register<GameMenu_Tutorials_TowerHandle>("GameMenu_Tutorials_TowerHandle");
    ComponentRegistry::Register<GameMenu_Tutorials_SelectWorldMap>("GameMenu_Tutorials_SelectWorldMap");
    // The map guides run 2, 4, 5, 6, 7 and 12, with gaps. A guide for another map needs a line of
    // its own, as nothing here derives the names from a number.
    ComponentRegistry::Register<GameMenu_Tutorials_Map2>("GameMenu_Tutorials_Map2");
    ComponentRegistry::Register<GameMenu_Tutorials_Map4>("GameMenu_Tutorials_Map4");
    ComponentRegistry::Register<GameMenu_Tutorials_Map5>("GameMenu_Tutorials_Map5");
    ComponentRegistry::Register<GameMenu_Tutorials_Map6>("GameMenu_Tutorials_Map6");
    ComponentRegistry::Register<GameMenu_Tutorials_Map7>("GameMenu_Tutorials_Map7");
    ComponentRegistry::Register<GameMenu_Tutorials_Map12>("GameMenu_Tutorials_Map12");
    // The menu guides and their hand, over the boards and the menu's effects.
    AddMenuPart("Canvas", "scripts/MenuTutorials", "Tutorials", true);
    // Binds the name "Next" to a member function of CharacterTalk, so a button in a template can
    // call it by text. The name has to stay equal to the one in the templates even if the method
    // is renamed.
    UIMethods::Register<CharacterTalk>("Next", &CharacterTalk::Next);
}

} // namespace lw
