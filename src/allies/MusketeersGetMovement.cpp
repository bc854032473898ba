#include "allies/MusketeersGetMovement.h"

#include "battle/MusketeersManager.h"

namespace lw {

GameObject* MusketeersGetMovement::CreateObject() {
    // Looked up at each drag: the stage brings its squad in after the
    // control wakes, and a replaced squad is followed.
    movement = Handle<IMovement>(MusketeersManager::Instance());
    return AllyGetMovement::CreateObject();
}

} // namespace lw
