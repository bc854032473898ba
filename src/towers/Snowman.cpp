/*
 * Moves the unit to the spot before Init, so its ally components start there, and queues the
 * looping idle behind the appearance; only the spot is read, not the target.
 */
#include "towers/Snowman.h"

#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Snowman::SetTarget(GameObject*, Vector3 spot) {
    transform().SetPosition(spot);
    if (ObjectInit* init = objectInit.Get())
        init->Init();
    if (BaseAnimate* a = animate.Get()) {
        a->SetAnimation(stateApear, 1, false);
        a->AddAnimation(stateIdle, 1, true, 0);
    }
}

} // namespace lw
