#pragma once
// The base of the MachineOctopus's tentacles: each is a unit of its own
// that waits under the water and rises, at once or 2 s after the part it
// depends on dies, then attacks when the body picks it.
//
// Contract
// - IsVisible: no dependency, or it is dead. A hidden tentacle is skipped
//   by every finder and loses no hp (IVisible).
// - CanAction: visible and alive (its tracks are not asked).
// - Init (the body's spawn fan-out): with hideAction the roaming routine
//   (IEIdleHide) starts; otherwise stateHideIdle loops on track 0.
// - Start: with a dependency, its knock-down calls Appear kRiseDelay s
//   later; without one Appear runs at once. Then the tentacle's own
//   knock-down and the skeleton's events are subscribed.
// - Appear: the tentacle's routines stop (the roaming ends), soundWater and
//   waveObj (the splash), stateAppear once on track 0 and stateIdle looping
//   after it.
// - IEIdleHide, endless: stateHideIdle once, its length plus a random 5 to
//   10 s, then a jump to a random point with x in [3.5, 7], y in [-3, 3]
//   (z = y).
// - Knock-down: stateDie once on track 3, tracks 0 to 2 cleared, the body's
//   hit sound, "boss_part_died". The event eventDie splashes (soundWater,
//   waveObj).
// - Attack() starts the attack and returns at once; it lands on the
//   animation's events (OnAttackEvent).
// Frame loop only.

#include "battle/core/Base_Healthy.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/IVisible.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

class MachineOctopus;
class TrackEntry;
struct SkeletonEvent;

class MachineOctopusElement : public Component, public IVisible, public IObjectInit {
public:
    static constexpr float kRiseDelay = 2;

    std::string stateHideIdle;
    std::string stateAppear;
    std::string stateIdle;
    std::string stateDie;
    std::string eventDie;
    Handle<Base_Healthy> dependency;
    bool hideAction = false;
    ObjectHandle waveObj;
    std::string soundWater;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> healthy;
    Handle<MachineOctopus> octopus;

    bool IsVisible() const override;
    void Init() override;
    virtual bool CanAction();
    virtual void Attack() = 0;
    void Appear();
    bool risen() const { return m_risen; }

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("stateHideIdle", &T::stateHideIdle)
            .Field("stateAppear", &T::stateAppear)
            .Field("stateIdle", &T::stateIdle)
            .Field("stateDie", &T::stateDie)
            .Field("eventDie", &T::eventDie)
            .Field("dependency", &T::dependency)
            .Field("hideAction", &T::hideAction)
            .Field("waveObj", &T::waveObj)
            .Field("soundWater", &T::soundWater);
    }

protected:
    // An event of the tentacle's skeleton after the base's splash.
    virtual void OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) = 0;
    bool IsAlive() const;
    // Forces `state` on track 1 at speed 1.
    void ForceAttack(const std::string& state);

private:
    Routine IEIdleHide();
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    void OnKnockDown();
    void Splash();
    bool m_subscribed = false;
    bool m_risen = false;
};

} // namespace lw
