#pragma once
// The hero's skill arrow: it starts one unit out toward its aim with a
// launch flash, then flies straight at `speed`, either homing on a target
// (toward where it is each frame) and hitting it, or to a point, hitting
// nothing. The flight is stepped in Update (StraightFlight): a volley
// starts no routine and, once its pool is warm, allocates nothing.
//
// - InitTo(point): moves the arrow one unit from where it is toward the
//   point (onto the point when it is at most one unit away), shows a pooled
//   effectFire there turned with its +x toward the point, and turns the
//   arrow's +x toward the point.
// - Fire(target): aims at the target's Body centre (the target without
//   one), InitTo that position, homes on it (on the aim also while it is
//   switched off; on its last place once it is destroyed); on arrival
//   TakeDamage(taker or the arrow, damager) on the target, onDamaged(target)
//   when set (it is kept for later shots), then DestroyArrow(). A missing
//   target switches the arrow off.
// - Fire(point): InitTo(point) and straight to the point, then
//   DestroyArrow(); no damage.
// - DestroyArrow(): a pooled effectCollision at the arrow (z - 0.1), and the
//   arrow switches off.
// The shooter sets damager, onDamaged and taker for each shot.

#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "towers/projectiles/StraightFlight.h"

#include <string>

namespace lw {

class ArrowFariosArcherSkill final : public Component, public ITaker {
public:
    // Template names of the launch flash and the end effect; empty for none.
    std::string effectFire;
    std::string effectCollision;
    float speed = 1;
    Damager damager;
    Damager::Callback onDamaged;

    void Fire(GameObject* target);
    void Fire(Vector3 point);
    void InitTo(Vector3 point);
    void DestroyArrow();

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    bool flying() const { return m_flight.flying; }

    void Update() override;
    void OnDisable() override { m_flight.flying = false; }

    static void Reflect(Fields<ArrowFariosArcherSkill>& f) {
        f.Field("effectFire", &ArrowFariosArcherSkill::effectFire)
            .Field("effectCollision", &ArrowFariosArcherSkill::effectCollision)
            .Field("speed", &ArrowFariosArcherSkill::speed);
    }

private:
    void Launch(Vector3 goal);
    void StepFlight();
    void OnTargetReached();

    Handle<Component> m_taker;
    ObjectHandle m_target;
    // What a homing flight follows (the target's aim); none for a point.
    ObjectHandle m_aim;
    bool m_homing = false;
    Vector3 m_goal{};
    StraightFlight m_flight;
};

} // namespace lw
