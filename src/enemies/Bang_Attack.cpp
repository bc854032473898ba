/*
 * Closes the attack first, then knocks its own enemy down if it has a Base_Healthy.
 */
#include "enemies/Bang_Attack.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"

namespace lw {

void Bang_Attack::Attack(GameObject*) {
    EndAttack();
    if (Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>())
        h->KnockedDown();
}

} // namespace lw
