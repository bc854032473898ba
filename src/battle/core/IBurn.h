#pragma once
// Burning: damage over time by source id; a burn of the same id restarts, different ids add up.

#include <string_view>

namespace lw {

class IBurn {
public:
    virtual ~IBurn() = default;
    virtual void Burn(std::string_view id, float damage, float time) = 0;
    virtual bool IsBurn() const = 0;
};

} // namespace lw
