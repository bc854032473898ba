#pragma once
// The rolling snowball of the ice tower's branch form and of a pet: it
// starts 5 units ahead of its target on the target's road and rolls back
// along it, hurting what it touches, until an obstacle or its life ends it.
//
// SetTarget(target)
// - Without a PathMovement on the target (or on the ball) it breaks at once
//   where it is (DestroyBall).
// - Else, with d the target's distance walked: the ball is placed on the
//   road at d + 5 (the road's end when that lies beyond it) and rolls from
//   there at -speed, back toward the road's start and on past it along the
//   line of the first segment; it breaks by itself after timeLife seconds of
//   game time. Launched less than 5 before the road's end it starts on the
//   end and stays there.
// - It faces its way: turned 0 about y when its next point lies to its
//   right, 180 (mirrored) otherwise.
// Contact: every trigger contact that begins with an object on layerTarget
// that has IDamageable gives it TakeDamage(the ball, damager); then, on any
// layer, an object that carries a NavMeshObstacle breaks the ball.
// DestroyBall: the timed break cancelled, a pooled explosive at the ball's
// position with z + 1, the mover stopped, the ball off.
// Arming: layerTarget, timeLife and damager, set by the thrower for each
// ball (explosive and speed are the template's); the ISnowBall form sets
// the three and then its target, for throwers outside the towers.

#include "battle/core/Damager.h"
#include "battle/map/PathMovement.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/projectiles/ISnowBall.h"

#include <cstdint>
#include <string>

namespace lw {

class SnowBall final : public Component, public ISnowBall {
public:
    static constexpr float kAhead = 5;

    std::string explosive;
    uint32_t layerTarget = 0;
    float speed = 2;
    float timeLife = 4;
    Damager damager;
    Handle<PathMovement> pathMovement;

    void SetTarget(GameObject* target);
    void SetTarget(GameObject* target, uint32_t layer, float life, const Damager& hit) override;
    void DestroyBall();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<SnowBall>& f) {
        f.Field("explosive", &SnowBall::explosive)
            .Field("layerTarget", &SnowBall::layerTarget)
            .Field("speed", &SnowBall::speed)
            .Field("timeLife", &SnowBall::timeLife)
            .Field("pathMovement", &SnowBall::pathMovement);
    }

private:
    void OnStep(Vector3 next);

    uint32_t m_timer = 0;
    bool m_subscribed = false;
};

} // namespace lw
