#pragma once
// A skeleton soldier raised by a hero: it lives timeLife (20) s counted from
// Apear, its appearance included, then crumbles.
//
// Contract
// - Apear() (the spawner, after placing the pooled soldier): `stateApear`
//   once on track 2 and the life count starts. When that animation
//   completes the soldier is spawned (ObjectInit::Init: full hp, it fights);
//   without a skeleton or the animation it is spawned at once.
// - When the count runs out, Disapear(): only while the soldier is alive,
//   `stateDisapear` once on track 2, its target let go and its hp set to 0
//   without a knock-down (no death animation or death handling; it is no
//   target any more), and "ally_died" (expired). When that animation
//   completes, or at once without it, it is despawned.
// - A soldier killed in a fight dies by its Ally_Destroy; its count then
//   finds it dead and does nothing.
// - The despawn calls onDestroy once, if set, and clears it (the hero
//   counts its live soldiers with it).
// The routine belongs to this component.

#include "battle/core/IObjectDestroy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>
#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class ObjectInit;
class TrackEntry;

class SkeletonSoldier : public Component, public IObjectDestroy {
public:
    std::string stateApear;
    std::string stateDisapear;
    std::function<void()> onDestroy;
    float timeLife = 20;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> base_Healthy;
    Handle<ObjectInit> init;

    void Apear();
    void Disapear();
    void OnComplete(TrackEntry& entry);
    void OnDestroyObject() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<SkeletonSoldier>& f) {
        f.Field("stateApear", &SkeletonSoldier::stateApear)
            .Field("stateDisapear", &SkeletonSoldier::stateDisapear)
            .Field("timeLife", &SkeletonSoldier::timeLife);
    }

private:
    Routine IELife();
    void Spawn();
    void Despawn();

    bool m_appearing = false;
    bool m_crumbling = false;
};

} // namespace lw
