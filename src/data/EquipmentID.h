/*
 * Gives each equipment kind a fixed number and a name, and lists the pairs in EnumNames so that
 * EnumName and EnumFromName can convert either way.
 */
#pragma once
// The equipment kinds. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class EquipmentID : int32_t {
    none = 0,
    armor = 1,
    shoes = 2,
    energyDrink = 3,
    chickenThighs = 4,
    greenVegetables = 5,
    clock = 6,
    ring = 7,
    skull = 8,
    gold = 9,
    stun = 10,
};

template <> struct EnumNames<EquipmentID> {
    // The size is written by hand: raise it with each new kind, since an entry beyond it does not
    // compile.
    static constexpr std::array<EnumEntry<EquipmentID>, 11> entries{{
        {EquipmentID::none, "none"},
        {EquipmentID::armor, "armor"},
        {EquipmentID::shoes, "shoes"},
        {EquipmentID::energyDrink, "energyDrink"},
        {EquipmentID::chickenThighs, "chickenThighs"},
        {EquipmentID::greenVegetables, "greenVegetables"},
        {EquipmentID::clock, "clock"},
        {EquipmentID::ring, "ring"},
        {EquipmentID::skull, "skull"},
        {EquipmentID::gold, "gold"},
        {EquipmentID::stun, "stun"},
    }};
};

} // namespace lw
