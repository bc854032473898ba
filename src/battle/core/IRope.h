#pragma once
// Rooting a unit in vines: no movement, no attack, animation stopped.

#include <string_view>

namespace lw {

class IRope {
public:
    virtual ~IRope() = default;
    // `effectName` is the pool name of the vines visual.
    virtual void Rope(float time, std::string_view effectName) = 0;
    virtual bool IsRope() const = 0;
};

} // namespace lw
