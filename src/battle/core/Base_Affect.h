#pragma once
// A unit's status effects: slow, speed-up, rope, hit range, burn, bleed,
// freeze, pause, stun, shield, healing over time and electric shock, applied
// by other units through one interface per effect.
//
// Contract
// - Every apply call does nothing on a unit at hp <= 0. An effect refused by
//   its switch (canSlow, canSpeedUp, canHitRange, canBurn, canBleed, canRope,
//   canElectricShock) or by CanFreeze() / CanStun() shows the pooled
//   "Immunity" visual (at most one at a time) and changes nothing; a pause
//   refused by CanPause() is dropped without a visual. Shield and healing
//   have no test.
// - Counted effects (slow, speed-up, freeze, pause, rope, stun, shield):
//   each application adds 1 to the counter and takes it away `time` seconds
//   later, so overlapping applications keep the effect on until the latest
//   end. The first application shows the kind's one pooled visual as a child
//   of the unit; the last end releases it (detached, moved to z - 1000,
//   switched off 2 s later; the rope's vines are told Remove, the shield's
//   visual plays "fade", the shock's is switched off at once).
// - Electric shock: counted the same way; its value joins
//   electricShockValues for its time, and damage taken is
//   x (1 + electricShockValue() / 100), the strongest shock still running.
//   The list is emptied when the last shock ends.
// - Damage over time (burn, bleed, hit range): one Damager per application,
//   taken by the unit's own IDamageable (taker none) at once and then every
//   second while time is left: ceil(time) ticks. Burns and bleeds are kept
//   by id: the same id restarts with the new damage and time, different ids
//   add up. Healing over time heals the same way while CanHeal().
// - The skeleton's time scale is 0.5 while slowed, 0 while frozen, paused,
//   stunned, roped or shocked, else 1; the fill colour is (0, 1, 1, 1) while
//   frozen, else white.
// - CleanAffects ends everything at once and releases every visual; it runs
//   on knock-down and on despawn (OnDestroyObject), so a pooled unit starts
//   each life without effects. Switching the unit off without a despawn
//   forgets every effect too (its visuals go off with it).
// - All times are seconds of scaled game time. The effects are timed by the
//   component's own Update, not by routines or delayed calls, so applying
//   and ticking them allocates nothing once the unit has had each kind once.

#include "battle/core/IAffect.h"
#include "battle/core/IBleed.h"
#include "battle/core/IBurn.h"
#include "battle/core/IElectricShock.h"
#include "battle/core/IFreeze.h"
#include "battle/core/IHealing.h"
#include "battle/core/IHitRange.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/core/IPause.h"
#include "battle/core/IRope.h"
#include "battle/core/IShield.h"
#include "battle/core/ISlow.h"
#include "battle/core/ISpeedUp.h"
#include "battle/core/IStun.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Body;
class Base_Healthy;
class BoxCollider2D;
class IDamageable;
class IHeal;
class BaseAnimate;

class Base_Affect : public Component,
                    public IAffect,
                    public ISlow,
                    public ISpeedUp,
                    public IRope,
                    public IHitRange,
                    public IBurn,
                    public IBleed,
                    public IFreeze,
                    public IPause,
                    public IStun,
                    public IShield,
                    public IHealing,
                    public IElectricShock,
                    public IObjectDestroy {
public:
    ObjectHandle boxBurnObj;
    bool canSlow = true;
    bool canSpeedUp = true;
    bool canHitRange = true;
    bool canBurn = true;
    bool canBleed = true;
    bool canStun = true;
    bool canFreeze = true;
    bool canPause = true;
    bool canRope = true;
    bool canElectricShock = true;

    Handle<Body> base_Body;
    Handle<Base_Healthy> base_Healthy;
    Handle<Component> damageable;
    Handle<Component> heal;
    Handle<BoxCollider2D> box;
    Handle<BoxCollider2D> boxBurn;
    // The skeleton whose speed and tint follow the effects (the first on the
    // object or its children), or none.
    Handle<BaseAnimate> animate;

    int countSlow = 0;
    int countSpeedUp = 0;
    int countHitRange = 0;
    int countFreeze = 0;
    int countPause = 0;
    int countRope = 0;
    int countStun = 0;
    int countShield = 0;
    int countElectricShock = 0;
    int countHealing = 0;

    ObjectHandle effectSpeedUp;
    ObjectHandle effectBurn;
    ObjectHandle effectBleed;
    ObjectHandle effectFreeze;
    ObjectHandle effectRope;
    ObjectHandle effectStun;
    ObjectHandle effectShield;
    ObjectHandle effectElectricShock;
    ObjectHandle effectImmunity;

    std::vector<float> electricShockValues;

    void CleanAffects() override;
    void Slow(float intensity, float time) override;
    bool IsSlow() const override { return countSlow > 0; }
    void SpeedUp(float time) override;
    void Rope(float time, std::string_view effectName) override;
    bool IsRope() const override { return countRope > 0; }
    void HitRange(float damage, float time) override;
    bool IsHitRange() const override { return countHitRange > 0; }
    void Burn(std::string_view id, float damage, float time) override;
    bool IsBurn() const override;
    void Bleed(std::string_view id, float damage, float time) override;
    bool IsBleed() const override;
    void Freeze(float time) override;
    bool IsFreeze() const override { return countFreeze > 0; }
    void Pause(float time) override;
    bool IsPause() const override { return countPause > 0; }
    void Stun(float time) override;
    bool IsStun() const override { return countStun > 0; }
    void BuffShield(float time) override;
    void Healing(float healOneSecond, float time) override;
    void ElectricShock(float time, float electricShockValue) override;

    virtual bool CanStun() const { return canStun; }
    virtual bool CanFreeze() const { return canFreeze; }
    virtual bool CanPause() const { return canPause; }

    bool IsSpeedUp() const { return countSpeedUp > 0; }
    bool IsShield() const { return countShield > 0; }
    bool IsElectricShock() const { return countElectricShock > 0; }
    bool IsHealing() const { return countHealing > 0; }
    // The strongest running shock, 0 without one.
    float electricShockValue() const;
    // The body centre (or the unit's own object) and the head (or the own object).
    GameObject* body() const;
    GameObject* head() const;
    bool isLife() const;
    // Running burns and bleeds by id (tests and the HUD).
    int CountBurns() const;
    int CountBleeds() const;

    // The "Immunity" visual at the body centre (z - 1), one at a time.
    void CallImmunityEffect();

    void OnDestroyObject() override { CleanAffects(); }

    void Awake() override;
    // Subscribes CleanAffects to the knock-down of base_Healthy.
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(Fields<Base_Affect>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("boxBurnObj", &T::boxBurnObj)
            .Field("canSlow", &T::canSlow)
            .Field("canSpeedUp", &T::canSpeedUp)
            .Field("canHitRange", &T::canHitRange)
            .Field("canBurn", &T::canBurn)
            .Field("canBleed", &T::canBleed)
            .Field("canStun", &T::canStun)
            .Field("canFreeze", &T::canFreeze)
            .Field("canPause", &T::canPause)
            .Field("canRope", &T::canRope)
            .Field("canElectricShock", &T::canElectricShock);
    }

private:
    enum Counted { kSlow, kSpeedUp, kFreeze, kPause, kRope, kStun, kShield, kCountedKinds };
    struct Dot {
        enum class Kind : uint8_t { burn, bleed, hitRange, healing };
        Kind kind;
        std::string id;
        float amount;
        float left;
        double due;
        bool live;
    };
    struct Shock {
        size_t index;
        double due;
    };

    bool Refused(bool accepted, bool showImmunity);
    void ApplyCounted(Counted kind, float time);
    void EndCounted(Counted kind);
    int& Counter(Counted kind);
    ObjectHandle* Visual(Counted kind);
    void ShowVisual(Counted kind);
    void ReleaseVisual(Counted kind);
    void ReleaseBurnVisual();
    void ReleaseBleedVisual();
    void EndShock(size_t index);
    void StartDot(Dot::Kind kind, std::string_view id, float amount, float time);
    // One step of a damage-over-time or healing record; false when it has ended.
    bool TickDot(size_t index);
    int CountDots(Dot::Kind kind) const;
    void StopDot(Dot::Kind kind, std::string_view id);
    void RefreshAnimation();
    void Forget();

    // The scheduled ends of the counted effects, of every kind in one list.
    struct End {
        Counted kind;
        double due;
    };
    std::vector<End> m_ends;
    std::vector<Shock> m_shocks;
    std::vector<Dot> m_dots;
    // Bumped by CleanAffects, so a step that ended everything is noticed by its caller.
    uint32_t m_cleanSerial = 0;
};

} // namespace lw
