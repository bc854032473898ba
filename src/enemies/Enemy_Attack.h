#pragma once
// The base of every enemy attack: which targets an enemy takes, the 0.5 s
// hesitation on a new target and the turn towards it. Kits override Attack
// (and AcceptTarget / canAttack) and keep the rest.
//
// Contract
// - canAttack: the character's rule (alive, not frozen, paused, stunned,
//   rooted or shocked) and the enemy shown (Enemy_Activate).
// - AcceptTarget: the finder's rules; an ally whose own attack holds another
//   target, or cannot hit this enemy's kind of movement (its typeTargets), is
//   refused; a melee attacker (meleeAttack) needs |own y - target y| < 0.5.
// - DiscoveredTarget(target): on a target other than oldTarget it waits 0.5 s
//   of game time and then remembers it in oldTarget; it turns the body
//   towards the target, waits one frame and calls Attack(target). The kit
//   calls EndAttack() when its attack is over. A target gone meanwhile ends
//   the attack without one.
// - Timed in Update, not by routines: an attack allocates nothing.
// - oldTarget is kept across spawns (a reused enemy may skip its first
//   hesitation).

#include "battle/core/Character_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class BaseAnimate;
class Body;
class Enemy_Activate;

class Enemy_Attack : public Character_Attack {
public:
    static constexpr float kHesitation = 0.5f;
    static constexpr float kMeleeHeight = 0.5f;

    bool meleeAttack = false;
    Handle<BaseAnimate> animate;
    Handle<Body> body;
    Handle<Enemy_Activate> enemy_Activate;
    ObjectHandle oldTarget;

    bool canAttack() const override;
    bool AcceptTarget(GameObject* target) override;
    void DiscoveredTarget(GameObject* target) override;
    void IgnoreTarget() override {}

    // Restarts the loop and forgets a pending attack.
    void Init() override;
    void OnDestroyObject() override;

    void Awake() override;
    void Update() override;

    // Attack animations play at max(1, 1 / timeAttack).
    float AttackSpeed() const;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_Attack::ReflectBase(f);
        f.Field("meleeAttack", &T::meleeAttack);
    }
    static void Reflect(Fields<Enemy_Attack>& f) { ReflectBase(f); }

protected:
    // One attack on the target, after the hesitation and the turn; the base
    // only ends it.
    virtual void Attack(GameObject* target);
    // Stops the kit's attack in progress (spawn, despawn); the base does nothing.
    virtual void CancelAttack() {}

private:
    enum class Phase { none, hesitate, turn };
    Phase m_phase = Phase::none;
    float m_wait = 0;
    uint64_t m_turnFrame = 0;
    ObjectHandle m_pending;
};

} // namespace lw
