/*
 * Gives lesson steps two null-tolerant shortcuts to the battle's singletons.
 */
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
    // Without a camera view this is false, so a step waiting for the move to end is not held up.
    return v && v->activate();
}

} // namespace lw
