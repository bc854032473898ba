/*
 * Runs the battle's waves and keeps the book on each enemy it releases. IESpawn reads the stage's
 * table and, wave by wave, turns groups into packs, announces their roads, waits for a call and
 * releases the packs one after another. Release is the shared way in for wave packs and for
 * enemies released by other code: it raises the live count, takes an object from the pool and sets
 * it on its road. EnemyKilled and EnemyReplaced lower that count again, and IESpawn watches it to
 * start the next wave or end the battle. A record per object, with its left flag, keeps one
 * departure from being counted twice.
 */
#include "battle/flow/GamePlay_SpawnEnemies.h"

#include "battle/camera/Camera_ViewStart.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/DirectManager.h"
#include "battle/flow/DirectShowEnemies.h"
#include "battle/flow/EnemyMotorStandIn.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/hud/GamePlay_UIs.h"
#include "battle/map/IEnemyMotor.h"
#include "battle/map/Map.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/DataSpawnEnemy.h"
#include "data/EnemyDatabase.h"
#include "data/EnumNames.h"
#include "data/EventDispatcher.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneInstance.h"
#include "platform/Templates.h"
#include "shell/PoolingManager.h"

#include <algorithm>

namespace lw {

namespace {

std::string EnemyName(EnemyID id) {
    return EnumKeyText(id);
}

const std::vector<Road>* RoadsOf(const EnemyDatabase* d) {
    return Map::GetWays(d->wayType, d->roadType);
}

} // namespace

GamePlay_SpawnEnemies* GamePlay_SpawnEnemies::Instance() {
    return SceneInstance<GamePlay_SpawnEnemies>::Get();
}

void GamePlay_SpawnEnemies::Awake() {
    SceneInstance<GamePlay_SpawnEnemies>::Set(this);
    m_gamePlay_Controller = Handle<GamePlay_Controller>(gameObject()->GetComponent<GamePlay_Controller>());
    m_gamePlay_UIs = Handle<GamePlay_UIs>(gameObject()->GetComponent<GamePlay_UIs>());
}

void GamePlay_SpawnEnemies::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<GamePlay_SpawnEnemies>::Clear(this);
}

// Init must come before the coroutine, since IESpawn and everything that releases an enemy look
// definitions up in enemyDatabases.
void GamePlay_SpawnEnemies::Start() {
    Init();
    if (!Map::Instance()) {
        // The map loader has already sent the player back to the menu; an
        // empty map must not run waves (nor win the battle).
        LW_LOG_ERROR("the battle has no map; no wave runs");
        return;
    }
    EventDispatcher::AddEvent(
        EventID::EnemyEndRoad,
        [this](const std::any& argument) {
            if (const ObjectHandle* h = EventArg<ObjectHandle>(argument))
                OnEnemyEndRoad(h->Get());
        },
        this);
    StartCoroutine(IESpawn());
}

// Null entries are skipped, and when two definitions share an ID the first one stays, because
// emplace does not overwrite. The map holds plain pointers, so the definitions must outlive it.
void GamePlay_SpawnEnemies::Init() {
    enemyDatabases.clear();
    for (const auto& d : ResourcesData::GetEnemyDatabases())
        if (d)
            enemyDatabases.emplace(d->enemyID, d.get());
}

DirectManager* GamePlay_SpawnEnemies::directManager() const {
    return DirectManager::Instance();
}

void GamePlay_SpawnEnemies::CallNextWave() {
    CallNextWave("script", 0);
}

// Only the first call for a wave is credited; a later one changes neither caller nor bonus. The
// flag stays true from that call until IESpawn prepares the next wave and sets it afresh, so a
// call made while enemies are still being released does not carry over.
void GamePlay_SpawnEnemies::CallNextWave(std::string_view by, int bonus) {
    if (!m_canCallEnemies) {
        m_calledBy = std::string(by);
        m_calledBonus = bonus;
    }
    m_canCallEnemies = true;
}

// Keeps one source object per definition, which GetEnemy hands to the pool to copy. Sources sit
// under an inactive holder, so they take no part in the battle themselves. A source that has been
// destroyed is made again; a failed load is not remembered and is tried again at the next request.
GameObject* GamePlay_SpawnEnemies::SourceOf(const EnemyDatabase* database) {
    auto it = m_sourceObjects.find(database);
    if (it != m_sourceObjects.end())
        if (GameObject* o = it->second.Get())
            return o;
    GameObject* holder = m_sources.Get();
    if (!holder) {
        holder = CreateObject("EnemySources", gameObject(), false);
        m_sources = ObjectHandle(holder);
    }
    GameObject* source = Templates::Instantiate(database->GetSource(), holder);
    if (!source)
        return nullptr;
    m_sourceObjects[database] = ObjectHandle(source);
    return source;
}

GameObject* GamePlay_SpawnEnemies::GetEnemy(EnemyID enemyID) {
    auto it = enemyDatabases.find(enemyID);
    if (it == enemyDatabases.end() || !it->second) {
        LW_LOG_ERROR("no enemy definition for " + EnemyName(enemyID));
        return nullptr;
    }
    GameObject* source = SourceOf(it->second);
    if (!source)
        return nullptr;
    return PoolingManager::GetObjectPooled(source);
}

// Lays a group out in rows as wide as the road. With 3 lanes and 5 enemies, the first row takes
// lanes 0, 1 and 2; the second has two enemies, an even number on an odd road, and shifts to lanes
// 1 and 2, leaving the centre lane 0 free. The shift cannot leave the road, since such a row is
// shorter than the lane count. timeSpawn falls on the first enemy of each row, here i = 0 and i =
// 3, and timeSpawnGroup on i = 0 alone.
void GamePlay_SpawnEnemies::AddGroupPacks(std::vector<EnemyPack>& out, const EnemyDatabase* database, int pathIndex,
                                          int laneCount, int count, float timeSpawn, float timeSpawnGroup) {
    const int L = std::max(laneCount, 1);
    for (int i = 0; i < count; ++i) {
        const int r = i / L;
        const int k = i % L;
        const int m = std::min(count - r * L, L);
        EnemyPack pack;
        pack.database = database;
        pack.pathIndex = pathIndex;
        pack.laneIndex = (L % 2 == 1 && m % 2 == 0) ? k + 1 : k;
        pack.timeSpawn = (i == 0 ? timeSpawnGroup : 0.0f) + (k == 0 ? timeSpawn : 0.0f);
        out.push_back(pack);
    }
}

// Returns a road index from 0 to n - 1; n must be at least 1, which PrepareWave checks. An index
// set in the table is used but capped at the last road: 5 on a map with 3 roads gives 2. A
// negative one means a random draw. On the normal and hard levels the draw is written back through
// the reference into the group, so the group keeps that road if it is prepared again. Other levels
// and modes draw each time.
int GamePlay_SpawnEnemies::ChooseRoad(int& pathIndexNormal, int& pathIndexHard, int n, int waveIndex, int maxWave) {
    const bool normalMode = GameSetup::gameMode == GameMode::normal;
    const GameLevel level = GameSetup::gameLevel;
    int a = -1;
    if (normalMode && level == GameLevel::normal)
        a = pathIndexNormal;
    else if (normalMode && level == GameLevel::hard)
        a = pathIndexHard;
    int p = std::min(a, n - 1);
    if (p >= 0)
        return p;
    if (normalMode && level == GameLevel::normal) {
        // Early waves draw from fewer roads. With 10 waves on a stage up to 40, index 2 gives g =
        // 0.2 and the first road only, index 5 gives 0.5 and at most two roads, and index 7 gives
        // 0.7 and all of them.
        const float g = maxWave > 0 ? float(waveIndex) / float(maxWave) : 0.0f;
        int allowed = n;
        if (GameSetup::stageSelect <= 40)
            allowed = g < 0.3f ? 1 : (g < 0.6f ? std::min(n, 2) : n);
        else
            allowed = g < 0.2f ? 1 : (g < 0.6f ? std::min(n, 4) : n);
        p = Random::Game().Range(0, allowed);
        pathIndexNormal = p;
    } else if (normalMode && level == GameLevel::hard) {
        p = Random::Game().Range(0, n);
        pathIndexHard = p;
    } else {
        p = Random::Game().Range(0, n);
    }
    return p;
}

// Roads are chosen here, before the announcement, so the indicators and the released enemies
// agree. waveIndex must be inside the table. A group without a definition or a road is logged and
// skipped, and the rest of the wave still runs.
void GamePlay_SpawnEnemies::PrepareWave(DataSpawnEnemy& table, int waveIndex) {
    enemyPacks.clear();
    for (DataSpawnEnemy::Wave::Group& group : table.waves[size_t(waveIndex)].groups) {
        auto it = enemyDatabases.find(group.enemyID);
        if (it == enemyDatabases.end() || !it->second) {
            LW_LOG_ERROR("content: wave " + std::to_string(waveIndex + 1) + " names the enemy " +
                         EnemyName(group.enemyID) + ", which has no definition; the group is skipped");
            continue;
        }
        const EnemyDatabase* d = it->second;
        const std::vector<Road>* roads = RoadsOf(d);
        const int n = roads ? int(roads->size()) : 0;
        if (n == 0) {
            LW_LOG_ERROR("content: the map has no road for the enemy " + EnemyName(group.enemyID) +
                         "; its group in wave " + std::to_string(waveIndex + 1) + " is skipped");
            continue;
        }
        const int p = ChooseRoad(group.pathIndexNormal, group.pathIndexHard, n, waveIndex, GamePlay_Data::MaxWave());
        const int lanes = int((*roads)[size_t(p)].size());
        AddGroupPacks(enemyPacks, d, p, lanes, group.count, group.timeSpawn, group.timeSpawnGroup);
    }
}

// Merges the packs into one entry per road kind and centre lane, with a count per definition. Five
// packs of one kind and two of another on the same centre lane become one entry holding 5 and 2.
void GamePlay_SpawnEnemies::AnnounceWave(int waveIndex) {
    // The roads of the wave in m_announced[0, roads): entries and their lists
    // are kept from wave to wave, so that an announcement allocates nothing.
    size_t roads = 0;
    for (const EnemyPack& pack : enemyPacks) {
        const std::vector<Road>* ways = RoadsOf(pack.database);
        if (!ways || pack.pathIndex >= int(ways->size()) || (*ways)[size_t(pack.pathIndex)].empty())
            continue;
        const Lane& centre = (*ways)[size_t(pack.pathIndex)][0];
        auto end = m_announced.begin() + std::ptrdiff_t(roads);
        // The search stops at end because the entries past it are left over from earlier waves and
        // must not match.
        auto entry = std::find_if(m_announced.begin(), end, [&](const DirectData& e) {
            return e.movementType == pack.database->roadType && e.centreLane == centre;
        });
        if (entry == end) {
            if (roads == m_announced.size())
                m_announced.emplace_back();
            // Taken anew from begin(), since emplace_back may have moved the entries and made the
            // old iterator invalid. Clearing the reused list drops the counts of an earlier wave.
            entry = m_announced.begin() + std::ptrdiff_t(roads++);
            entry->movementType = pack.database->roadType;
            entry->centreLane = centre;
            entry->enemies.clear();
        }
        auto count = std::find_if(entry->enemies.begin(), entry->enemies.end(),
                                  [&](const auto& c) { return c.first == pack.database; });
        if (count == entry->enemies.end())
            entry->enemies.emplace_back(pack.database, 1);
        else
            ++count->second;
    }
    // The span points into m_announced, so it holds only until the next announcement rewrites
    // those entries.
    const std::span<const DirectData> datas(m_announced.data(), roads);
    // True for the first wave only: IESpawn raises WaveCurrent from 0 after the call, not at the
    // announcement. The logged countdown is doubled for it, so a duration of 10 is recorded as 20.
    const bool waveStart = GamePlay_Data::WaveCurrent() == 0;
    if (DirectManager* manager = directManager())
        manager->CallDirect(datas, waveStart);
    else
        LW_LOG_WARN("the battle has no wave-call indicators; the wave waits for a call");
    if (EventLog::Enabled()) {
        DirectManager* manager = directManager();
        EventLog::Record("wave_announced", {{"wave", waveIndex + 1},
                                            {"enemies", enemyPacks.size()},
                                            {"roads", datas.size()},
                                            {"countdown", manager ? manager->duration * (waveStart ? 2 : 1) : 0}});
    }
}

Routine GamePlay_SpawnEnemies::IESpawn() {
    co_await WaitEndOfFrame{};
    // The first wave waits for the opening camera move, when the battle has one.
    co_await WaitUntil([] {
        Camera_ViewStart* opening = Camera_ViewStart::Instance();
        return !opening || opening->complete;
    });

    DataSpawnEnemy* table = GameSetup::gameMode == GameMode::normal
                                ? ResourcesData::GetDataSpawnEnemyNormal(GameSetup::stageSelect)
                                : ResourcesData::GetDataSpawnEnemyTournament(GameSetup::stageSelect);
    const int waveCount = table ? int(table->waves.size()) : 0;
    // Set before any wave is prepared, because ChooseRoad measures a wave's progress against
    // MaxWave.
    GamePlay_Data::SetMaxWave(waveCount);
    GamePlay_Data::SetWaveCurrent(0);
    // A stage without waves is a content fault: it must never hand out a
    // won battle's stars and rewards.
    if (waveCount == 0) {
        LW_LOG_ERROR("content: stage " + std::to_string(GameSetup::stageSelect) +
                     (table ? " has an empty wave table" : " has no wave table") + "; the battle ends unwon");
        if (GamePlay_Controller* c = m_gamePlay_Controller.Get())
            c->CallEndGame(false);
        co_return;
    }

    // Every kind of the table is made ready now, so that a kind's first
    // wave does not read its template in the middle of the fight.
    for (const DataSpawnEnemy::Wave& wave : table->waves)
        for (const DataSpawnEnemy::Wave::Group& group : wave.groups)
            if (auto it = enemyDatabases.find(group.enemyID); it != enemyDatabases.end() && it->second)
                SourceOf(it->second);

    // The loop has no end condition of its own; the pass after the last wave takes the branch
    // below, waits for the field to empty and reports the victory.
    for (int waveIndex = 0;; ++waveIndex) {
        if (waveIndex >= waveCount) {
            callAllEnemies = true;
            co_await WaitUntil([this] { return GamePlay_Data::CountEnemies() <= 0 && canEndGame; });
            if (GamePlay_Controller* c = m_gamePlay_Controller.Get())
                c->CallEndGame(true);
            co_return;
        }

        PrepareWave(*table, waveIndex);

        const GameMode mode = GameSetup::gameMode;
        // These waves call themselves. In every other case the flag is reset to false, and the
        // wave waits for CallNextWave.
        m_canCallEnemies =
            (mode == GameMode::normal && GameSetup::gameLevel == GameLevel::veryHard && GameSetup::stageSelect > 3) ||
            mode == GameMode::tournament;
        m_calledBy = m_canCallEnemies ? "self" : "script";
        m_calledBonus = 0;

        // While canCallWave is false the wave is neither announced nor released. A CallNextWave
        // during this wait already counts, and the wave then starts without indicators.
        co_await WaitUntil([this] { return canCallWave; });
        if (!m_canCallEnemies)
            AnnounceWave(waveIndex);
        else if (EventLog::Enabled())
            EventLog::Record("wave_announced",
                             {{"wave", waveIndex + 1}, {"enemies", enemyPacks.size()}, {"roads", 0}, {"countdown", 0}});
        co_await WaitUntil([this] { return m_canCallEnemies; });

        if (DirectManager* manager = directManager())
            manager->ClearDirect();
        DirectShowEnemies::Show(nullptr);

        // A stage with a single wave plays the first-wave sound, as index 0 is tested first.
        if (waveIndex == 0)
            BattleServices().PlaySound("first_wave");
        else if (waveIndex == waveCount - 1)
            BattleServices().PlaySound("last_wave");
        // Counted from 1 and set before ActiveWave and onCallWave, so whatever they run already
        // reads the new number.
        GamePlay_Data::SetWaveCurrent(waveIndex + 1);
        if (EventLog::Enabled())
            EventLog::Record("wave_called", {{"wave", waveIndex + 1}, {"by", m_calledBy}, {"bonus", m_calledBonus}});
        if (GamePlay_UIs* ui = m_gamePlay_UIs.Get())
            ui->ActiveWave();
        onCallWave.Invoke();

        // The first pack comes out at once with the call; its own timeSpawn is not waited for.
        // Each later pack waits its time after the one before it.
        for (size_t i = 0; i < enemyPacks.size(); ++i) {
            if (i > 0)
                co_await WaitForSeconds{enemyPacks[i].timeSpawn};
            SpawnPack(enemyPacks[i]);
        }

        // One remaining enemy does not hold up the next wave. After the last wave the stricter
        // test above applies, which needs the count at 0.
        co_await WaitUntil([] { return GamePlay_Data::CountEnemies() < 2; });
    }
}

// m_recordOfSlot stores the index plus one, and 0 means no record: a 3 in slot 7 points at
// m_spawned[2]. Comparing the object as well rejects a record left by an earlier object in the
// same slot.
GamePlay_SpawnEnemies::Spawned* GamePlay_SpawnEnemies::RecordOf(GameObject* object) {
    // Looked up by the object's slot in constant time: every spawn and every
    // death asks. A record whose object is gone never answers.
    if (!object || object->slotIndex() >= m_recordOfSlot.size())
        return nullptr;
    const uint32_t index = m_recordOfSlot[object->slotIndex()];
    if (index == 0 || m_spawned[index - 1].object.Get() != object)
        return nullptr;
    return &m_spawned[index - 1];
}

// The lane is clamped here as well as in Release, because the start position is read from it
// first. A lane without points starts at the origin.
void GamePlay_SpawnEnemies::SpawnPack(const EnemyPack& pack) {
    const EnemyDatabase* d = pack.database;
    const std::vector<Road>* roads = RoadsOf(d);
    if (!roads || pack.pathIndex < 0 || pack.pathIndex >= int(roads->size())) {
        LW_LOG_ERROR("the enemy " + EnemyName(d->enemyID) + " could not be spawned: its road is not on the map");
        return;
    }
    const Road& road = (*roads)[size_t(pack.pathIndex)];
    const int lane = road.empty() ? 0 : std::clamp(pack.laneIndex, 0, int(road.size()) - 1);
    const Vector3 start = !road.empty() && !road[size_t(lane)].empty() ? road[size_t(lane)].front() : Vector3{};
    Release(d, road, pack.pathIndex, lane, 0, start, "wave");
}

// The road is recognised by its address, so a copy of one of the map's roads is logged as -1 too.
// The index serves the record and the log; the enemy walks the road passed in.
GameObject* GamePlay_SpawnEnemies::ReleaseEnemy(EnemyID enemyID, const Road& road, int lane, float startDistance,
                                                Vector3 position, std::string_view by) {
    auto it = enemyDatabases.find(enemyID);
    if (it == enemyDatabases.end() || !it->second) {
        LW_LOG_ERROR("no enemy definition for " + EnemyName(enemyID) + "; nothing is released");
        return nullptr;
    }
    // The log names the road by its index among the map's roads of the
    // enemy's kind, as the wave's packs do; -1 for a road of another kind.
    int roadIndex = -1;
    if (const std::vector<Road>* roads = RoadsOf(it->second))
        for (size_t i = 0; i < roads->size(); ++i)
            if (&(*roads)[i] == &road)
                roadIndex = int(i);
    return Release(it->second, road, roadIndex, lane, startDistance, position, by);
}

GameObject* GamePlay_SpawnEnemies::Release(const EnemyDatabase* d, const Road& road, int roadIndex, int laneIndex,
                                           float startDistance, Vector3 position, std::string_view by) {
    if (road.empty()) {
        LW_LOG_ERROR("the enemy " + EnemyName(d->enemyID) + " could not be spawned: its road has no lanes");
        return nullptr;
    }
    // Counted before the pool hands the object out, so code that runs as it comes up already sees
    // it in the count; a failure takes the count back.
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() + 1);
    GameObject* enemy = GetEnemy(d->enemyID);
    if (!enemy) {
        LW_LOG_ERROR("the enemy " + EnemyName(d->enemyID) + " could not be spawned");
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        return nullptr;
    }
    const int lane = std::clamp(laneIndex, 0, int(road.size()) - 1);
    enemy->transform().SetPosition(position);

    // A pooled object that comes round again finds its old record. Its fields are rewritten below,
    // and left must go back to false, or its next death would be ignored.
    Spawned* record = RecordOf(enemy);
    if (!record) {
        m_spawned.push_back({ObjectHandle(enemy), d->enemyID, roadIndex, lane});
        record = &m_spawned.back();
        if (enemy->slotIndex() >= m_recordOfSlot.size())
            m_recordOfSlot.resize(enemy->slotIndex() + 1, 0);
        // The size after the push is the new index plus one, which keeps 0 free for slots without
        // a record.
        m_recordOfSlot[enemy->slotIndex()] = uint32_t(m_spawned.size());
    }
    record->enemyID = d->enemyID;
    record->road = roadIndex;
    record->lane = lane;
    record->left = false;
    if (EventLog::Enabled())
        EventLog::Record(
            "enemy_spawned",
            {{"enemy", EnemyName(d->enemyID)}, {"road", roadIndex}, {"lane", lane}, {"by", std::string(by)}});

    IEnemyMotor* motor = enemy->GetComponent<IEnemyMotor>();
    if (!motor) {
        EnemyMotorStandIn* standIn = enemy->AddComponent<EnemyMotorStandIn>();
        standIn->database = d;
        motor = standIn;
    } else if (auto* standIn = dynamic_cast<EnemyMotorStandIn*>(motor)) {
        standIn->database = d;
    }
    if (ObjectInit* init = enemy->GetComponent<ObjectInit>())
        init->Init();
    // Checked after Init. An object that is not active gets no path, but it is still returned and
    // stays in the count.
    if (enemy->activeInHierarchy())
        motor->SetPath(road, lane, startDistance);
    return enemy;
}

// Marks an enemy as gone, once. It returns the record the first time; null with alreadyLeft true
// means the departure was handled before, and null with false means there is no record, or no
// spawner.
GamePlay_SpawnEnemies::Spawned* GamePlay_SpawnEnemies::Leaving(GameObject* enemy, bool* alreadyLeft) {
    GamePlay_SpawnEnemies* self = Instance();
    Spawned* s = self ? self->RecordOf(enemy) : nullptr;
    *alreadyLeft = s && s->left;
    if (!s || s->left)
        return nullptr;
    s->left = true;
    return s;
}

// An enemy without a record still lowers the count; it is only left out of the log.
void GamePlay_SpawnEnemies::EnemyKilled(GameObject* enemy, int gold, std::string_view by) {
    bool alreadyLeft = false;
    Spawned* s = Leaving(enemy, &alreadyLeft);
    if (alreadyLeft)
        return;
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    if (!s || !EventLog::Enabled())
        return;
    nlohmann::json entry = {{"enemy", EnemyName(s->enemyID)}, {"road", s->road}, {"lane", s->lane}, {"gold", gold}};
    if (!by.empty())
        entry["by"] = std::string(by);
    EventLog::Record("enemy_killed", std::move(entry));
}

// Takes one enemy off the count; the successors are only logged here and are counted when Release
// brings them out. With one enemy left and two successors, the count goes 1, 3, 2 if they are
// released before this call and 1, 0, 2 if after, and 0 is what IESpawn waits for after the last
// wave.
void GamePlay_SpawnEnemies::EnemyReplaced(GameObject* enemy, std::string_view by, std::span<const EnemyID> successors) {
    bool alreadyLeft = false;
    Spawned* s = Leaving(enemy, &alreadyLeft);
    if (alreadyLeft)
        return;
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    if (!s || !EventLog::Enabled())
        return;
    nlohmann::json kinds = nlohmann::json::array();
    for (EnemyID id : successors)
        kinds.push_back(EnemyName(id));
    EventLog::Record("enemy_replaced", {{"enemy", EnemyName(s->enemyID)},
                                        {"road", s->road},
                                        {"lane", s->lane},
                                        {"by", std::string(by)},
                                        {"successors", std::move(kinds)}});
}

// The mark is set even when the log is off, since it makes a later EnemyKilled or EnemyReplaced
// for the same object return at once. The live count is not changed here. Without a record, only
// the lives are logged.
void GamePlay_SpawnEnemies::OnEnemyEndRoad(GameObject* object) {
    Spawned* s = object ? RecordOf(object) : nullptr;
    if (s)
        s->left = true;
    if (!EventLog::Enabled())
        return;
    if (s)
        EventLog::Record("enemy_exit", {{"enemy", EnemyName(s->enemyID)},
                                        {"road", s->road},
                                        {"lane", s->lane},
                                        {"lives", GamePlay_Data::Healthy()}});
    else
        EventLog::Record("enemy_exit", {{"lives", GamePlay_Data::Healthy()}});
}

} // namespace lw
