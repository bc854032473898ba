#pragma once
// A raised skeleton's blade: a unit attack member with one of "sword1..3".

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

namespace lw {

class SkeletonSoldier_Attack final : public Unit_Attack {
public:
    static void Reflect(Fields<SkeletonSoldier_Attack>& f) { ReflectUnit(f); }

protected:
    void PlayHitSound() override;
};

} // namespace lw
