#pragma once
// How a unit moves, as target finding sees it, and the kind of road an enemy
// walks. Text keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class MovementType : int32_t {
    road = 0,
    air = 1,
    sea = 2,
    underground = 3,
    swamp = 4,
    snow = 5,
    underSea = 6,
};

template <> struct EnumNames<MovementType> {
    static constexpr std::array<EnumEntry<MovementType>, 7> entries{{
        {MovementType::road, "road"},
        {MovementType::air, "air"},
        {MovementType::sea, "sea"},
        {MovementType::underground, "underground"},
        {MovementType::swamp, "swamp"},
        {MovementType::snow, "snow"},
        {MovementType::underSea, "underSea"},
    }};
};

} // namespace lw
