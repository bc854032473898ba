#pragma once
// The gobest's attack: at any event of its attack animation a pooled bullet
// of `weaponSource` at `posAttack` takes a new record of the pet's damage
// and is fired at the target (offset zero).

#include "allies/pets/Pet_Attack.h"

#include <string>

namespace lw {

class Gobest_Attack final : public Pet_Attack {
public:
    std::string weaponSource;
    ObjectHandle posAttack;

    bool hitsOnAnyEvent() const override { return true; }

    static void Reflect(Fields<Gobest_Attack>& f) {
        ReflectBase(f);
        f.Field("weaponSource", &Gobest_Attack::weaponSource).Field("posAttack", &Gobest_Attack::posAttack);
    }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
