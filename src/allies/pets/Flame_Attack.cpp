/*
 * Deals its damage only through IBurn; a target without one is left untouched.
 */
#include "allies/pets/Flame_Attack.h"

#include "battle/core/IBurn.h"
#include "platform/GameObject.h"

namespace lw {

void Flame_Attack::Hit(GameObject* t) {
    if (IBurn* burn = t->GetComponent<IBurn>())
        burn->Burn(kBurnId, damager().damage, kTimeBurn);
}

} // namespace lw
