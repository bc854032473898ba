#pragma once
// The bunny's attack: a direct hit at `eventAttack`.

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Bunny_Attack final : public Pet_Attack {
public:
    static void Reflect(Fields<Bunny_Attack>& f) { ReflectBase(f); }
};

} // namespace lw
