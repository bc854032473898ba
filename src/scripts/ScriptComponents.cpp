#include "scripts/ScriptComponents.h"

#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "scripts/CharacterTalk.h"
#include "scripts/GameMenu_Tutorials_Map.h"
#include "scripts/GameMenu_Tutorials_PlayHandle.h"
#include "scripts/GameMenu_Tutorials_QuestHandle.h"
#include "scripts/GameMenu_Tutorials_SelectWorldMap.h"
#include "scripts/GameMenu_Tutorials_TowerHandle.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/GamePlay_Tutorials_HeroGuide.h"
#include "scripts/GamePlay_Tutorials_NextWave.h"
#include "scripts/GamePlay_Tutorials_TowerHandle.h"
#include "scripts/Hand.h"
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
    ComponentRegistry::Register<TextRuner>("TextRuner");
    ComponentRegistry::Register<CharacterTalk>("CharacterTalk");
    ComponentRegistry::Register<GamePlay_Tutorials_CharacterHandle>("GamePlay_Tutorials_CharacterHandle");
    ComponentRegistry::Register<Hand>("Hand");
    ComponentRegistry::Register<GamePlay_Tutorials_TowerHandle>("GamePlay_Tutorials_TowerHandle");
    ComponentRegistry::Register<GamePlay_Tutorials_NextWave>("GamePlay_Tutorials_NextWave");
    ComponentRegistry::Register<GamePlay_Tutorials_HeroGuide>("GamePlay_Tutorials_HeroGuide");
    ComponentRegistry::Register<VermandoTransform>("VermandoTransform");
    ComponentRegistry::Register<Vermando>("Vermando");
    ComponentRegistry::Register<VermandoAction>("VermandoAction");
    ComponentRegistry::Register<VermanMap5>("VermanMap5");
    ComponentRegistry::Register<VermanMap5_BuffHellFire>("VermanMap5_BuffHellFire");
    ComponentRegistry::Register<VermanMap5_ThrowSkull>("VermanMap5_ThrowSkull");
    ComponentRegistry::Register<GameMenu_Tutorials_PlayHandle>("GameMenu_Tutorials_PlayHandle");
    ComponentRegistry::Register<GameMenu_Tutorials_QuestHandle>("GameMenu_Tutorials_QuestHandle");
    ComponentRegistry::Register<GameMenu_Tutorials_TowerHandle>("GameMenu_Tutorials_TowerHandle");
    ComponentRegistry::Register<GameMenu_Tutorials_SelectWorldMap>("GameMenu_Tutorials_SelectWorldMap");
    ComponentRegistry::Register<GameMenu_Tutorials_Map2>("GameMenu_Tutorials_Map2");
    ComponentRegistry::Register<GameMenu_Tutorials_Map4>("GameMenu_Tutorials_Map4");
    ComponentRegistry::Register<GameMenu_Tutorials_Map5>("GameMenu_Tutorials_Map5");
    ComponentRegistry::Register<GameMenu_Tutorials_Map6>("GameMenu_Tutorials_Map6");
    ComponentRegistry::Register<GameMenu_Tutorials_Map7>("GameMenu_Tutorials_Map7");
    ComponentRegistry::Register<GameMenu_Tutorials_Map12>("GameMenu_Tutorials_Map12");
    // The menu guides and their hand, over the boards and the menu's effects.
    AddMenuPart("Canvas", "scripts/MenuTutorials", "Tutorials", true);
    UIMethods::Register<CharacterTalk>("Next", &CharacterTalk::Next);
}

} // namespace lw
