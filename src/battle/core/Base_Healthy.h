#pragma once
// A unit's hit points: the one place where a hit becomes lost hp. Every
// attack, projectile, area effect, item and damage-over-time tick calls
// TakeDamage on the receiver's IDamageable.
//
// Contract
// - Writing hp (the currentHp setter, value v) stores v clamped to
//   [0, maxHp()] and fires onHpChanged(v, maxHp()) with v itself, so an
//   over-heal reports more than the maximum and a killing hit a value below 0.
// - Init (spawn) refills hp to maxHp(); OnDestroyObject (despawn) sets it to
//   0 without a knock-down. maxHp() is read anew from the unit's
//   currentData at every use.
// - TakeDamage(taker, damager): ignored entirely (no pop-up, no callback, no
//   event) off screen (|x| > 12 or |y| > 9), while the object is inactive or
//   at hp <= 0. Else d = damager.damage, x 0.8 while a shield runs, x (1 + s /
//   100) while electric shocks run (s the strongest running one); the pooled
//   "Hit" is shown at the body centre (z - 0.1) as a child of the unit, and
//   "CritPop" / "HeadshotPop" 0.5 above it for those actions; the hp drops by
//   d unless one of the unit's own IVisible components reports false; the
//   damager's callback gets the unit's object; and at hp <= 0 the knock-down
//   runs, then onKnockedDownByTaker(taker). A hit that takes hp and leaves
//   the unit alive makes its skeleton flinch (drawing only, see
//   BaseAnimate::Flinch). The record is never changed: a subclass that
//   scales a hit passes its own copy to the base.
// - Knock-down: onKnockedDown, then onKnockedDownOneTime, which is cleared
//   after (a one-shot a caller arms before each knock-down it wants).
//   KnockedDown() kills a living unit without a hit (no taker event).
// - Heal(amount) always shows the pooled effect `healName` at the unit, and
//   adds the amount when CanHeal() (alive and below the maximum).
// - Listeners must not keep the taker beyond the call (hold a handle).

#include "battle/core/IDamageable.h"
#include "battle/core/IHeal.h"
#include "battle/core/IHealthy.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"
#include "shell/IHealthPoints.h"

#include <string>
#include <vector>

namespace lw {

class Base_Data;
class Base_Affect;
class BaseAnimate;
class Body;
class IVisible;

class Base_Healthy : public Component,
                     public IObjectInit,
                     public IObjectDestroy,
                     public IHealthy,
                     public IDamageable,
                     public IHeal,
                     public IHealthPoints {
public:
    std::string healName;
    Signal<float, float> onHpChanged;
    Signal<Component*> onKnockedDownByTaker;
    Signal<> onKnockedDown;
    Signal<> onKnockedDownOneTime;
    // Current hit points, always within [0, maxHp()].
    float hp = 0;
    Handle<Base_Data> base_Data;
    Handle<Base_Affect> base_Affect;
    Handle<Body> body;
    // The skeleton that flinches when hit (the first on the object or its children), or none.
    Handle<BaseAnimate> animate;

    void Init() override;
    void OnDestroyObject() override;
    float GetCurrentHp() const override { return currentHp(); }
    // The same for the shell's character animation.
    float GetCurrentHp() override { return currentHp(); }
    bool IsLife() const override { return currentHp() > 0; }
    void TakeDamage(Component* taker, const Damager& damager) override;
    void Heal(float damageHeal) override;
    bool CanHeal() const override;

    // The unit's currentData maxHp (0 without stats).
    virtual float maxHp() const;
    virtual float currentHp() const { return hp; }
    // The setter (see the contract). A subclass that overrides one of the
    // pair brings the other in with `using Base_Healthy::currentHp;`.
    virtual void currentHp(float value);
    void SetCurrentHp(float value) { currentHp(value); }
    void KnockedDown();
    bool IsMaxHp() const { return currentHp() >= maxHp(); }

    // Caches base_Data, base_Affect, body, animate and the IVisible components of the own object.
    void Awake() override;

    static void Reflect(Fields<Base_Healthy>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("healName", &T::healName); }

protected:
    void OnKnockDown();
    // Shows a pooled pop-up as a child of the unit at a world position.
    void ShowPop(const char* poolName, Vector3 position);
    bool AnyInvisible() const;

private:
    struct Visible {
        Handle<Component> component;
        IVisible* visible;
    };
    std::vector<Visible> m_visibles;
};

} // namespace lw
