/*
 * Supplies the raven's sounds to PetSound_Attack::Hit, which picks one for each blow.
 */
#include "allies/pets/PetStickmen_Attack.h"

#include <array>

namespace lw {
namespace {

constexpr std::array<const char*, 3> kPetStickmenAttackSounds = {"raven_attack1", "raven_attack2", "raven_attack3"};

} // namespace

std::span<const char* const> PetStickmen_Attack::hitSounds() const {
    return kPetStickmenAttackSounds;
}

} // namespace lw
