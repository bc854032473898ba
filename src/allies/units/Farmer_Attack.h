#pragma once
// The farmer's melee blow: a unit attack member with one of its own
// `sounds` (uniform) on each blow; an empty list plays nothing.

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Farmer_Attack final : public Unit_Attack {
public:
    std::vector<std::string> sounds;

    static void Reflect(Fields<Farmer_Attack>& f) {
        ReflectUnit(f);
        f.Field("sounds", &Farmer_Attack::sounds);
    }

protected:
    void PlayHitSound() override;
};

} // namespace lw
