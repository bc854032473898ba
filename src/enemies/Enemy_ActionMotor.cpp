/*
 * Holds an enemy in place during its timed action by returning a speed factor of 0, and otherwise
 * passes on the base motor's factor.
 */
#include "enemies/Enemy_ActionMotor.h"

#include "enemies/EnemyTimedAction.h"
#include "platform/GameObject.h"

namespace lw {

// A null action counts as not acting, so an enemy without one walks normally.
bool EnemyActing(const EnemyTimedAction* action) {
    return action && action->action();
}

void Enemy_ActionMotor::Awake() {
    Enemy_Motor::Awake();
    action = Handle<EnemyTimedAction>(gameObject()->GetComponent<EnemyTimedAction>());
}

float Enemy_ActionMotor::speedMultiply() const {
    return EnemyActing(action.Get()) ? 0 : Enemy_Motor::speedMultiply();
}

} // namespace lw
