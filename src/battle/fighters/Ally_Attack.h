#pragma once
// The base of every ally attack (heroes, pets, soldiers, summons): the ally
// guards a stand point, takes the enemies in reach of that point, walks
// into attack position, holds a melee enemy in place and walks home when
// nothing is left to fight.
//
// Contract
// - posStand is the centre of every reach test (posCheck) and where the
//   ally returns to. It is the ally's position when it starts and at every
//   spawn (Init), becomes where the ally stopped at the end of each move
//   order, and is written directly by those who place the ally otherwise
//   (rally points, form swaps, dash skills). Approaches and returns never
//   change it.
// - canAttack: the living character's readiness (active, alive, not frozen,
//   paused, stunned, roped or shocked) and the motor not moving (no move
//   order running, no speed).
// - Holding: whenever the target changes (to nothing too), the ally lets go
//   of the old target's IEnemyWaiting and, when meleeAttack is set and the
//   motor can reach the new target, registers on the new one's.
// - DiscoveredTarget walks to the attack point (melee: range r beside the
//   target on the ally's own side, 0.1 below it; ranged: on the line to the
//   target at distance r, or where it stands when already within r) and
//   calls Attack(target) on arrival when it may still attack. The approach
//   ends, without an attack, when the motor reports that it could not get
//   there, when the target changes, and when the target dies or leaves play.
//   Whatever its outcome, its end calls ApproachEnded, which ends the attack
//   (EndAttack); a kit that follows the approach with more overrides it and
//   calls EndAttack itself when that is over.
// - Attack(target) (kits override it and call the base first) turns the
//   body towards the target and restarts regeneration. The attack's own
//   blow is the kit's (an animation event, a shot).
// - IgnoreTarget (the target stopped being valid and nothing else is in
//   reach) sends the ally back to its stand point.
// - ResetTarget (a move order, the despawn) clears the target through the
//   setter; kits extend it (cutting the attack animation).
// - Frame loop only; approaches allocate nothing.

#include "battle/core/Character_Attack.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Ally_Motor;
class Ally_AutoHeal;
class Body;

class Ally_Attack : public Character_Attack {
public:
    bool meleeAttack = true;
    Vector3 posStand{};
    Handle<Ally_Motor> ally_Motor;
    Handle<Body> body;
    Handle<Ally_AutoHeal> ally_AutoHeal;

    Vector3 posCheck() const override { return posStand; }
    bool canAttack() const override;
    using Base_Attack::target;
    void target(GameObject* value) override;
    virtual void ResetTarget();

    void Init() override;
    void OnDestroyObject() override;
    void DiscoveredTarget(GameObject* target) override;
    void IgnoreTarget() override;
    virtual void Attack(GameObject* target);
    // The speed attack clips are forced at: max(1, 1 / timeAttack), 1
    // without a reload, so a quick attacker's clip fits its period.
    float attackAnimationSpeed() const;

    // True while the approach of DiscoveredTarget walks.
    bool moveToAttack() const { return m_moveToAttack; }
    // Where an ally at `from` attacks a target at `to` from.
    Vector3 AttackPoint(Vector3 from, Vector3 to) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Ally_Attack>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_Attack::ReflectBase(f);
        f.Field("meleeAttack", &T::meleeAttack);
    }

protected:
    virtual void ApproachEnded() { EndAttack(); }

private:
    void OnMoveSuccess(bool ok);
    void EndApproach();

    bool m_moveToAttack = false;
    ObjectHandle m_approachTarget;
    uint32_t m_approachLife = 0;
};

} // namespace lw
