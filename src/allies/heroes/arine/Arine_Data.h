#pragma once
// Arine's stats: the hero's, with her third intrinsic shortening her
// revival.
//
// Contract
// - KitInit (every spawn, after the level, VIP and equipment steps): while
//   intrinsic 3 is unlocked, currentData.timeReborn *= xTimeReborn, so the
//   HUD's countdown after her fall reads the shortened time.

#include "allies/heroes/Hero_Data.h"
#include "platform/Templates.h"

namespace lw {

class Arine_Data final : public Hero_Data {
public:
    void KitInit() override;

    static void Reflect(Fields<Arine_Data>& f) { ReflectBase(f); }
};

} // namespace lw
