/*
 * Supplies only the sound of the blow, shared with other golems.
 */
#include "allies/units/OrcGolem_Attack.h"

#include "allies/units/UnitAttackSounds.h"

namespace lw {

void OrcGolem_Attack::PlayHitSound() {
    PlayOneOf(unit_sounds::kGolem);
}

} // namespace lw
