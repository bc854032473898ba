/*
 * Adds the unit's health and status effects to the base attack's own conditions, and clears the
 * target through an event instead of checking hp every frame.
 */
#include "battle/core/Character_Attack.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"

namespace lw {

bool Character_Attack::canAttack() const {
    if (!Base_Attack::canAttack())
        return false;
    const Base_Healthy* health = base_Healthy.Get();
    // A missing health component does not block the attack; the unit then counts as alive.
    if (health && health->currentHp() <= 0)
        return false;
    if (const Base_Affect* a = base_Affect.Get())
        if (a->countFreeze > 0 || a->countPause > 0 || a->countStun > 0 || a->countRope > 0 ||
            a->countElectricShock > 0)
            return false;
    return true;
}

void Character_Attack::Awake() {
    Base_Attack::Awake();
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    base_Affect = Handle<Base_Affect>(gameObject()->GetComponent<Base_Affect>());
}

void Character_Attack::Start() {
    Base_Healthy* health = base_Healthy.Get();
    if (!health)
        return;
    // The listener holds a handle, not a raw pointer, so a knock-down after this component is gone
    // does nothing.
    Handle<Character_Attack> self(this);
    health->onKnockedDown.Add([self] {
        if (Character_Attack* a = self.Get())
            a->target(nullptr);
    });
}

} // namespace lw
