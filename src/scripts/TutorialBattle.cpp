#include "scripts/TutorialBattle.h"

#include "battle/camera/Camera_View.h"
#include "battle/state/GamePlay_State.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace lw {

void FreezeBattle(bool frozen) {
    if (GamePlay_State* s = GamePlay_State::Instance())
        s->SetIsTutorial(frozen);
}

bool CameraViewMoving() {
    const Camera_View* v = Camera_View::Instance();
    return v && v->activate();
}

GameObject* LessonPieces() {
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    if (GameObject* pieces = engine->FindByPath("GamePlay/HUD/Tutorial"))
        return pieces;
    GameObject* hud = engine->FindByPath("GamePlay/HUD");
    GameObject* pieces = hud ? Templates::Instantiate("scripts/Tutorial", hud) : nullptr;
    if (!pieces)
        LW_LOG_ERROR("the battle has no HUD for the lesson's bubbles and hand");
    return pieces;
}

} // namespace lw
