#pragma once
// A battle's difficulty. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class GameLevel : int32_t {
    normal = 0,
    hard = 1,
    veryHard = 2,
};

template <> struct EnumNames<GameLevel> {
    static constexpr std::array<EnumEntry<GameLevel>, 3> entries{{
        {GameLevel::normal, "normal"},
        {GameLevel::hard, "hard"},
        {GameLevel::veryHard, "veryHard"},
    }};
};

} // namespace lw
