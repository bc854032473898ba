#pragma once
// Shocking a unit: no movement, no attack, damage taken x (1 + strongest running value / 100).

namespace lw {

class IElectricShock {
public:
    virtual ~IElectricShock() = default;
    virtual void ElectricShock(float time, float electricShockValue) = 0;
};

} // namespace lw
