#pragma once
// The cowboy's dog: a direct hit at `eventAttack`, then "dog_attack1" or
// "dog_attack2".

#include "allies/pets/PetSound_Attack.h"

namespace lw {

class PetCowboy_Attack final : public PetSound_Attack {
public:
    static void Reflect(Fields<PetCowboy_Attack>& f) { ReflectBase(f); }

protected:
    std::span<const char* const> hitSounds() const override;
};

} // namespace lw
