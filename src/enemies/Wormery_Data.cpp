/*
 * Reports the definition's movement type only while stateRun plays on track 0; a missing animator
 * or an empty stateRun gives road as well.
 */
#include "enemies/Wormery_Data.h"

#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Wormery_Data::Awake() {
    Enemy_Data::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

MovementType Wormery_Data::movementType() const {
    BaseAnimate* a = animate.Get();
    if (a && !stateRun.empty() && a->IsAnimation(stateRun, 0))
        return Enemy_Data::movementType();
    return MovementType::road;
}

} // namespace lw
