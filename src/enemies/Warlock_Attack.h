#pragma once
// The warlock's blow: the melee blow (one of stateAttacks at random, on the
// event eventAttack), which also heals the warlock by the attack's own
// damage, whatever the target took. It holds its attack while it heals.

#include "enemies/Enemy_MeleeAttack.h"

namespace lw {

class Warlock_HealthBuffs;

class Warlock_Attack final : public Enemy_MeleeAttack {
public:
    Handle<Warlock_HealthBuffs> healthBuffs;

    bool canAttack() const override;
    void Hit() override;
    void Awake() override;

    static void Reflect(Fields<Warlock_Attack>& f) { ReflectMelee(f); }
};

} // namespace lw
