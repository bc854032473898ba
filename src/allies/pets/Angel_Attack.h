#pragma once
// The angel's attack: at `eventAttack` a pooled ball of `weaponSource` (a
// DamagerBall) at `posAttack` takes a new record of the pet's damage and is
// fired at the target. It does not attack while its revival skill plays.

#include "allies/pets/Pet_Attack.h"

#include <string>

namespace lw {

class Angel_Action;

class Angel_Attack final : public Pet_Attack {
public:
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Angel_Action> angel_Action;

    bool canAttack() const override;
    void Awake() override;

    static void Reflect(Fields<Angel_Attack>& f) {
        ReflectBase(f);
        f.Field("weaponSource", &Angel_Attack::weaponSource).Field("posAttack", &Angel_Attack::posAttack);
    }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
