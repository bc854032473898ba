#pragma once
// Reading a unit's life: the alive test of targeting, the hp of the weakest
// and strongest orders, and the HUDs.

namespace lw {

class IHealthy {
public:
    virtual ~IHealthy() = default;
    virtual float GetCurrentHp() const = 0;
    // True while the current hp is above 0.
    virtual bool IsLife() const = 0;
};

} // namespace lw
