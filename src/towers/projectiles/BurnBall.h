#pragma once
// A boss's burning ball: it rolls along a curve and drops a burning node
// every unit it travels, and bursts on the first object it reaches.
//
// Fire(head, point): the curve is the quadratic Bézier through its own
// position, `head` and `point`, sampled every 0.01; the ball starts on its
// first point (the first node's reference) and rolls along it at `speed`
// (read every frame), ending with DestroyBall at the curve's end.
// - Each step more than 1 unit (3D) from where the last node fell drops a
//   pooled node of burnNodeSource there, armed with damagerBurn and
//   layerTarget; so the first node falls once the ball has moved more than
//   1 unit.
// - While a trigger contact lasts with an object on layerTarget lying within
//   0.2 of the ball (x and y), that object takes TakeDamage(the ball,
//   damager) and the ball bursts (DestroyBall): one victim at most.
// - DestroyBall(): a pooled brokenEff where it is; the ball switches off.
// Arming: the boss sets damager, damagerBurn and layerTarget.

#include "battle/core/Damager.h"
#include "battle/map/PathMovement.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class BurnBall final : public Component {
public:
    static constexpr float kStep = 0.01f;
    static constexpr float kNodeSpacing = 1;
    static constexpr float kReach = 0.2f;

    std::string burnNodeSource;
    std::string brokenEff;
    float speed = 5;
    Damager damager;
    Damager damagerBurn;
    uint32_t layerTarget = 0;
    Handle<PathMovement> pathMovement;
    Vector3 currentPosition{};

    void Fire(Vector3 head, Vector3 point);
    void SpawnBurnNode();
    void DestroyBall();

    void Awake() override;
    void OnTriggerStay2D(Collider2D* other) override;

    static void Reflect(Fields<BurnBall>& f) {
        f.Field("burnNodeSource", &BurnBall::burnNodeSource)
            .Field("brokenEff", &BurnBall::brokenEff)
            .Field("speed", &BurnBall::speed)
            .Field("layerTarget", &BurnBall::layerTarget)
            .Field("pathMovement", &BurnBall::pathMovement);
    }

private:
    void OnStep(Vector3 next);
    std::vector<Vector3> m_curve;
    bool m_rolling = false;
};

} // namespace lw
