/*
 * Adds a stun and a golem sound to the shared blow; a target without IStun still gets the sound.
 */
#include "allies/units/IceGolem_Attack.h"

#include "allies/units/UnitAttackSounds.h"
#include "battle/core/IStun.h"
#include "platform/GameObject.h"

namespace lw {

void IceGolem_Attack::OnHit(GameObject* t) {
    if (IStun* stun = t->GetComponent<IStun>())
        stun->Stun(kStunTime);
}

void IceGolem_Attack::PlayHitSound() {
    PlayOneOf(unit_sounds::kGolem);
}

} // namespace lw
