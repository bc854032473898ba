/*
 * Holds the dragonfly still while its Dragonfly_Transform is in action and otherwise leaves the
 * pace to Enemy_Motor.
 */
#include "enemies/Dragonfly_Motor.h"

#include "enemies/Dragonfly_Transform.h"
#include "platform/GameObject.h"

namespace lw {

void Dragonfly_Motor::Awake() {
    Enemy_Motor::Awake();
    dragonfly_Transform = Handle<Dragonfly_Transform>(gameObject()->GetComponent<Dragonfly_Transform>());
}

float Dragonfly_Motor::speedMultiply() const {
    // An object without a Dragonfly_Transform gives a null handle here and walks at the enemy
    // motor's factor.
    const Dragonfly_Transform* t = dragonfly_Transform.Get();
    return t && t->action() ? 0.0f : Enemy_Motor::speedMultiply();
}

} // namespace lw
