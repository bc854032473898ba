#pragma once
// An enemy that a whirlwind can carry along its road.

namespace lw {

class ITakeAway {
public:
    virtual ~ITakeAway() = default;
    // Carries the enemy along its lane at `speed` units per second (negative
    // back towards the entry) for `time` seconds of game time.
    virtual void TakeAway(float speed, float time) = 0;
};

} // namespace lw
