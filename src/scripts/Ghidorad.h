#pragma once
// The tutorial dragon of the first map: a set piece without hit points whose
// every action a stage script starts. It walks in and out, flies down and
// up, breathes fire through its two zones, smashes the ground so that
// everything around it burns, slows the game down, reacts to hits and
// remembers being struck by Andor's active skill.
//
// Contract
// - Clips play on the skeleton's BaseAnimate among its children, track 0
//   unless said otherwise; "once" is not looping and a clip's wait is its
//   length. Every wait is in scaled game time.
// - RunBack() / Hide(): plays stateRunBack looping and walks backwards to
//   posApear / posHide; on arrival plays stateIdle looping.
// - BlowFire(): stateBlowFire once on track 1 over track 0 (ForceAnimation).
// - The routines (each with a starter without "IE" that starts it on the
//   dragon and returns its handle):
//   IEApear: stands at posApear; flyDown, idle, smash, then idle and 3 s.
//   IESmash: smash, then idle and 3 s.
//   IEBlowFireFirst: flyDown, 0.2 s, stands at posApear, the rest of the
//     fly-down; arouse, idle, blowFire, idle, smashLeft, idle, flyUp.
//   IEBlowFireSlowMotion: blowFireDown once, 1 s, then the battle's
//     TimeScaleMultiply falls from 1 by each frame's scaled time while above
//     kSlowMotionEnd, and is exactly 1 again at the end.
//   IEHit: hit once, then idle looping. IEEscape: arouse, then flyUp.
// - Both zones are off from Start. Hooks (subscribed at Start): any clip start switches both zones off,
//   and flyUp or runBack makes the dragon invisible; a completed hit puts
//   on skin2Head, a completed flyDown makes it visible. Events: in
//   blowFire, eventAttack switches `burn` on with one random object of
//   burnSpreadObjs (which stays lit) and eventEndAttack switches it off; in
//   blowFireDown the same with `burnDown`; eventSmash in smash shakes the
//   camera 1 s, lights fireObj and burns the targets, in smashLeft shakes
//   and burns.
// - Burning the targets: every target the finder returns (layerOpponent
//   within kRange plus half the target's box, any movement kind) gets
//   IBurn::Burn("ghidorad", kSmashDamage / kBurnTime, kBurnTime): five hits
//   of 2600, one a second from at once; a new smash restarts the burn.
// - TakeDamage: a hit from Andor's active skill (or a kind derived from
//   it) sets `hit` for good. While track 0 plays stateIdle any hit plays
//   stateTakeDamage on track 1 and shows a pooled hitSource at the body's
//   centre, z - 0.1; otherwise nothing shows. The damage itself is ignored.
// - IsVisible() is `visible`: false from creation, so it is targeted only
//   between a completed fly-down and the next fly-up or run-back.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IVisible.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/GhidoradBurn.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class BaseAnimate;
class Body;
class Ghidorad_Motor;
class TrackEntry;
struct SkeletonEvent;

class Ghidorad final : public Base_FindTarget, public IDamageable, public IVisible {
public:
    static constexpr float kRange = 7;
    static constexpr float kSmashDamage = 13000;
    static constexpr float kBurnTime = 5;
    static constexpr const char* kBurnID = "ghidorad";
    static constexpr float kShakeTime = 1;
    static constexpr float kSlowMotionEnd = 0.1f;
    static constexpr float kHitDepth = 0.1f;

    std::string stateBlowFire = "blowFire";
    std::string stateBlowFireDown = "blowFireDown";
    std::string stateHit = "hit";
    std::string stateIdle = "idle";
    std::string stateRunBack = "runBack";
    std::string stateFlyUp = "flyUp";
    std::string stateFlyDown = "flyDown";
    std::string stateSmashLeft = "smashLeft";
    std::string stateSmash = "smash";
    std::string stateArouse = "arouse";
    std::string stateTakeDamage = "takeDamage";
    std::string eventAttack = "attack";
    std::string eventEndAttack = "endAttack";
    std::string eventSmash = "smash";
    std::string skin2Head = "head2";

    ObjectHandle posHide;
    ObjectHandle posApear;
    Handle<GhidoradBurn> burn;
    Handle<GhidoradBurn> burnDown;
    std::vector<ObjectHandle> burnSpreadObjs;
    ObjectHandle fireObj;
    // An inactive object of the dragon's template, copied through the pool.
    ObjectHandle hitSource;

    bool hit = false;
    bool visible = false;

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    Damager damager() const { return Damager(kSmashDamage); }

    void RunBack();
    void Hide();
    void BlowFire();
    RoutineHandle Apear();
    RoutineHandle Smash();
    RoutineHandle BlowFireFirst();
    RoutineHandle BlowFireSlowMotion();
    RoutineHandle Hit();
    RoutineHandle Escape();
    Routine IEApear();
    Routine IESmash();
    Routine IEBlowFireFirst();
    Routine IEBlowFireSlowMotion();
    Routine IEHit();
    Routine IEEscape();

    void TakeDamage(Component* taker, const Damager& damager) override;
    bool IsVisible() const override { return visible; }

    BaseAnimate* animate() const { return m_animate.Get(); }
    Ghidorad_Motor* motor() const { return m_motor.Get(); }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Ghidorad>& f) {
        ReflectBase(f);
        f.Field("stateBlowFire", &Ghidorad::stateBlowFire)
            .Field("stateBlowFireDown", &Ghidorad::stateBlowFireDown)
            .Field("stateHit", &Ghidorad::stateHit)
            .Field("stateIdle", &Ghidorad::stateIdle)
            .Field("stateRunBack", &Ghidorad::stateRunBack)
            .Field("stateFlyUp", &Ghidorad::stateFlyUp)
            .Field("stateFlyDown", &Ghidorad::stateFlyDown)
            .Field("stateSmashLeft", &Ghidorad::stateSmashLeft)
            .Field("stateSmash", &Ghidorad::stateSmash)
            .Field("stateArouse", &Ghidorad::stateArouse)
            .Field("stateTakeDamage", &Ghidorad::stateTakeDamage)
            .Field("eventAttack", &Ghidorad::eventAttack)
            .Field("eventEndAttack", &Ghidorad::eventEndAttack)
            .Field("eventSmash", &Ghidorad::eventSmash)
            .Field("skin2Head", &Ghidorad::skin2Head)
            .Field("posHide", &Ghidorad::posHide)
            .Field("posApear", &Ghidorad::posApear)
            .Field("burn", &Ghidorad::burn)
            .Field("burnDown", &Ghidorad::burnDown)
            .Field("burnSpreadObjs", &Ghidorad::burnSpreadObjs)
            .Field("fireObj", &Ghidorad::fireObj)
            .Field("hitSource", &Ghidorad::hitSource);
    }

private:
    // Plays a clip on track 0; its length (0 when it is missing).
    float Play(const std::string& clip, bool loop);
    void WalkBackTo(ObjectHandle marker);
    void StandAt(ObjectHandle marker);
    void OnClipStart(TrackEntry& entry);
    void OnClipComplete(TrackEntry& entry);
    void OnClipEvent(TrackEntry& entry, const SkeletonEvent& event);
    void BurnTargets();
    void ZonesOff();

    Handle<BaseAnimate> m_animate;
    Handle<Ghidorad_Motor> m_motor;
    Handle<Body> m_body;
    bool m_subscribed = false;
};

} // namespace lw
