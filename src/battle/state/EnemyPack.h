#pragma once
// One enemy of a prepared wave: its definition, its road and lane, and its
// delay after the enemy spawned before it.

namespace lw {

class EnemyDatabase;

struct EnemyPack {
    const EnemyDatabase* database = nullptr;
    // Index in the map's roads of the enemy's way type and movement type.
    int pathIndex = 0;
    int laneIndex = 0;
    // Seconds of game time after the spawn of the enemy before it.
    float timeSpawn = 0;
};

} // namespace lw
