#pragma once
// The stand-in an enemy turns into for a while (the chicken, the web): it
// takes the enemy's place on the map as a target while the enemy itself is
// hidden, shows the enemy's hp bar, and passes every hit on to the enemy
// with the same taker, so kill gold, hero bonuses and drops work as usual.
//
// Contract
// - SetTarget(enemy) links the decoy to the enemy's health (its hp and life
//   are the enemy's) and shows the enemy's hp bar over it (BloodBarTarget
//   in its children); SetTarget(null) lets go and hides the bar, after which
//   it is no valid target.
// - TakeDamage passes a copy of the hit, scaled by damageFactor (the
//   chicken doubles it), to the enemy; that damage lowers the enemy's hp
//   although the enemy is hidden.
// - Apear plays stateApear once on track 1, then stateIdle in a loop.
// - Disapear(owner): without an enemy, or with a dead one, the decoy is put
//   away at once and owner.OnDecoyGone runs once. Else it lets go of the
//   enemy, plays stateDisapear once and, when that animation completes (at
//   once without one), runs owner.OnDecoyGone and is put away.

#include "battle/core/IDamageable.h"
#include "battle/core/IHealthy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class BloodBarTarget;
class Enemy_DecoyEffect;

class EnemyDecoy : public Component, public IDamageable, public IHealthy {
public:
    std::string stateApear = "appear";
    std::string stateDisapear = "disappear";
    std::string stateIdle = "idle";
    float damageFactor = 1;
    Handle<BloodBarTarget> blood;
    Handle<BaseAnimate> animate;
    ObjectHandle target;

    void SetTarget(GameObject* enemy);
    void Apear();
    void Disapear(Enemy_DecoyEffect* owner);

    void TakeDamage(Component* taker, const Damager& damager) override;
    float GetCurrentHp() const override;
    bool IsLife() const override;

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("stateApear", &T::stateApear)
            .Field("stateDisapear", &T::stateDisapear)
            .Field("stateIdle", &T::stateIdle)
            .Field("damageFactor", &T::damageFactor);
    }
    static void Reflect(Fields<EnemyDecoy>& f) { ReflectBase(f); }

private:
    void Gone();

    Handle<Enemy_DecoyEffect> m_owner;
    bool m_leaving = false;
};

} // namespace lw
