#pragma once
// A blow that lands on every opponent a point finder holds (the captain's
// sweep, the area strikers): each one with a damage interface takes its own
// copy of the damager, so no victim sees another's changes. `scratch` is the
// caller's, kept between blows, so a blow allocates nothing once it has
// room. Returns the number of units hit.

#include "battle/core/Damager.h"

#include <vector>

namespace lw {

class Component;
class GameObject;
class PointFindTarget;

class EnemyAreaBlow {
public:
    static int Strike(PointFindTarget& finder, Component* taker, const Damager& damager,
                      std::vector<GameObject*>& scratch);
};

} // namespace lw
