#pragma once
// An enemy that allies hold in melee: while at least one ally holds it, it
// stops walking, and its own attack takes those in reach as targets. The
// enemy's holding list (Enemy_Waiting) implements it.
//
// Contract
// - A melee ally calls RemoveTarget on its old target and AddTarget on its
//   new one whenever it changes target and can reach the new one; a hero kit
//   adds itself the same way. Allies let go (RemoveTarget) when they die,
//   are despawned or walk away.
// - AddTarget of an ally already listed does nothing; an enemy whose template
//   forbids holding (canBeHeld() false) ignores both calls.
// - The list is emptied at every spawn of the enemy. Allies are held by
//   handle, and only active ones count: a despawned or pooled ally that did
//   not let go no longer holds the enemy.
// - Frame loop only; holding and letting go allocate nothing once the list
//   has grown.

namespace lw {

class GameObject;

class IEnemyWaiting {
public:
    virtual ~IEnemyWaiting() = default;
    virtual void AddTarget(GameObject* ally) = 0;
    virtual void RemoveTarget(GameObject* ally) = 0;
    // True while at least one live ally holds the enemy.
    virtual bool isWating() const = 0;
    // False for enemies that can never be held.
    virtual bool canBeHeld() const = 0;
};

} // namespace lw
