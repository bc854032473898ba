#pragma once
// Freezing a unit: no movement, no attack, animation stopped and tinted.

namespace lw {

class IFreeze {
public:
    virtual ~IFreeze() = default;
    virtual void Freeze(float time) = 0;
    virtual bool IsFreeze() const = 0;
};

} // namespace lw
