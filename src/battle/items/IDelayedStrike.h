#pragma once
// A pooled strike that an item drops on a target after a delay: the item
// takes a copy from its pool by template name, hands it the hit and the
// delay and lets it go. The strike shows and hits by itself and goes back
// to its pool by itself. Implemented by the towers' delayed lightning,
// which the items cannot include.

namespace lw {

class Damager;
class GameObject;

class IDelayedStrike {
public:
    virtual ~IDelayedStrike() = default;
    // After `delay` seconds of game time, shows the strike on the target and
    // hits it once with `damager` (a copy is kept).
    virtual void StrikeAfter(GameObject* target, const Damager& damager, float delay) = 0;
};

} // namespace lw
