#pragma once
// A boss's skull: thrown on an arc that follows the target (ThrownBall),
// its burst (explosive) at the skull's own depth.

#include "towers/projectiles/ThrownBall.h"

namespace lw {

class SkullPinett final : public ThrownBall {
public:
    std::string explosive;

    static void Reflect(Fields<SkullPinett>& f) {
        ReflectBase(f);
        f.Field("explosive", &SkullPinett::explosive);
    }

protected:
    const std::string& burst() const override { return explosive; }
    float burstDepth() const override { return 0; }
};

} // namespace lw
