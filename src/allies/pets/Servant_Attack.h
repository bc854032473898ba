#pragma once
// The servant's attack: at `eventAttack` it fires 4 pooled bullets of
// `weaponSource` from `posAttack` at the target, 0.1 s (game time) apart,
// each with a new record of the pet's damage and offset zero; bullets after
// a kill fly at the fallen target all the same. It does not attack while
// its gold animation plays.

#include "allies/pets/Pet_Attack.h"
#include "platform/Routine.h"

#include <string>

namespace lw {

class Servant_Action;

class Servant_Attack final : public Pet_Attack {
public:
    static constexpr int kBullets = 4;
    static constexpr float kBulletGap = 0.1f;

    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Servant_Action> servant_Action;

    bool canAttack() const override;
    void Awake() override;

    static void Reflect(Fields<Servant_Attack>& f) {
        ReflectBase(f);
        f.Field("weaponSource", &Servant_Attack::weaponSource).Field("posAttack", &Servant_Attack::posAttack);
    }

protected:
    void Hit(GameObject* target) override;

private:
    Routine IEShoot(ObjectHandle target);
};

} // namespace lw
