/*
 * Plays a scripted lesson as a chain of coroutines. Start finds the tower guide and launches
 * IEAction, which holds the waves, locks the points, awaits the guided build and upgrade, and then
 * runs IEBatch twice. Each batch starts two IECallGroupEnemies routines side by side and waits on
 * m_groups, the counter they share, and on the enemy count. Objects are looked up again after
 * waits, since they can vanish meanwhile.
 */
#include "scripts/GamePlay_Tutorial_Map2.h"

#include "battle/camera/Camera_View.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Map.h"
#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "data/SavePrefs.h"
#include "data/TowerID.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/GamePlay_Tutorials_TowerHandle.h"
#include "scripts/TutorialBattle.h"
#include "scripts/TutorialLog.h"
#include "scripts/TutorialPieces.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

#include <algorithm>

namespace lw {

namespace {
constexpr const char* kMap2Script = "map2";

void Map2HoldWaves(bool hold) {
    if (GamePlay_SpawnEnemies* s = GamePlay_SpawnEnemies::Instance())
        s->canCallWave = !hold;
}

void Map2OpenAll() {
    if (TowerPointManager* m = TowerPointManager::Instance())
        m->OpenAll();
}

bool Map2MapEmpty() {
    return GamePlay_Data::CountEnemies() <= 0;
}
} // namespace

// The lane is the place in the row, moved up by one when the row's size is even. With a count of
// 20, enemies 0 to 2 get lanes 0, 1 and 2, while the last row holds 20 - 18 = 2, so enemies 18 and
// 19 get lanes 1 and 2. The modulo folds these onto narrower roads, and a road of 0 lanes yields
// 0.
int GamePlay_Tutorial_Map2::GroupLane(int k, int count, int lanes) {
    const int row = k / kRow;
    const int inRow = std::min(kRow, count - row * kRow);
    const int lane = k % kRow + (inRow % 2 == 0 ? 1 : 0);
    return lanes > 0 ? lane % lanes : 0;
}

bool GamePlay_Tutorial_Map2::Applies() {
    return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == kStage &&
           SavePrefs::GetInt(kSkipKey, 0) != 1;
}

void GamePlay_Tutorial_Map2::Start() {
    if (!Applies())
        return;
    if (GameObject* tutorial = BattleTutorial())
        m_towerHandle =
            Handle<GamePlay_Tutorials_TowerHandle>(tutorial->GetComponent<GamePlay_Tutorials_TowerHandle>());
    StartCoroutine(IEAction());
}

Routine GamePlay_Tutorial_Map2::IEAction() {
    co_await WaitEndOfFrame{};
    Map2HoldWaves(true);
    TowerPointManager* manager = TowerPointManager::Instance();
    Handle<TowerPoint> point(manager ? manager->GetTowerPoint(pointName) : nullptr);
    if (manager)
        manager->LockAll();
    co_await WaitForSeconds{2};

    if (!point.Get() || !m_towerHandle.Get()) {
        LW_LOG_WARN("the turret lesson has no point \"" + pointName +
                    "\" or no tower handle; the tower steps are skipped");
    } else {
        LogTutorialStep(kMap2Script, 1);
        co_await m_towerHandle.Get()->BuildImediate(TowerID::turret, point.Get(), 3);
        LogTutorialStep(kMap2Script, 2);
        // Both handles are read again, as either object may have gone during the awaited build.
        if (GamePlay_Tutorials_TowerHandle* handle = m_towerHandle.Get(); handle && point.Get())
            co_await handle->Upgrade(1, 2, point.Get());
        if (Camera_View::Instance()) {
            Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
            co_await WaitWhile(&CameraViewMoving);
        }
    }
    // Runs on both paths, since LockAll was called even when the tower steps are skipped.
    Map2OpenAll();
    co_await IEBatch(3);
    co_await IEBatch(4);
    Map2HoldWaves(false);
    LogTutorialDone(kMap2Script);
}

Routine GamePlay_Tutorial_Map2::IEBatch(int step) {
    LogTutorialStep(kMap2Script, step);
    StartCoroutine(IECallGroupEnemies(0));
    StartCoroutine(IECallGroupEnemies(1));
    Handle<GamePlay_Tutorial_Map2> self(this);
    // Both tests matter: the map can be empty in the gap after enemy 0 while more are still to
    // come. A destroyed component ends the wait too.
    co_await WaitUntil([&self] {
        const GamePlay_Tutorial_Map2* s = self.Get();
        return !s || (!s->groupsRunning() && Map2MapEmpty());
    });
}

Routine GamePlay_Tutorial_Map2::IECallGroupEnemies(int pathIndex) {
    const std::vector<Road>* roads = Map::GetWays(WayType::normal, MovementType::road);
    if (!roads || pathIndex >= int(roads->size())) {
        LW_LOG_WARN("the turret lesson's group has no road " + std::to_string(pathIndex));
        co_return;
    }
    // Counted only past the road check, so the early return leaves m_groups balanced.
    ++m_groups;
    for (int k = 0; k < countGroup; ++k) {
        const std::vector<Road>* ways = Map::GetWays(WayType::normal, MovementType::road);
        GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
        if (ways && pathIndex < int(ways->size()) && spawner) {
            const Road& road = (*ways)[size_t(pathIndex)];
            const int lane = GroupLane(k, countGroup, int(road.size()));
            const Lane* points = lane < int(road.size()) ? &road[size_t(lane)] : nullptr;
            spawner->ReleaseEnemy(enemyGroup, road, lane, 0, points && !points->empty() ? points->front() : Vector3{},
                                  "lesson");
        }
        // For 20 enemies this gives 1.7 s after enemy 0, 1 s after enemies 3, 6, 9, 12, 15 and 18,
        // and one frame after the other 13, so about 7.7 s plus those frames.
        if (k == 0)
            co_await WaitForSeconds{kFirstGap};
        else if (k % kRow == 0)
            co_await WaitForSeconds{kRowGap};
        else
            co_await WaitNextFrame{};
    }
    --m_groups;
}

} // namespace lw
