/*
 * Pairs each hero number with the text name that EnumName looks up. JsonCodec writes enumerations
 * as numbers, so renumbering a value would change the meaning of saved data just as renaming would
 * lose stored keys.
 */
#pragma once
// The heroes. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class HeroID : int32_t {
    none = 0,
    andor = 1,
    fariosArcher = 2,
    arine = 3,
    dylan = 4,
    cowboy = 5,
    spiderman = 6,
    kamui = 7,
    wukong = 8,
    stickmen = 9,
    bloon = 10,
};

// The size 11 covers none and ten heroes, so it must grow with each added entry.
template <> struct EnumNames<HeroID> {
    static constexpr std::array<EnumEntry<HeroID>, 11> entries{{
        {HeroID::none, "none"},
        {HeroID::andor, "andor"},
        {HeroID::fariosArcher, "fariosArcher"},
        {HeroID::arine, "arine"},
        {HeroID::dylan, "dylan"},
        {HeroID::cowboy, "cowboy"},
        {HeroID::spiderman, "spiderman"},
        {HeroID::kamui, "kamui"},
        {HeroID::wukong, "wukong"},
        {HeroID::stickmen, "stickmen"},
        {HeroID::bloon, "bloon"},
    }};
};

} // namespace lw
