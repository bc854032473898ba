#pragma once
// Slowing a unit: movement x 0.3 and animation x 0.5 while any slow runs, whatever its intensity.

namespace lw {

class ISlow {
public:
    virtual ~ISlow() = default;
    virtual void Slow(float intensity, float time) = 0;
    virtual bool IsSlow() const = 0;
};

} // namespace lw
