/*
 * Supplies only the sound of the blow, a sword's; Unit_Attack does the rest.
 */
#include "allies/units/SkeletonSoldier_Attack.h"

#include "allies/units/UnitAttackSounds.h"

namespace lw {

void SkeletonSoldier_Attack::PlayHitSound() {
    PlayOneOf(unit_sounds::kSword);
}

} // namespace lw
