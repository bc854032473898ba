/*
 * Supplies the blow's sound, picked from the sword list.
 */
#include "allies/units/DylanAlly_Attack.h"

#include "allies/units/UnitAttackSounds.h"

namespace lw {

void DylanAlly_Attack::PlayHitSound() {
    PlayOneOf(unit_sounds::kSword);
}

} // namespace lw
