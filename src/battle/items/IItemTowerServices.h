#pragma once
// What the battle items need of the towers (the built point under a drop,
// the hell-fire hints, clearing the platform's point), which the battle core
// cannot name. The hell fire itself goes to the point's IHellFire.
// The towers install their implementation when their components are
// registered; without it the tower items act on nothing (hell fire is
// refused and keeps its use).
//
// Contract
// - HintHellFire(v): every tower point with towers shows (true) or hides
//   its hell-fire hint.
// - GetTowerPoint(p): the tower point whose collider (or whose tower's
//   collider) lies under the map point p, among those holding at least one
//   tower, as the point's object; null when there is none.
// - ClearTowerPoint(holder): clears the first tower point among the holder's
//   children (its towers destroyed, the point free) and closes the upgrade
//   ring when it is open on that point.
// Frame loop only.

#include "platform/Math.h"

namespace lw {

class GameObject;

class IItemTowerServices {
public:
    virtual ~IItemTowerServices() = default;
    virtual void HintHellFire(bool value) = 0;
    virtual GameObject* GetTowerPoint(Vector2 mapPoint) = 0;
    virtual void ClearTowerPoint(GameObject* holder) = 0;
};

// The installed services, or null.
IItemTowerServices* ItemTowerServices();
// Installs them (not owned; null removes them).
void SetItemTowerServices(IItemTowerServices* services);

} // namespace lw
