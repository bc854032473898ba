#pragma once
// The family of roads a unit uses: the waves walk the normal roads, enemies
// whose definition says so walk the special ones.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class WayType : int32_t {
    normal = 0,
    special = 1,
};

template <> struct EnumNames<WayType> {
    static constexpr std::array<EnumEntry<WayType>, 2> entries{{
        {WayType::normal, "normal"},
        {WayType::special, "special"},
    }};
};

} // namespace lw
