#pragma once
// A unit walking a road towards its exit (the enemy motor).

namespace lw {

class IEnemyMovement {
public:
    virtual ~IEnemyMovement() = default;
    // The length of road left to the end of its lane.
    virtual float distanceExit() const = 0;
};

} // namespace lw
