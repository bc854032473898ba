#pragma once
// What the wave spawner and the warning arrows ask of an enemy's motor: to
// walk a road's lane from a start distance, and whether it is near the
// lane's end. The enemy motor of the enemies' own subsystem implements it.

#include "battle/map/Map.h"

namespace lw {

class IEnemyMotor {
public:
    virtual ~IEnemyMotor() = default;
    // Stores the road and the lane and starts walking the lane from
    // startDistance, at the motor's own speed, to its own end handling.
    virtual void SetPath(const Road& path, int lane, float startDistance) = 0;
    // Less than 3 units of the lane are left.
    virtual bool IsNearFinishPoint() const = 0;
};

} // namespace lw
