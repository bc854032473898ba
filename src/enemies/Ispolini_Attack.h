#pragma once
// The giant's blows: one of stateAttacks at random on track 1; on the event
// eventAttack, while the attack has a target, every opponent of the
// attack's own search (its reach around the giant, the enemy attack's
// rules) takes a hit of the giant's damage. No sound.
// - Ispolini_Attack holds its blows while the giant stamps (Ispolini_Smash).
// - Ispolini_Attack2 also stuns each one it hits for 1 s, and is not tied to
//   a stamp.

#include "enemies/Enemy_MeleeAttack.h"

namespace lw {

class Ispolini_Smash;

class Ispolini_Attack final : public Enemy_MeleeAttack {
public:
    Handle<Ispolini_Smash> smash;

    bool canAttack() const override;
    void Hit() override;
    void Awake() override;

    static void Reflect(Fields<Ispolini_Attack>& f) { ReflectMelee(f); }
};

class Ispolini_Attack2 final : public Enemy_MeleeAttack {
public:
    static constexpr float kTimeStun = 1;

    void Hit() override;

    static void Reflect(Fields<Ispolini_Attack2>& f) { ReflectMelee(f); }
};

} // namespace lw
