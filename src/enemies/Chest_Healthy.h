#pragma once
// The armoured chests' health: a chest takes some hits at 30 % according to
// what dealt them, then handles the hit as every health component does.
// The cut is made on the chest's own copy of the hit: every other victim of
// the same splash or chain takes the attacker's full damage.
//
// - Chest_Healthy cuts the hits of physical shots: a taker that is a
//   Cannon, a RocketChase or an Arrow (or of a class built on one); any
//   other taker, or none, hits in full.
// - ChestAndZippy_Healthy is the other way round: arrows hit in full, every
//   other taker, and a hit without one, is cut.

#include "battle/core/Base_Healthy.h"

namespace lw {

class Chest_Healthy : public Base_Healthy {
public:
    static constexpr float kArmour = 0.3f;

    void TakeDamage(Component* taker, const Damager& damager) override;
    // True for the takers whose hits Chest_Healthy cuts.
    static bool IsPhysicalShot(const Component* taker);
    // True for an arrow (or a class built on one).
    static bool IsArrow(const Component* taker);

    static void Reflect(Fields<Chest_Healthy>& f) { ReflectBase(f); }
};

class ChestAndZippy_Healthy : public Base_Healthy {
public:
    void TakeDamage(Component* taker, const Damager& damager) override;

    static void Reflect(Fields<ChestAndZippy_Healthy>& f) { ReflectBase(f); }
};

} // namespace lw
