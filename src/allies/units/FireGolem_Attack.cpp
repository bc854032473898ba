/*
 * Adds a burn and a golem sound to the shared blow, whose event handler calls both hooks after the
 * damage.
 */
#include "allies/units/FireGolem_Attack.h"

#include "allies/units/UnitAttackSounds.h"
#include "battle/core/IBurn.h"
#include "platform/GameObject.h"

namespace lw {

void FireGolem_Attack::OnHit(GameObject* t) {
    if (IBurn* burn = t->GetComponent<IBurn>())
        burn->Burn(kBurnId, kBurnDamage, kBurnTime);
}

void FireGolem_Attack::PlayHitSound() {
    PlayOneOf(unit_sounds::kGolem);
}

} // namespace lw
