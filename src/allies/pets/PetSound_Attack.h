#pragma once
// The hero companions' attacks: a direct hit, then one of the kind's hit
// sounds ("dog_attack1".."dog_attack2" for the cowboy's dog at
// `eventAttack`, "raven_attack1".."raven_attack3" for the stickmen's raven
// at any event of its attack animation), drawn from the cosmetic source.

#include "allies/pets/Pet_Attack.h"

#include <span>

namespace lw {

class PetSound_Attack : public Pet_Attack {
protected:
    virtual std::span<const char* const> hitSounds() const = 0;
    void Hit(GameObject* target) override;
};

class PetCowboy_Attack final : public PetSound_Attack {
public:
    static void Reflect(Fields<PetCowboy_Attack>& f) { ReflectBase(f); }

protected:
    std::span<const char* const> hitSounds() const override;
};

class PetStickmen_Attack final : public PetSound_Attack {
public:
    bool hitsOnAnyEvent() const override { return true; }

    static void Reflect(Fields<PetStickmen_Attack>& f) { ReflectBase(f); }

protected:
    std::span<const char* const> hitSounds() const override;
};

} // namespace lw
