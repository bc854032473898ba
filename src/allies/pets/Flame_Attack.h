#pragma once
// The flame's attack: no direct hit; at `eventAttack` the target burns
// ("dragon_flame", restarting a running one) with the pet's damage for 5 s.

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Flame_Attack final : public Pet_Attack {
public:
    static constexpr const char* kBurnId = "dragon_flame";
    static constexpr float kTimeBurn = 5;

    static void Reflect(Fields<Flame_Attack>& f) { ReflectBase(f); }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
