#pragma once
// An enemy that a buffer can set in hell fire (doubled hit points) for a while.

namespace lw {

class IHellFire {
public:
    virtual ~IHellFire() = default;
    virtual void HellFire(float timeAction) = 0;
};

} // namespace lw
