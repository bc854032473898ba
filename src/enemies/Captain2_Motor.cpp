/*
 * Holds the walking speed at zero while the summoning component on the same object has `action`
 * set, and otherwise, or without that component, leaves it to Enemy_Motor.
 */
#include "enemies/Captain2_Motor.h"

#include "enemies/Captain2_SummonAction.h"
#include "platform/GameObject.h"

namespace lw {

void Captain2_Motor::Awake() {
    Enemy_Motor::Awake();
    summonAction = Handle<Captain2_SummonAction>(gameObject()->GetComponent<Captain2_SummonAction>());
}

float Captain2_Motor::speedMultiply() const {
    const Captain2_SummonAction* s = summonAction.Get();
    return s && s->action ? 0.0f : Enemy_Motor::speedMultiply();
}

} // namespace lw
