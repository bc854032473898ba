#pragma once
// The roots' lash: a unit attack member with its one `stateAttack` and no
// sound; roots stand where they grew (no motor), so they hit only what
// comes within their reach.

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Roots_Attack final : public Unit_Attack {
public:
    std::string stateAttack;

    static void Reflect(Fields<Roots_Attack>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateAttack", &Roots_Attack::stateAttack).Field("eventAttack", &Roots_Attack::eventAttack);
    }

protected:
    const std::string* AttackState() override { return &stateAttack; }
};

} // namespace lw
