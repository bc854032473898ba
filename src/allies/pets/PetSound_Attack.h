#pragma once
// The attack of the hero companions (the cowboy's dog, the stickmen's
// raven): a direct hit, then one of the kind's hit sounds, drawn from the
// cosmetic source.

#include "allies/pets/Pet_Attack.h"

#include <span>

namespace lw {

class PetSound_Attack : public Pet_Attack {
protected:
    virtual std::span<const char* const> hitSounds() const = 0;
    void Hit(GameObject* target) override;
};

} // namespace lw
