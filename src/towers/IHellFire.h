#pragma once
// Something hell fire can be dropped on (a tower point): for `timeAction`
// seconds of game time its towers attack five times as often.

namespace lw {

class IHellFire {
public:
    virtual ~IHellFire() = default;
    virtual void HellFire(float timeAction) = 0;
};

} // namespace lw
