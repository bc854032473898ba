#pragma once
// A pet's ball: it homes (its TargetMove) on one target and hits it, or
// bursts harmlessly when it has not arrived within 3 s.
//
// Fire(target): no target (null or destroyed) switches it off; else it
// flies to the target's Body centre (the target without one), gives itself
// 3 s of game time and plays "wizard_ball". On arrival the target takes
// TakeDamage(the ball, damager), then DestroyBall.
// DestroyBall: the time-out cancelled, the flight stopped, the pooled
// explosive (when set) at the ball's position; the ball is hidden
// (z - 1000) and off 2 s later.
// Arming: damager, set by the shooter for each shot.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/TargetMove.h"

#include <string>

namespace lw {

class DamagerBall final : public Component {
public:
    static constexpr float kTimeOut = 3;

    // Template name of the burst; empty for none.
    std::string explosive;
    Damager damager;
    Handle<TargetMove> targetMove;

    void Fire(GameObject* target);
    void DestroyBall();

    void Awake() override;

    static void Reflect(Fields<DamagerBall>& f) {
        f.Field("explosive", &DamagerBall::explosive).Field("targetMove", &DamagerBall::targetMove);
    }

private:
    void OnArrived();

    ObjectHandle m_target;
    uint32_t m_timeOut = 0;
};

} // namespace lw
