#pragma once
// An enemy's ball: a wavy flight to the target (WaveBall), which takes
// TakeDamage(the ball, damager); the ball goes off at once.
// Arming: damager, set by the shooter for each shot.

#include "towers/projectiles/WaveBall.h"

namespace lw {

class BallVermando final : public WaveBall {
public:
    static void Reflect(Fields<BallVermando>& f) { ReflectBase(f); }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
