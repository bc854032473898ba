#pragma once
// The turret's chasing rocket: a homing flight (its ChaseMove) at a target
// anywhere on the field, bursting within 0.5 of the target's feet.
//
// Arming: damager, layerOpponent, TypeTargets and findNewTarget for every
// launch (efxSource is the template's).
// Fire(target)
// - The area hit is centred on the target's own transform (transCheck),
//   wherever the rocket is; the rocket heads for the target's Body centre
//   (the target itself without one) and plays "rocket".
// - The target counts as visible for the flight when none of its IVisible
//   reports it hidden at launch. While it is visible and alive (or has no
//   IHealthy) the rocket chases it; in a frame where that fails it asks
//   findNewTarget for a new one and fires again at it (or at none), so it
//   turns to the shooter's best target at that moment.
// - Fire(none): the rocket flies on (a fresh launch straight ahead, a lost
//   chase to the lost target's last position), silently, and bursts without
//   damage where it arrives.
// - Whatever the retargets, the flight times out 5 s after the first
//   launch; a time-out always bursts the rocket (DestroyRocket).
// OnCollision (virtual, on arrival at a chased target): every target within
// 0.5 of transCheck takes TakeDamage(rocket, damager); onDamageTarget(first
// victim), when set, then cleared; DestroyRocket.
// DestroyRocket: the pooled burst at the rocket with z lowered by 0.1; the
// rocket moves 1000 back in z and switches off 2 s later.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ChaseMove.h"

#include <functional>
#include <string>
#include <vector>

namespace lw {

class IVisible;

class RocketChase : public Base_FindTarget {
public:
    static constexpr float kRange = 0.5f;

    std::string efxSource;
    std::vector<MovementType> TypeTargets;
    // The shooter's way to a new target when the rocket's own is lost; the
    // capture must stay small (a handle), so that arming allocates nothing.
    std::function<GameObject*()> findNewTarget;
    Damager damager;
    // Called with the first victim of the area hit, then cleared.
    Damager::Callback onDamageTarget;
    Handle<ChaseMove> chaseMove;
    ObjectHandle transCheck;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Fire(GameObject* target);
    virtual void OnCollision();
    void DestroyRocket();

    void Awake() override;

    static void Reflect(Fields<RocketChase>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("efxSource", &T::efxSource).Field("TypeTargets", &T::TypeTargets).Field("chaseMove", &T::chaseMove);
    }

protected:
    // The area hit and the burst of OnCollision.
    void Burst();

private:
    void Retarget();
    bool Chasing() const;

    ObjectHandle m_target;
    bool m_visible = true;
    std::vector<IVisible*> m_visibles;
};

} // namespace lw
