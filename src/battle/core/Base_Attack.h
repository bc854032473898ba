#pragma once
// The attack loop of every unit that attacks on its own (towers, enemies,
// heroes, pets, soldiers, summons, some boss parts): wait until the unit may
// attack, keep or choose a target, let the subclass perform one attack on
// it, wait out the reload, and again.
//
// The loop (IEAttack, started by Init while the object is active; every wait
// in scaled game time):
//  1. wait until the end of the frame;
//  2. wait until canAttack() holds (checked once per frame);
//  3. choose: a live preferred target (TargetManager) becomes the target;
//     a target that AcceptTarget accepts stays; with none, FindTarget(); a
//     target that is no longer valid is dropped, FindTarget() is tried, and
//     when that finds none IgnoreTarget() is called;
//  4. with a target: DiscoveredTarget(target) starts one attack, and the loop
//     waits until the subclass calls EndAttack() (at once when it did so
//     inside DiscoveredTarget); then `time` = 0 and, once per frame while
//     time < timeAttack(), time += the frame's scaled time. Back to 2;
//  5. without one: wait 0.2 s. Back to 2.
// So an attack of length L with reload T attacks a standing target every
// L + T (in whole frames); the reload stops while the game is paused.
//
// One attack is not a routine of its own, so that a battle frame allocates
// nothing: a subclass starts its attack in DiscoveredTarget (an animation
// whose event lands the hit, a pooled projectile, its own routine if it
// needs one) and calls EndAttack() exactly once when it is over; until then
// the loop waits. Init stops every routine of the component, an attack in
// progress included, and starts the loop afresh; `time` is kept, so a
// respawned unit attacks as soon as it finds a target.
//
// The target is held by handle: it reads null once its object is gone.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "data/BaseData.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

#include <vector>

namespace lw {

class AttackData;
class Base_Data;

class Base_Attack : public Base_FindTarget, public IObjectInit, public IObjectDestroy {
public:
    // The kinds of movement it can hit; empty for every kind.
    std::vector<MovementType> TypeTargets;
    Handle<Base_Data> base_Data;
    // The reload clock: scaled seconds since the last attack ended.
    float time = 0;

    // range, rangeExtent and timeAttack of the unit's AttackData (0 without one).
    float range() const override;
    // The attack component's own world position.
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override;
    float rangeExtent() const override;

    // Restarts the loop (only while the object is active).
    void Init() override;
    // ResetTarget().
    void OnDestroyObject() override;

    virtual float timeAttack() const;
    // A new hit record: the unit's damage, action none, no callback.
    virtual Damager damager() const;
    // True while the component's object is active.
    virtual bool canAttack() const;
    virtual GameObject* target() const;
    // Subclasses override the setter to register with the target; a
    // subclass that overrides one of the pair brings the other in with
    // `using Base_Attack::target;`.
    virtual void target(GameObject* value);
    void ResetTarget() { target(nullptr); }

    // Starts one attack on the target; the subclass calls EndAttack() when it is over.
    virtual void DiscoveredTarget(GameObject* target) = 0;
    // The target held at the decision became invalid and nothing else is found.
    virtual void IgnoreTarget() = 0;

    // The next pass of the loop does not wait for the reload.
    void ReloadImediate() { time = timeAttack(); }

    // True from DiscoveredTarget until EndAttack.
    bool attacking() const { return m_attacking; }
    // The attack started by DiscoveredTarget is over.
    void EndAttack() { m_attacking = false; }

    // The unit's attack stats, or null.
    AttackData* attackData() const;

    // Finds base_Data on the same object.
    void Awake() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("TypeTargets", &T::TypeTargets);
    }

private:
    Routine IEAttack();

    ObjectHandle m_target;
    bool m_attacking = false;
    KeptDataAs<AttackData> m_attackData;
};

} // namespace lw
