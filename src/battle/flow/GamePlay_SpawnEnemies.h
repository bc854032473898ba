#pragma once
// The wave spawner: turns the stage's wave table into enemies on the map.
//
// Contract
// - Instance is the battle's spawner from its Awake until it is destroyed.
// - Start (first frame) runs Init and starts the wave routine (not without a
//   map: the battle is then being left for the menu); every wait of
//   the routine is in game time. For each wave: prepare the packs (road and
//   lane of every enemy, with its delay), announce the wave with the
//   indicators (or call it at once at the very hard level of normal mode
//   above stage 3 and in tournament mode), wait while canCallWave is false
//   and until the wave is called, then spawn the packs one by one and wait
//   until fewer than 2 enemies are left. After the last wave it waits for an
//   empty map and canEndGame, and ends the battle as a victory.
// - Roads: a group's stored road index (normal mode, normal and hard level)
//   is clamped to the last road; -1 draws one, by the wave's progress at the
//   normal level, among all roads otherwise; the normal and hard draws are
//   written back into the wave table for the rest of the run.
// - Lanes: rows of as many enemies as the road has lanes; an even row
//   leaves the centre lane free. A group begins timeSpawnGroup + timeSpawn
//   after the enemy before it, each further row timeSpawn after the last.
// - A group whose enemy has no definition, or no road of its kind on the
//   map, is a content fault: logged and skipped.
// - A wave's enemy comes onto its road through ReleaseEnemy, placed at its
//   lane's start, like every enemy that other code (a shot that breaks into
//   enemies, a summon) brings onto a road.
// - Event log: "wave_announced", "wave_called" (by "player", "timeout",
//   "self" or "script", with the bonus paid), "enemy_spawned" (enemy id,
//   road, lane, and by: "wave" or what released it), "enemy_killed" (enemy
//   id, road, lane, the gold it paid, and by when a removal says who),
//   "enemy_exit" (enemy id, road, lane, lives left) and "enemy_replaced"
//   (enemy id, road, lane, by, and the kinds it turned into).
// - The count rule: every enemy released leaves the field exactly once, by
//   EnemyKilled, EnemyReplaced or its exit at the road's end, so that in a
//   won battle the "enemy_spawned" entries equal the "enemy_killed",
//   "enemy_exit" and "enemy_replaced" entries together. A second leaving of
//   the same life changes nothing.
// Frame loop only.

#include "battle/flow/DirectManager.h"
#include "battle/map/Map.h"
#include "battle/state/EnemyPack.h"
#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class DataSpawnEnemy;
class DirectManager;
class EnemyDatabase;
class GameObject;
class GamePlay_Controller;
class GamePlay_UIs;

class GamePlay_SpawnEnemies final : public Component {
public:
    static GamePlay_SpawnEnemies* Instance();

    bool canCallWave = true;
    bool callAllEnemies = false;
    bool canEndGame = true;
    Signal<> onCallWave;
    std::map<EnemyID, const EnemyDatabase*> enemyDatabases;
    std::vector<EnemyPack> enemyPacks;

    bool canCallEnemies() const { return m_canCallEnemies; }
    void SetCanCallEnemies(bool value) { m_canCallEnemies = value; }

    // Lets the prepared wave start (tutorials and stage scripts).
    void CallNextWave();
    // The same, telling the event log who called and the bonus paid.
    void CallNextWave(std::string_view by, int bonus);
    DirectManager* directManager() const;
    // An enemy object of that kind from the pool: active, not placed, not
    // initialised and not counted. Null (logged) for an unknown kind.
    GameObject* GetEnemy(EnemyID enemyID);
    // Brings one enemy of that kind onto `road`, which must be one of the
    // map's roads (the motor keeps it). In this order: CountEnemies + 1; the
    // enemy from the pool, placed at `position`; "enemy_spawned" with `by`
    // ("wave", "box", "whale", ...); an enemy whose template has no motor
    // gets the stand-in motor; its spawn protocol; it walks `lane`, clamped
    // to the road's lanes, from `startDistance`. Its knock-down and its exit
    // are logged as a wave's enemies are. An unknown kind or a road without
    // lanes brings nothing and leaves the count as it was (logged); the
    // result is the enemy, or null.
    GameObject* ReleaseEnemy(EnemyID enemyID, const Road& road, int lane, float startDistance, Vector3 position,
                             std::string_view by);
    void Init();

    // The enemy leaves the field knocked down (or removed, `by` saying how):
    // CountEnemies - 1 and "enemy_killed" with `gold`, the kill reward it
    // paid (0 when it paid none). Called by the component that handles the
    // enemy's death, after the reward is paid. An enemy this battle did not
    // release is still uncounted, but not logged.
    static void EnemyKilled(GameObject* enemy, int gold, std::string_view by = {});
    // The enemy leaves the field by turning into others (a split, a
    // transformation, a revival): CountEnemies - 1 and "enemy_replaced" with
    // `by` and the kinds of `successors`, which the caller releases through
    // ReleaseEnemy with the same `by` (before this call, so that the count
    // never touches 0 in between; an empty list is allowed). The enemy then
    // logs no "enemy_killed".
    static void EnemyReplaced(GameObject* enemy, std::string_view by, std::span<const EnemyID> successors);

    // The packs of one group on a road of `laneCount` lanes (appended).
    static void AddGroupPacks(std::vector<EnemyPack>& out, const EnemyDatabase* database, int pathIndex, int laneCount,
                              int count, float timeSpawn, float timeSpawnGroup);

    // The road a group takes among `roadCount` roads at wave `waveIndex`
    // (from 0) of `maxWave`, for GameSetup's mode, level and stage (see the
    // contract); a draw at the normal or hard level is written back.
    static int ChooseRoad(int& pathIndexNormal, int& pathIndexHard, int roadCount, int waveIndex, int maxWave);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Spawned {
        ObjectHandle object;
        EnemyID enemyID = EnemyID::none;
        int road = 0;
        int lane = 0;
        // This life has left the field (killed, replaced or out).
        bool left = false;
    };

    Routine IESpawn();
    void PrepareWave(DataSpawnEnemy& table, int waveIndex);
    void AnnounceWave(int waveIndex);
    void SpawnPack(const EnemyPack& pack);
    GameObject* Release(const EnemyDatabase* database, const Road& road, int roadIndex, int lane, float startDistance,
                        Vector3 position, std::string_view by);
    Spawned* RecordOf(GameObject* object);
    // The record of the enemy's life about to leave the field, marked as
    // left; null when it was not released here or has already left.
    static Spawned* Leaving(GameObject* enemy, bool* alreadyLeft);
    void OnEnemyEndRoad(GameObject* object);
    GameObject* SourceOf(const EnemyDatabase* database);

    bool m_canCallEnemies = false;
    std::string m_calledBy = "script";
    int m_calledBonus = 0;
    Handle<GamePlay_Controller> m_gamePlay_Controller;
    Handle<GamePlay_UIs> m_gamePlay_UIs;
    ObjectHandle m_sources;
    std::map<const EnemyDatabase*, ObjectHandle> m_sourceObjects;
    std::vector<Spawned> m_spawned;
    // The roads of the wave last announced, reused (see AnnounceWave).
    std::vector<DirectData> m_announced;
    // By the object's slot: 1 + its record's index in m_spawned, 0 for none.
    std::vector<uint32_t> m_recordOfSlot;
};

} // namespace lw
