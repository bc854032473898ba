/*
 * Switches four objects so that only the one matching the given state is active; a handle that
 * holds no object is skipped.
 */
#include "towers/TowerPointState.h"

#include "platform/GameObject.h"

namespace lw {

void TowerPointState::SetState(TowerState state) {
    auto show = [](const ObjectHandle& h, bool on) {
        if (GameObject* o = h.Get())
            o->SetActive(on);
    };
    show(lockedObj, state == TowerState::locked);
    show(freeObj, state == TowerState::free);
    show(buildedObj, state == TowerState::builded);
    show(deactivateObj, state == TowerState::deactivate);
}

} // namespace lw
