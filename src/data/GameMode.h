#pragma once
// The kind of battle. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class GameMode : int32_t {
    none = 0,
    normal = 1,
    tournament = 2,
    arena = 3,
};

template <> struct EnumNames<GameMode> {
    static constexpr std::array<EnumEntry<GameMode>, 4> entries{{
        {GameMode::none, "none"},
        {GameMode::normal, "normal"},
        {GameMode::tournament, "tournament"},
        {GameMode::arena, "arena"},
    }};
};

} // namespace lw
