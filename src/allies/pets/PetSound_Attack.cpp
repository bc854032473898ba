/*
 * Follows the hit with a sound, which also plays when the target has no IDamageable.
 */
#include "allies/pets/PetSound_Attack.h"

#include "battle/state/IBattleServices.h"
#include "platform/Random.h"

namespace lw {

void PetSound_Attack::Hit(GameObject* t) {
    DirectHit(t);
    std::span<const char* const> sounds = hitSounds();
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
}

} // namespace lw
