#pragma once
// The ice tower's ball: a wavy flight to the target (WaveBall), which is
// frozen for timeFreeze s (IFreeze) before it takes TakeDamage(the ball,
// damager); the ball goes off 2 s after arriving.
// Arming: damager and timeFreeze, set by the tower for each shot.

#include "towers/projectiles/WaveBall.h"

namespace lw {

class BallIceTower final : public WaveBall {
public:
    static constexpr float kOffTime = 2;

    float timeFreeze = 0;

    static void Reflect(Fields<BallIceTower>& f) { ReflectBase(f); }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
