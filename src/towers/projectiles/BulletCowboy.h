#pragma once
// The cowboy hero's bullet: a homing shot that ricochets to the next enemy
// while it has ricochets left, or a straight point shot that hits the first
// enemy it touches.
//
// - Fire(target): homing (its TargetMove) on the target's Body centre (the
//   target without one) plus an offset of ±0.5 in x and ±0.2 in y (game
//   random); on arrival the target takes TakeDamage(taker or the bullet,
//   damager), without stun, then the ricochet step. No target (null or
//   destroyed) bursts it at once.
// - Fire(point): a straight flight (its PointerMove) to the point that hits
//   by contact (useCollision); reaching the point bursts it.
// - Contact: while useCollision, the first trigger contact with an object
//   on LayerOpponent that AcceptTarget takes takes the hit, the stun when
//   stunData is enabled, the flight stops and the ricochet step follows;
//   every other contact is ignored, and there is no second contact (a
//   ricochet flies homing).
// - Ricochet step after a hit on H: with spread above 0, spread - 1 and the
//   first valid target within Range of the bullet (FindTargets on
//   LayerOpponent, TypeTargets) other than H gets Fire(it); none other sets
//   spread to 0 and bursts. With spread 0 it bursts.
// - DestroyBullet (the burst): the pooled collisionEffect at the bullet with
//   z - 0.1; the bullet goes off.
// Arming: taker, damager, spread, Range, TypeTargets, layerOpponent and
// stunData, set by the hero for each shot.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"
#include "shell/TargetMove.h"
#include "towers/projectiles/StunData.h"

#include <string>
#include <vector>

namespace lw {

class BulletCowboy final : public Base_FindTarget, public ITaker {
public:
    static constexpr float kOffsetX = 0.5f;
    static constexpr float kOffsetY = 0.2f;

    // Template name of the burst.
    std::string collisionEffect;
    Damager damager;
    int spread = 0;
    float Range = 0;
    std::vector<MovementType> TypeTargets;
    StunData stunData;
    Handle<TargetMove> targetMove;
    Handle<PointerMove> pointerMove;
    bool useCollision = false;

    void Fire(GameObject* target);
    void Fire(Vector3 point);
    void DestroyBullet();

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    float range() const override { return Range; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void OnTriggerEnter2D(Collider2D* other) override;
    void Awake() override;

    static void Reflect(Fields<BulletCowboy>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("collisionEffect", &BulletCowboy::collisionEffect)
            .Field("targetMove", &BulletCowboy::targetMove)
            .Field("pointerMove", &BulletCowboy::pointerMove);
    }

private:
    void OnArrived();
    void Ricochet(GameObject* hit);
    Component* credited() { return m_taker ? m_taker.Get() : this; }

    Handle<Component> m_taker;
    ObjectHandle m_target;
};

} // namespace lw
