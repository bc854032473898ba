#pragma once
// A tower's attack loop (Base_Attack) firing through the element of its
// active level object.
//
// Contract
// - levelNormals holds one level object per level 1 to 3, levelExtras one
//   per branch (index 0 for branch 1). On every level change exactly the
//   object of the new level is shown; its TowerElement_Attack becomes
//   `element` and, on a branch level, its ITowerAction is started; the
//   reload is then made full so the tower may attack at once. The handler
//   is subscribed when the attack starts and run once then.
// - The search centre is the point's position and the range the point's
//   range, shared by both towers of a stack.
// - xDamage, xSpeed and critRatio are the point's multipliers for the
//   bottom tower only (hasAbility); the upper tower fights with 1, 1, 0.
// - timeAttack = the level's period / xSpeed, × 0.2 while the point burns
//   with hell fire.
// - damager: the level's damage × xDamage; a crit when a game-random draw
//   in [0, 1] falls below critRatio.
// - canAttack: the object is active and the point is not deactivated.
// - DiscoveredTarget calls element->Attack(target) (nothing without an
//   element) and ends the attack one frame later.
// - Without a point the tower reports no bonus, no hell fire, its own
//   position and its own range.
// Frame loop only; an attack allocates nothing.

#include "battle/core/Base_Attack.h"
#include "data/TowerDatabase.h"
#include "platform/Handle.h"

#include <vector>

namespace lw {

class Tower;
class Tower_Data;
class TowerElement_Attack;
class TowerPoint;

class Tower_Attack : public Base_Attack {
public:
    std::vector<ObjectHandle> levelNormals;
    std::vector<ObjectHandle> levelExtras;
    Handle<Tower_Data> tower_Data;
    Handle<Tower> tower;
    Handle<TowerElement_Attack> element;

    TowerPoint* towerPoint() const;
    bool hasAbility() const;
    float xDamage() const;
    float xSpeed() const;
    float critRatio() const;
    bool hasHellFire() const;

    float range() const override;
    Vector3 posCheck() const override;
    float timeAttack() const override;
    Damager damager() const override;
    bool canAttack() const override;
    void DiscoveredTarget(GameObject* target) override;
    void IgnoreTarget() override {}

    void OnLevelChanged(TowerLevel level);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Tower_Attack>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_Attack::ReflectBase(f);
        f.Field("levelNormals", &T::levelNormals).Field("levelExtras", &T::levelExtras);
    }

private:
    bool m_endNextFrame = false;
    bool m_subscribed = false;
};

} // namespace lw
