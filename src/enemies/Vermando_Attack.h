#pragma once
// The Vermando's magic ball: one of stateAttacks at random on track 1; any
// event of it, while the attack has a target, fires a pooled ball of
// weaponSource (a template name) from posAttack (the enemy itself when
// unset) at the target with the enemy's damage, and plays
// "vermando_attack". It holds its attack while it buffs.

#include "enemies/Enemy_MeleeAttack.h"

namespace lw {

class Vermando_Buff;

class Vermando_Attack final : public Enemy_MeleeAttack {
public:
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Vermando_Buff> buff;

    bool canAttack() const override;
    void Hit() override;
    void Awake() override;

    static void Reflect(Fields<Vermando_Attack>& f) {
        ReflectMelee(f);
        f.Field("weaponSource", &Vermando_Attack::weaponSource).Field("posAttack", &Vermando_Attack::posAttack);
    }

protected:
    bool IsBlowEvent(const SkeletonEvent&) const override { return true; }
};

} // namespace lw
