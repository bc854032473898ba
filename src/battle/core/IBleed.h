#pragma once
// Bleeding: damage over time by source id, as burning.

#include <string_view>

namespace lw {

class IBleed {
public:
    virtual ~IBleed() = default;
    virtual void Bleed(std::string_view id, float damage, float time) = 0;
    virtual bool IsBleed() const = 0;
};

} // namespace lw
