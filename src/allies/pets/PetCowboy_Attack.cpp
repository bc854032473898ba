/*
 * Supplies the dog's sounds to PetSound_Attack::Hit, which picks one for each blow.
 */
#include "allies/pets/PetCowboy_Attack.h"

#include <array>

namespace lw {
namespace {

constexpr std::array<const char*, 2> kPetCowboyAttackSounds = {"dog_attack1", "dog_attack2"};

} // namespace

std::span<const char* const> PetCowboy_Attack::hitSounds() const {
    return kPetCowboyAttackSounds;
}

} // namespace lw
