/*
 * Gives each pet a fixed number and pairs that number with a text name in the EnumNames table
 * below. The two lists are kept by hand, so a new pet has to be added to both.
 */
#pragma once
// The pets; -1 (none) is no pet. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class PetID : int32_t {
    none = -1,
    angel = 0,
    servant = 1,
    bunny = 2,
    frozen = 3,
    flame = 4,
    bats = 5,
    boxer = 6,
    shaker = 7,
    ducky = 8,
    buddy = 9,
    gobest = 10,
};

// The size counts none as well: 11 pets and none make 12 entries.
template <> struct EnumNames<PetID> {
    static constexpr std::array<EnumEntry<PetID>, 12> entries{{
        {PetID::none, "none"},
        {PetID::angel, "angel"},
        {PetID::servant, "servant"},
        {PetID::bunny, "bunny"},
        {PetID::frozen, "frozen"},
        {PetID::flame, "flame"},
        {PetID::bats, "bats"},
        {PetID::boxer, "boxer"},
        {PetID::shaker, "shaker"},
        {PetID::ducky, "ducky"},
        {PetID::buddy, "buddy"},
        {PetID::gobest, "gobest"},
    }};
};

} // namespace lw
