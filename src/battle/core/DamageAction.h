#pragma once
// The kind of a hit; it only chooses the extra pop-up at the receiver.

#include <cstdint>

namespace lw {

enum class DamageAction : int32_t {
    none = 0,
    crit = 1,     // "CritPop"
    headshot = 2, // "HeadshotPop"
};

} // namespace lw
