#pragma once
// The single entry point of damage on any unit.

#include "battle/core/Damager.h"

namespace lw {

class Component;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // `taker` is the attacking component or the projectile that carries the
    // attacker, and may be null (damage over time, scripted strikes); it is
    // valid for this call only. `damager` is read, never changed: a receiver
    // that scales the hit works on its own copy.
    virtual void TakeDamage(Component* taker, const Damager& damager) = 0;
};

} // namespace lw
