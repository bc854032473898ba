#pragma once
// The physics layers of what the map itself puts on the field. The enemies'
// and allies' layers (8 to 10) are in enemies/EnemyLayers.h.

#include <cstdint>

namespace lw::MapLayers {

// The shore lines of a map with water: one line collider per segment, not a
// trigger, which the enemies that change on the shore cast their steps
// against (a line cast meets a two-point polygon on its one edge).
inline constexpr int kCoastline = 11;
inline constexpr uint32_t kCoastlineMask = 1u << kCoastline;

} // namespace lw::MapLayers
