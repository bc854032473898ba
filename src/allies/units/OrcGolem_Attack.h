#pragma once
// The orc golem's fist: a unit attack member with one of "golem_attack1..3" and no extra.

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

namespace lw {

class OrcGolem_Attack final : public Unit_Attack {
public:
    static void Reflect(Fields<OrcGolem_Attack>& f) { ReflectUnit(f); }

protected:
    void PlayHitSound() override;
};

} // namespace lw
