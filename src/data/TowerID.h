#pragma once
// The tower kinds; -1 (none) is also an empty lineup slot. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class TowerID : int32_t {
    none = -1,
    trooper = 0,
    archer = 1,
    wizard = 2,
    turret = 3,
    golem = 4,
    electric = 5,
    ice = 6,
    alien = 7,
};

template <> struct EnumNames<TowerID> {
    static constexpr std::array<EnumEntry<TowerID>, 9> entries{{
        {TowerID::none, "none"},
        {TowerID::trooper, "trooper"},
        {TowerID::archer, "archer"},
        {TowerID::wizard, "wizard"},
        {TowerID::turret, "turret"},
        {TowerID::golem, "golem"},
        {TowerID::electric, "electric"},
        {TowerID::ice, "ice"},
        {TowerID::alien, "alien"},
    }};
};

} // namespace lw
