#pragma once
// The king crab's shell: a hit whose taker is not an arrow (a hit without a
// taker included) counts for 30% of its damage; an arrow hits in full. The
// crab scales its own copy of the hit, never the shooter's record, so the
// other victims of a splash take the whole damage.

#include "battle/core/Base_Healthy.h"

namespace lw {

class KingCrab_Healthy final : public Base_Healthy {
public:
    static constexpr float kArmour = 0.3f;

    void TakeDamage(Component* taker, const Damager& damager) override;

    static void Reflect(Fields<KingCrab_Healthy>& f) { ReflectBase(f); }
};

} // namespace lw
