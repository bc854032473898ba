#pragma once
// The wave table of one stage and mode: the waves in order, each a list of
// groups of one enemy kind. The spawner reads it; at the normal and hard
// levels of normal mode it may write the road it drew into a group's
// pathIndexNormal or pathIndexHard, which then holds for the rest of the
// run (never saved).
//
// The settings of the authoring tool that generates wave tables
// (DataSpawnEnemyPropertyCreator) are kept with every table; the game
// never reads them.

#include "data/ContentReader.h"
#include "data/EnemyID.h"
#include "platform/Math.h"

#include <optional>
#include <vector>

namespace lw {

class DataSpawnEnemyPropertyCreator {
public:
    struct EnemyIDs {
        std::vector<EnemyID> enemyIDs;
    };

    // The enemy definitions the generator draws from, by enemyID.
    std::vector<EnemyID> enemyDatabases;
    std::vector<int> enemyDatabasesCount;
    int maxWave = 0;
    Vector2 timeGroup{2, 4};
    int maxEnemiesInWave = 50;
    float distanceRow = 0.5f;
    std::vector<EnemyIDs> listEnemyIDs;

protected:
    void ReadCreator(ContentReader& r);
};

class DataSpawnEnemy : public DataSpawnEnemyPropertyCreator {
public:
    static constexpr int kMaxGroupCount = 500;

    struct Wave {
        struct Group {
            EnemyID enemyID = EnemyID::none;
            // Enemies in the group.
            int count = 0;
            // Seconds of game time before each row of the group.
            float timeSpawn = 0;
            // Extra seconds before the group's first row.
            float timeSpawnGroup = 0;
            // The road taken in normal mode at the normal and the hard level;
            // -1 lets the spawner draw one. An index past the last road means
            // the last road.
            int pathIndexNormal = -1;
            int pathIndexHard = -1;
        };
        std::vector<Group> groups;
    };

    std::vector<Wave> waves;

    // None when the object does not read as a wave table. Faults go to the reader.
    static std::optional<DataSpawnEnemy> Read(ContentReader& r);
};

} // namespace lw
