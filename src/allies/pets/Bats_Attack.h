#pragma once
// The bats' attack: a direct hit at `eventAttack`; their quick animation plays
// at speed max(1, 0.2 / timeAttack).

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Bats_Attack final : public Pet_Attack {
public:
    float attackSpeedFactor() const override { return 0.2f; }

    static void Reflect(Fields<Bats_Attack>& f) { ReflectBase(f); }
};

} // namespace lw
