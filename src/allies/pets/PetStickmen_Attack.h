#pragma once
// The stickmen's raven: a direct hit at any event of its attack animation,
// then one of "raven_attack1" to "raven_attack3".

#include "allies/pets/PetSound_Attack.h"

namespace lw {

class PetStickmen_Attack final : public PetSound_Attack {
public:
    bool hitsOnAnyEvent() const override { return true; }

    static void Reflect(Fields<PetStickmen_Attack>& f) { ReflectBase(f); }

protected:
    std::span<const char* const> hitSounds() const override;
};

} // namespace lw
