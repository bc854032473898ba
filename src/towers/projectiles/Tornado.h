#pragma once
// The ice tower's tornado: it rolls back along its target's road and
// carries the enemies it meets back with it.
//
// SetTarget(target)
// - activate becomes true. Without a PathMovement on the target the tornado
//   ends at once (DestroyBall).
// - Else, with d the target's distance walked on its lane: the tornado is
//   put on that lane at distance d + 5 and rolls from there at −speed
//   (back towards the entry), for timeLife seconds of game time; then End.
//   Launched less than 5 before the lane's end it stands on the end (its
//   mover has arrived) and carries nobody further (speed 0).
// - It faces its way: mirrored when its next point lies to its left.
// - A trigger contact that begins while activate is true, with an object on
//   layerTarget that has ITakeAway: TakeAway(0.5 × the tornado's current
//   speed, 1) (−1 for speed 2). It does no damage.
// - End(): activate false; DestroyBall 1 s later. DestroyBall(): the mover
//   stops, the tornado switches off and a pooled tornadoFadeOut is shown
//   where it was.
// Arming: the ice tower sets speed, timeLife and layerTarget.

#include "battle/map/PathMovement.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>

namespace lw {

class Tornado final : public Component {
public:
    static constexpr float kAhead = 5;
    static constexpr float kFadeTime = 1;

    std::string tornadoFadeOut;
    uint32_t layerTarget = 0;
    float speed = 2;
    float timeLife = 4;
    Handle<PathMovement> pathMovement;
    bool activate = false;

    void SetTarget(GameObject* target);
    void End();
    void DestroyBall();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<Tornado>& f) {
        f.Field("tornadoFadeOut", &Tornado::tornadoFadeOut)
            .Field("layerTarget", &Tornado::layerTarget)
            .Field("speed", &Tornado::speed)
            .Field("timeLife", &Tornado::timeLife)
            .Field("pathMovement", &Tornado::pathMovement);
    }

private:
    void OnStep(Vector3 next);
    uint32_t m_timer = 0;
    bool m_subscribed = false;
};

} // namespace lw
