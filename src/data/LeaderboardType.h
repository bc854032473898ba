#pragma once
// The leaderboard tabs. A value's name is the profile field the tab's query
// orders by, so the names are data: never rename a value.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class LeaderboardType : int32_t {
    gems = 0,
    crystals = 1,
};

template <> struct EnumNames<LeaderboardType> {
    static constexpr std::array<EnumEntry<LeaderboardType>, 2> entries{{
        {LeaderboardType::gems, "gems"},
        {LeaderboardType::crystals, "crystals"},
    }};
};

} // namespace lw
