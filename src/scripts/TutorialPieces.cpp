/*
 * Finds the lesson pieces already in the scene or places a new set under the battle's HUD.
 */
#include "scripts/TutorialPieces.h"

#include "battle/flow/GamePlay_Controller.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "scripts/CharacterTalk.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"

namespace lw {

GameObject* BattleTutorial() {
    Engine* engine = Engine::Current();
    // Passing true includes inactive objects, so a hidden set is reused instead of a second one
    // being placed beside it.
    if (engine)
        if (auto* talk = engine->FindObjectOfType<GamePlay_Tutorials_CharacterHandle>(true))
            return talk->gameObject();
    GamePlay_Controller* controller = GamePlay_Controller::Instance();
    GameObject* hud = controller ? controller->gameObject()->Find("HUD") : nullptr;
    GameObject* tutorial = hud ? Templates::Instantiate("scripts/Tutorial", hud) : nullptr;
    // A missing controller, HUD or template all end here as null, with one log entry.
    if (!tutorial)
        LW_LOG_ERROR("the lesson pieces could not be placed on the battle's HUD");
    return tutorial;
}

} // namespace lw
