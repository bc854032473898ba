/*
 * Numbers the battle items and gives each its text name. No value means "no item": a
 * zero-initialised ItemID is hellfire.
 */
#pragma once
// The battle items. Stored keys embed the value names.

#include "data/EnumNames.h"

#include <array>
#include <cstdint>

namespace lw {

enum class ItemID : int32_t {
    hellfire = 0,
    dynamicBox = 1,
    magicHand = 2,
    stuny = 3,
    energyBox = 4,
    omen_clara = 5,
    adyn_sylar = 6,
};

// The names also build text keys, such as describe_item_hellfire, so a rename needs matching
// texts.
template <> struct EnumNames<ItemID> {
    static constexpr std::array<EnumEntry<ItemID>, 7> entries{{
        {ItemID::hellfire, "hellfire"},
        {ItemID::dynamicBox, "dynamicBox"},
        {ItemID::magicHand, "magicHand"},
        {ItemID::stuny, "stuny"},
        {ItemID::energyBox, "energyBox"},
        {ItemID::omen_clara, "omen_clara"},
        {ItemID::adyn_sylar, "adyn_sylar"},
    }};
};

} // namespace lw
