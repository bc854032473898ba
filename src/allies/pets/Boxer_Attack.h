#pragma once
// The boxer's attack: a direct hit at `eventAttack`; its quick animation plays
// at speed max(1, 0.2 / timeAttack). Its blows never buff the master (that is
// its skill's).

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Boxer_Attack final : public Pet_Attack {
public:
    float attackSpeedFactor() const override { return 0.2f; }

    static void Reflect(Fields<Boxer_Attack>& f) { ReflectBase(f); }
};

} // namespace lw
