#pragma once
// Something hell fire can be set on for `timeAction` seconds of game time:
// an enemy (its hit points doubled while it burns) or a tower point (its
// towers attack five times as often). The hell-fire item finds it on the
// tower point it is dropped on.

namespace lw {

class IHellFire {
public:
    virtual ~IHellFire() = default;
    virtual void HellFire(float timeAction) = 0;
};

} // namespace lw
