/*
 * Adds one condition to the melee attack: no blow while Yumee_Transform is in action. A unit
 * without that component attacks as usual.
 */
#include "enemies/Yumee_Attack.h"

#include "enemies/Yumee_Transform.h"
#include "platform/GameObject.h"

namespace lw {

void Yumee_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    yumee_Transform = Handle<Yumee_Transform>(gameObject()->GetComponent<Yumee_Transform>());
}

bool Yumee_Attack::canAttack() const {
    const Yumee_Transform* t = yumee_Transform.Get();
    return Enemy_MeleeAttack::canAttack() && !(t && t->action());
}

} // namespace lw
