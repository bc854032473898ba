#pragma once
// The frozen pet's attack: a direct hit at `eventAttack`, then the target
// freezes for timeFreeze seconds of the pet's FrozenData.

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Frozen_Attack final : public Pet_Attack {
public:
    static void Reflect(Fields<Frozen_Attack>& f) { ReflectBase(f); }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
