/*
 * Supplies the blow's sound, picked from the farmer's own list.
 */
#include "allies/units/Farmer_Attack.h"

namespace lw {

void Farmer_Attack::PlayHitSound() {
    PlayOneOf(sounds);
}

} // namespace lw
