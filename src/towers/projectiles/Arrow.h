#pragma once
// The arrow: one shot on a ballistic arc (its ParabolMove) at one target,
// fired by the archer towers' soldiers, enemy archers and heroes.
//
// Arming. The pooled arrow keeps every field of its last shot: a shooter
// sets damager, onDamaged, taker and stunData for each shot it fires
// (followTarget and effectSource are the template's).
//
// Fire(target)
// - No target (null or destroyed): the arrow switches itself off and does
//   nothing else (no sound).
// - Shows the normal look; aims at the target's Body centre (the target
//   itself without one); with followTarget flies the arc that follows the
//   aim object and lands on it, else to where the aim was at launch; the
//   arrow's +x follows the arc; plays "arrow".
// Arrival
// - Without followTarget the target is missed when the arrow lands farther
//   (x, y and z) than half the width of the target's box collider from the
//   aim object's position now (a target without a box is missed by any
//   distance above 0).
// - A target not missed, still there and alive by its IHealthy takes
//   TakeDamage(taker or the arrow, damager), then the stun when enabled,
//   then onDamaged(target) once (it is cleared), then the hit effect under
//   the aim object at (0, 0, -0.1); the arrow switches off at once.
// - Otherwise (missed, gone, dead) it shows its broken look and switches off
//   2 s later; onDamaged is not called.
// Frame loop only; a shot allocates nothing once its pools are warm.

#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"
#include "towers/projectiles/StunData.h"

#include <string>

namespace lw {

class Arrow final : public Component, public ITaker {
public:
    static constexpr float kBrokenTime = 2;

    ObjectHandle normalObj;
    ObjectHandle brokenObj;
    // Template name of the hit effect; empty for none.
    std::string effectSource;
    bool followTarget = true;
    Damager damager;
    StunData stunData;
    // Called with the victim after a hit, then cleared.
    Damager::Callback onDamaged;
    Handle<ParabolMove> parabolMove;

    void Fire(GameObject* target);
    // The broken look for true, the normal one for false.
    void Broken(bool value);

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    // The target of the shot in flight (null once it is gone).
    GameObject* target() const { return m_target.Get(); }

    // Finds parabolMove on the same object when the template leaves it unset.
    void Awake() override;

    static void Reflect(Fields<Arrow>& f) {
        f.Field("normalObj", &Arrow::normalObj)
            .Field("brokenObj", &Arrow::brokenObj)
            .Field("effectSource", &Arrow::effectSource)
            .Field("followTarget", &Arrow::followTarget)
            .Field("parabolMove", &Arrow::parabolMove);
    }

private:
    void OnNext(Vector3 point);
    void OnArrived();

    Handle<Component> m_taker;
    ObjectHandle m_target;
    ObjectHandle m_aim;
};

} // namespace lw
