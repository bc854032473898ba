/*
 * Supplies only the sound of the blow; Unit_Attack does the rest.
 */
#include "allies/units/Monkey_Attack.h"

#include "allies/units/UnitAttackSounds.h"

namespace lw {

void Monkey_Attack::PlayHitSound() {
    PlayOneOf(unit_sounds::kWukong);
}

} // namespace lw
