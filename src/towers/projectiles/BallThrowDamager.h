#pragma once
// The enemies' far-attack ball: thrown on an arc that follows the target
// (ThrownBall), its burst (explosiveSource) drawn in front, z - 0.1.

#include "towers/projectiles/ThrownBall.h"

namespace lw {

class BallThrowDamager final : public ThrownBall {
public:
    std::string explosiveSource;

    static void Reflect(Fields<BallThrowDamager>& f) {
        ReflectBase(f);
        f.Field("explosiveSource", &BallThrowDamager::explosiveSource);
    }

protected:
    const std::string& burst() const override { return explosiveSource; }
    float burstDepth() const override { return -0.1f; }
};

} // namespace lw
