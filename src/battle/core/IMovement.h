#pragma once
// A unit that the player can walk by dragging (heroes, pets, summoned
// allies, barracks soldiers). The move and rally markers drive it.
//
// Contract
// - CanMove() is false while the unit cannot take a move order (dead,
//   held); a source hands out no marker then, and a running drag is
//   cancelled on its next move.
// - SetDestination(goal, callBack, multiply) is one move order to a point
//   on the map (z = y), at the unit's speed times `multiply`. callBack, when
//   set, runs once with whether the unit got there; an order replaced by a
//   later one never calls it. How far the unit gets is the unit's business.
// - Frame loop only.

#include "platform/Math.h"

#include <functional>

namespace lw {

class IMovement {
public:
    using MoveCallback = std::function<void(bool arrived)>;

    virtual ~IMovement() = default;
    virtual void SetDestination(Vector3 goal, MoveCallback callBack, float multiply) = 0;
    virtual bool CanMove() = 0;
};

} // namespace lw
