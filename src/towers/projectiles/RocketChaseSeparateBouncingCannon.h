#pragma once
// The chasing rocket of the turret's last branch-1 node: where it bursts it
// scatters three bouncing bombs.
//
// OnCollision: everything of the chasing rocket's burst; then, from the
// rocket's position with z equal to y (c), three pooled bombs
// (cannonBouncingSource) at 0, 120 and 240 degrees, each armed with the
// rocket's TypeTargets, layerOpponent and its own copy of the rocket's
// damager, thrown to c + (0.5 cos a, 0.35 sin a, 0.35 sin a) with `bounce`.
// Arming as RocketChase, plus `bounce` (the bombs bounce once more).

#include "towers/projectiles/RocketChase.h"

#include <string>

namespace lw {

class RocketChaseSeparateBouncingCannon final : public RocketChase {
public:
    static constexpr int kBombs = 3;

    std::string cannonBouncingSource;
    bool bounce = false;

    void OnCollision() override;

    static void Reflect(Fields<RocketChaseSeparateBouncingCannon>& f) {
        RocketChase::ReflectBase(f);
        f.Field("cannonBouncingSource", &RocketChaseSeparateBouncingCannon::cannonBouncingSource)
            .Field("bounce", &RocketChaseSeparateBouncingCannon::bounce);
    }
};

} // namespace lw
