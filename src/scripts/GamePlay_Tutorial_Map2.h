#pragma once
// The turret lesson of stage 2 (normal mode, every level): a turret is
// built for the player at once and its upgrade along a branch is guided;
// two guarded groups of enemies follow before the stage's own waves may be
// called.
//
// Contract
// - At Start, on stage 2 of normal mode only, unless the stored int
//   "TutorialMap2" is 1 (runs that play the map as a plain stage); the
//   tower and hero handles
//   are those of the battle's lesson pieces (BattleTutorial). After the end
//   of the frame: waves held (canCallWave false), every point locked, 2 s;
//   (1) a level-3 turret on `pointName` (BuildImediate); (2) its guided
//   upgrade to branch 2 (Upgrade(1, 2, point)); the camera back; every
//   point open; (3) one group on road 0 and one on road 1 at once, and a
//   wait until both groups are out and the map is empty (CountEnemies 0);
//   (4) the same again; then the waves are released (canCallWave true).
//   A missing point skips the tower steps (logged) and opens every point.
// - A group (IECallGroupEnemies): `countGroup` enemies of `enemyGroup` on
//   the normal road `pathIndex` (none on a road the map has not: logged),
//   each brought in at its lane's first point at distance 0 (one more in
//   the enemy count, by "lesson"), on GroupLane(k, countGroup, lanes): rows
//   of 3, a row of an even count off the centre lane, taken modulo the
//   road's lanes. After enemy 0 1.7 s, after the first of every later row
//   1 s, after the others the next frame (game time).
// - Event log: "tutorial_step" of script "map2" (1 to 4 as above) and
//   "tutorial_done".
// Frame loop only.

#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class GamePlay_Tutorials_TowerHandle;

class GamePlay_Tutorial_Map2 final : public Component {
public:
    static constexpr int kStage = 2;
    static constexpr const char* kSkipKey = "TutorialMap2";
    static constexpr int kRow = 3;
    static constexpr float kFirstGap = 1.7f;
    static constexpr float kRowGap = 1;

    std::string pointName = "TowerPoint (4)";
    EnemyID enemyGroup = EnemyID::enemy3;
    int countGroup = 20;

    // Whether the lesson plays in this battle (stage, mode and the stored
    // skip flag).
    static bool Applies();
    // The lane of enemy k of a group of `count` on a road of `lanes` lanes.
    static int GroupLane(int k, int count, int lanes);
    bool groupsRunning() const { return m_groups > 0; }

    void Start() override;

    static void Reflect(Fields<GamePlay_Tutorial_Map2>& f) {
        f.Field("pointName", &GamePlay_Tutorial_Map2::pointName)
            .Field("enemyGroup", &GamePlay_Tutorial_Map2::enemyGroup)
            .Field("countGroup", &GamePlay_Tutorial_Map2::countGroup);
    }

private:
    Routine IEAction();
    Routine IECallGroupEnemies(int pathIndex);
    Routine IEBatch(int step);

    Handle<GamePlay_Tutorials_TowerHandle> m_towerHandle;
    int m_groups = 0;
};

} // namespace lw
