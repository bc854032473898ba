#pragma once
// The area hit the enemy kits share: every target a finder finds now that
// has an IDamageable takes TakeDamage(taker, a new hit of `damage`).

namespace lw {

class Base_FindTarget;
class Component;
class GameObject;

class EnemyAreaHit {
public:
    // The most targets one hit reaches (the nearest first).
    static constexpr int kMaxTargets = 64;

    // The number of targets hit.
    static int Hit(Base_FindTarget* finder, Component* taker, float damage);
    // The target when it is still there and alive (no IHealthy counts as
    // alive), else null.
    static GameObject* Alive(GameObject* target);
};

} // namespace lw
