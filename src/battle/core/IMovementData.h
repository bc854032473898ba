#pragma once
// How a unit moves, as target finding sees it. Units without it count as road.

#include "data/MovementType.h"

namespace lw {

class IMovementData {
public:
    virtual ~IMovementData() = default;
    virtual MovementType movementType() const = 0;
};

} // namespace lw
