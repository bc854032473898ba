#pragma once
// Damage over time from an area: ticks at once and then every second while time is left; applications stack.

namespace lw {

class IHitRange {
public:
    virtual ~IHitRange() = default;
    virtual void HitRange(float damage, float time) = 0;
    virtual bool IsHitRange() const = 0;
};

} // namespace lw
