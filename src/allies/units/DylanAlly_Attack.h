#pragma once
// The story ally's sword: a unit attack member with one of "sword1..3" on each blow.

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

namespace lw {

class DylanAlly_Attack final : public Unit_Attack {
public:
    static void Reflect(Fields<DylanAlly_Attack>& f) { ReflectUnit(f); }

protected:
    void PlayHitSound() override;
};

} // namespace lw
