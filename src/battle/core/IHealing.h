#pragma once
// Healing over time: healOneSecond at once and then every second while time is left.

namespace lw {

class IHealing {
public:
    virtual ~IHealing() = default;
    virtual void Healing(float healOneSecond, float time) = 0;
};

} // namespace lw
