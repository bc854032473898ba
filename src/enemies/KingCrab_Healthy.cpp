/*
 * Scales a hit by its taker's type before the base health code applies it.
 */
#include "enemies/KingCrab_Healthy.h"

#include "towers/projectiles/Arrow.h"

namespace lw {

void KingCrab_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    // A null taker fails the cast too, so 100 damage becomes 30.
    if (dynamic_cast<const Arrow*>(taker)) {
        Base_Healthy::TakeDamage(taker, damager);
        return;
    }
    Damager reduced = damager;
    reduced.damage *= kArmour;
    Base_Healthy::TakeDamage(taker, reduced);
}

} // namespace lw
