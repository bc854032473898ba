#pragma once
// The picture a tower point shows: locked, free, with towers, deactivated.

namespace lw {

enum class TowerState {
    locked = 0,
    free = 1,
    builded = 2,
    deactivate = 3,
};

} // namespace lw
