/*
 * Scales a private copy of the hit by the type of its taker, then passes it to Base_Healthy; an
 * arrow of 50 costs the first chest 15 and the second 50.
 */
#include "enemies/Chest_Healthy.h"

#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/RocketChase.h"

namespace lw {

bool Chest_Healthy::IsArrow(const Component* taker) {
    return dynamic_cast<const Arrow*>(taker) != nullptr;
}

bool Chest_Healthy::IsPhysicalShot(const Component* taker) {
    return IsArrow(taker) || dynamic_cast<const Cannon*>(taker) || dynamic_cast<const RocketChase*>(taker);
}

void Chest_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    Damager hit = damager;
    if (IsPhysicalShot(taker))
        hit.damage *= kArmour;
    Base_Healthy::TakeDamage(taker, hit);
}

void ChestAndZippy_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    Damager hit = damager;
    // A null taker fails the cast, so a hit without one is cut here.
    if (!Chest_Healthy::IsArrow(taker))
        hit.damage *= Chest_Healthy::kArmour;
    Base_Healthy::TakeDamage(taker, hit);
}

} // namespace lw
