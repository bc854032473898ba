#pragma once
// The tournament kinds: normal rounds and legend rounds. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class TournamentType : int32_t {
    normal = 0,
    legend = 1,
};

template <> struct EnumNames<TournamentType> {
    static constexpr std::array<EnumEntry<TournamentType>, 2> entries{{
        {TournamentType::normal, "normal"},
        {TournamentType::legend, "legend"},
    }};
};

} // namespace lw
