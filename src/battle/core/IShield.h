#pragma once
// Shielding a unit: damage taken x 0.8 while any shield runs.

namespace lw {

class IShield {
public:
    virtual ~IShield() = default;
    virtual void BuffShield(float time) = 0;
};

} // namespace lw
