#pragma once
// The physics layers of the battle's fighters, as the templates set them:
// enemies stand on kEnemy and look for kAlly; a hypnotised enemy moves to
// kOpponentAll, which the other enemies' layerTarget names, for the time it
// fights for the player.

#include <cstdint>

namespace lw::EnemyLayers {

inline constexpr int kEnemy = 8;
inline constexpr int kAlly = 9;
inline constexpr int kOpponentAll = 10;

inline constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}

} // namespace lw::EnemyLayers
