#pragma once
// A monkey's blow: a unit attack member with one of "wukong_attack1..2".

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

namespace lw {

class Monkey_Attack final : public Unit_Attack {
public:
    static void Reflect(Fields<Monkey_Attack>& f) { ReflectUnit(f); }

protected:
    void PlayHitSound() override;
};

} // namespace lw
