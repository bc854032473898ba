#include "allies/pets/PetSound_Attack.h"

#include "battle/state/IBattleServices.h"
#include "platform/Random.h"

#include <array>

namespace lw {
namespace {

constexpr std::array<const char*, 2> kPetSoundDog = {"dog_attack1", "dog_attack2"};
constexpr std::array<const char*, 3> kPetSoundRaven = {"raven_attack1", "raven_attack2", "raven_attack3"};

} // namespace

void PetSound_Attack::Hit(GameObject* t) {
    DirectHit(t);
    std::span<const char* const> sounds = hitSounds();
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
}

std::span<const char* const> PetCowboy_Attack::hitSounds() const {
    return kPetSoundDog;
}

std::span<const char* const> PetStickmen_Attack::hitSounds() const {
    return kPetSoundRaven;
}

} // namespace lw
