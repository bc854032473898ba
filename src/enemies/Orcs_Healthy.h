#pragma once
// The orc's hide: a hit counts for 15% of its damage unless its taker is a
// cannon shell or a chasing rocket (or a kind of either), or the attack of a
// soldier or a hero (an attack whose unit carries a soldier's or a hero's
// data); a hit without a taker is reduced too. The orc scales its own copy
// of the hit, never the shooter's record.

#include "battle/core/Base_Healthy.h"

namespace lw {

class Orcs_Healthy final : public Base_Healthy {
public:
    static constexpr float kArmour = 0.14999998f;

    void TakeDamage(Component* taker, const Damager& damager) override;
    // Whether a hit by that taker counts in full.
    static bool FullDamage(const Component* taker);

    static void Reflect(Fields<Orcs_Healthy>& f) { ReflectBase(f); }
};

} // namespace lw
