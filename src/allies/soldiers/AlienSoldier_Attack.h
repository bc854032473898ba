#pragma once
// The attack of an alien soldier: a barracks soldier's (Soldier_Attack: its
// point's multipliers while its tower is the bottom one, five times faster
// under hell fire, its own attackers first, track 1 cleared on reset) with
// the alien tower's chance abilities, one of several attack animations,
// and a hit on every event of them.
//
// Contract
// - damager: a crit with probability critRatio; damage × xDamage ×
//   (1 + ability 1 + ability 4), where ability 1 is xDamageAbility1 when an
//   integer in 0..99 drawn for this hit is below percentageAbility1 (no
//   draw without the skill) and ability 4 is ratioDamageAbility4; the
//   callback is OnDamaged, so a shot that carries the damager rolls it at
//   its hit.
// - OnDamaged(victim): with the rope skill, an integer in 0..99 below
//   percentageAbility2 ropes the victim for timeRopeAbility2 s ("Rope").
// - Attack(target): the ally step, then one of stateAttacks (uniform) once
//   on track 1 at speed max(1, 1 / timeAttack).
// - Every animation event raised while one of stateAttacks plays calls
//   DamageTarget() (an animation with two events hits twice); the base
//   deals nothing.
// Frame loop only.

#include "allies/soldiers/Soldier_Attack.h"

#include <string>
#include <vector>

namespace lw {

class AlienSoldier_Data;
class TrackEntry;

class AlienSoldier_Attack : public Soldier_Attack {
public:
    std::vector<std::string> stateAttacks;
    Handle<AlienSoldier_Data> alienSoldier_Data;

    float xDamageAbility1() const;
    float xDamageAbility4() const;

    Damager damager() const override;
    void Attack(GameObject* target) override;
    void OnDamaged(GameObject* victim);
    virtual void DamageTarget() {}

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectAlien(Fields<T>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks);
    }

private:
    void OnAnimationEvent(const TrackEntry& entry);
};

// Strikes its target where it stands ("sword{2..3}").
class AlienSoldier_Attack_Melee final : public AlienSoldier_Attack {
public:
    void DamageTarget() override;

    static void Reflect(Fields<AlienSoldier_Attack_Melee>& f) { ReflectAlien(f); }
};

// Fires a pooled bullet of bulletSource from posAttack at its target,
// carrying the soldier's damager ("shoot").
class AlienSoldier_Attack_Laser final : public AlienSoldier_Attack {
public:
    std::string bulletSource;
    ObjectHandle posAttack;

    void DamageTarget() override;

    static void Reflect(Fields<AlienSoldier_Attack_Laser>& f) {
        ReflectAlien(f);
        f.Field("bulletSource", &AlienSoldier_Attack_Laser::bulletSource)
            .Field("posAttack", &AlienSoldier_Attack_Laser::posAttack);
    }
};

} // namespace lw
