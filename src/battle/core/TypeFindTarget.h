#pragma once
// The order in which a target finder prefers the targets in its reach.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class TypeFindTarget : int32_t {
    nearest = 0,   // least distance from the finder first
    exitMost = 1,  // least road left to the exit first
    weakest = 2,   // least current hp first
    strongest = 3, // most current hp first
    farest = 4,    // greatest distance from the finder first
};

template <> struct EnumNames<TypeFindTarget> {
    static constexpr std::array<EnumEntry<TypeFindTarget>, 5> entries{{
        {TypeFindTarget::nearest, "nearest"},
        {TypeFindTarget::exitMost, "exitMost"},
        {TypeFindTarget::weakest, "weakest"},
        {TypeFindTarget::strongest, "strongest"},
        {TypeFindTarget::farest, "farest"},
    }};
};

} // namespace lw
