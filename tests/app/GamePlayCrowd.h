#pragma once
// The real battle scene at full scale, for the allocation test and the
// benchmark: stage 5's "GamePlay" scene (HUD, cameras, spawner, map, pool),
// or a tournament map's, loaded as the app loads it, headless, with 300 walkers of the content's
// first enemy on its roads and 40 towers of the shipped kinds that fight
// (archers and barracks) on its tower points and on extra points beside its
// roads. The walkers' hp is raised so that none of them dies and the crowd
// stays the same size, and their pace lowered so that none reaches a road's
// end within a few minutes; the barracks' soldiers still fall to them and
// come back. With `waves` the stage's own waves keep arriving (repeated, and
// of the other kinds, so that they die to the towers and the next one
// comes); without, the spawner holds its first wave. No test framework here.

#include "allies/AllyComponents.h"
#include "battle/BattleComponents.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/IEnemyMotor.h"
#include "battle/map/Map.h"
#include "battle/state/GamePlay_Data.h"
#include "data/DataSpawnEnemy.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "data/EventDispatcher.h"
#include "data/GameMode.h"
#include "data/GameSetup.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "enemies/EnemyComponents.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/render/Renderer.h"
#include "shell/Extensions.h"
#include "shell/GameScenes.h"
#include "shell/PoolingManager.h"
#include "shell/SavePrefsShellStore.h"
#include "shell/TimeGame.h"
#include "towers/Tower.h"
#include "towers/TowerComponents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lw::gameplaycrowd {

inline constexpr int kStage = 5;
inline constexpr int kEnemies = 300;
inline constexpr int kTowers = 40;
// Every fourth tower is a barracks, the others archers.
inline constexpr int kBarracksEvery = 4;
inline constexpr float kEnemyHp = 1e8f;
inline constexpr float kStep = 1 / 60.f;
// Game time the crowd must stay on its roads.
inline constexpr float kCrowdSeconds = 300;
// How many times the stage's waves are played in a row with `waves`.
inline constexpr int kWaveRounds = 6;
// The waves of one round (the stage's table), set by Prepare.
inline int g_wavesPerRound = 0;

// The map the crowd fights on: a stage of the normal maps or a tournament map.
struct Field {
    GameMode mode = GameMode::normal;
    int stage = kStage;
    // Game time the crowd must stay on its roads.
    float crowdSeconds = kCrowdSeconds;
};

struct Scene {
    std::vector<ObjectHandle> enemies;
    std::vector<Handle<Tower>> towers;
    // Empty when the scene came up whole; else what failed.
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// The headless renderer of a battle run by the app without a screenshot,
// for as long as it lives.
struct HeadlessRenderer {
    HeadlessRenderer() {
        Renderer::Init(RenderMode::Headless, 1280, 720);
        Renderer::SetScreenshotPending(false);
    }
    ~HeadlessRenderer() { Renderer::Shutdown(); }
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;
};

// The content and the scene registry, as the app sets them up, with the
// store in memory; call before the engine is made.
inline std::string Prepare(bool waves, Field field = {}) {
    SetPrefs(MakeMemoryPrefStore());
    Screen::SetSize(1280, 720);
    GameSetup::gameMode = field.mode;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect = field.stage;
    TimeGame::SetTimeScaleAds(1);
    TimeGame::SetTimeScale(1);
    TargetManager::Clear();
    EventDispatcher::Clear();
    if (!ResourcesData::Load().empty())
        return "the content pack did not load";
    DataSpawnEnemy* table = field.mode == GameMode::tournament ? ResourcesData::GetDataSpawnEnemyTournament(field.stage)
                                                               : ResourcesData::GetDataSpawnEnemyNormal(field.stage);
    if (!table || table->waves.empty())
        return "the stage has no waves";
    g_wavesPerRound = int(table->waves.size());
    if (waves) {
        const std::vector<DataSpawnEnemy::Wave> round = table->waves;
        for (int r = 1; r < kWaveRounds; ++r)
            table->waves.insert(table->waves.end(), round.begin(), round.end());
        for (DataSpawnEnemy::Wave& w : table->waves)
            for (DataSpawnEnemy::Wave::Group& g : w.groups)
                if (g.enemyID == EnemyID::enemy0)
                    g.enemyID = EnemyID::enemy1;
    }
    return {};
}

inline void Register() {
    InstallSavePrefsShellStore();
    RegisterGameScenes();
    RegisterBattleComponents();
    RegisterTowerComponents();
    RegisterEnemyComponents();
    RegisterAllyComponents();
    BattleScene::Register();
}

// The distance from `p` to the nearest lane of any road.
inline float DistanceToRoads(Vector2 p, const std::vector<Road>& roads) {
    float best = 1e9f;
    for (const Road& road : roads)
        for (const Lane& lane : road)
            for (size_t i = 1; i < lane.size(); ++i) {
                const Vector2 s = lane[i - 1].XY(), se = lane[i].XY() - s;
                const float t =
                    se.SqrMagnitude() > 0 ? std::clamp(Vector2::Dot(p - s, se) / se.SqrMagnitude(), 0.f, 1.f) : 0.f;
                best = std::min(best, Vector2::Distance(p, s + se * t));
            }
    return best;
}

// Points for the towers the stage's own points cannot hold: on a grid over
// the field, off the roads but within a tower's reach of them (nearest
// first), and clear of every other point.
inline std::vector<Vector2> ExtraPoints(const std::vector<Road>& roads, const MapGeometry& geometry, int count) {
    struct Place {
        Vector2 p;
        float road;
    };
    std::vector<Place> places;
    for (float x = -10.4f; x <= 10.4f; x += 1.3f)
        for (float y = -7.8f; y <= 7.8f; y += 1.3f) {
            const float d = DistanceToRoads({x, y}, roads);
            if (d >= 0.9f && d <= 2.5f)
                places.push_back({{x, y}, d});
        }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.road < b.road; });
    std::vector<Vector2> taken;
    for (const TowerPointDefinition& d : geometry.towerPoints)
        taken.push_back(d.position);
    std::vector<Vector2> out;
    for (const Place& place : places) {
        if (int(out.size()) >= count)
            break;
        bool clear = true;
        for (Vector2 q : taken)
            clear = clear && Vector2::Distance(place.p, q) >= 1.25f;
        if (!clear)
            continue;
        taken.push_back(place.p);
        out.push_back(place.p);
    }
    return out;
}

// Builds the scene in `engine` (made after Prepare and Register): loads the
// battle, steps through its opening, raises the towers and places the crowd.
// `field` is the one Prepare was given.
inline Scene Build(Engine& engine, bool waves, Field field = {}) {
    Scene scene;
    SceneManager::LoadScene(BattleScene::kSceneName, true);
    // The opening camera move starts with the scene's first frame.
    engine.Tick(kStep);
    for (int i = 0; i < 1200; ++i) {
        Camera_ViewStart* opening = Camera_ViewStart::Instance();
        if (!opening || opening->complete)
            break;
        engine.Tick(kStep);
    }
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    TowerPointManager* points = TowerPointManager::Instance();
    const MapDatabase* map = field.mode == GameMode::tournament ? ResourcesData::GetMapTournamentDatabase(field.stage)
                                                                : ResourcesData::GetMapDatabases(field.stage);
    const std::vector<Road>* roads = Map::GetWays(WayType::normal, MovementType::road);
    if (!spawner || !points || !map || !roads || roads->empty()) {
        scene.problem = "the battle scene did not come up";
        return scene;
    }
    spawner->canEndGame = false;
    spawner->canCallWave = waves;
    GamePlay_Data::SetHealthy(1000000);
    GamePlay_Data::SetMoney(0);

    EnemyDatabase* walker = nullptr;
    for (auto& d : ResourcesData::Instance()->enemyDatabases)
        if (d && d->enemyID == EnemyID::enemy0)
            walker = d.get();
    const TowerDatabase* archer = ResourcesData::GetTowerDatabase(TowerID::archer);
    const TowerDatabase* barracks = ResourcesData::GetTowerDatabase(TowerID::trooper);
    auto* stats = walker ? dynamic_cast<EnemyData*>(walker->data.get()) : nullptr;
    if (!stats || !archer || !barracks) {
        scene.problem = "the content lacks the walker, the archer or the barracks";
        return scene;
    }

    std::vector<TowerPoint*> all;
    points->gameObject()->GetComponentsInChildren<TowerPoint>(all);
    if (Map* m = Map::Instance()) {
        std::vector<TowerPoint*> onMap;
        m->gameObject()->GetComponentsInChildren<TowerPoint>(onMap);
        for (TowerPoint* p : onMap)
            if (std::find(all.begin(), all.end(), p) == all.end())
                all.push_back(p);
    }
    const int missing = kTowers - int(all.size());
    if (missing > 0) {
        MapGeometry extra = map->geometry;
        extra.towerPoints.clear();
        int n = 0;
        for (Vector2 p : ExtraPoints(*roads, map->geometry, missing))
            extra.towerPoints.emplace_back("CrowdPoint" + std::to_string(++n), p);
        GameObject* parent = all.empty() ? points->gameObject() : all.front()->gameObject()->parent();
        for (TowerPoint* p : TowerPointManager::BuildPoints(extra, parent))
            all.push_back(p);
    }
    for (size_t i = 0; i < all.size() && int(scene.towers.size()) < kTowers; ++i) {
        const TowerDatabase& kind = i % kBarracksEvery == kBarracksEvery - 1 ? *barracks : *archer;
        if (Tower* t = all[i]->Build(kind))
            scene.towers.push_back(Handle<Tower>(t));
    }

    // The crowd: spread over every lane of every road, over the first half of
    // each, slow enough to stay there.
    float shortest = 1e9f;
    size_t lanes = 0;
    for (const Road& road : *roads) {
        shortest = std::min(shortest, Extensions::GetLengthPath(road.front()));
        lanes += road.size();
    }
    stats->maxHp = kEnemyHp;
    stats->speedMovement = 0.4f * shortest / field.crowdSeconds;
    const int perLane = (kEnemies + int(lanes) - 1) / int(lanes);
    const float spacing = (0.5f * shortest - 1) / float(perLane);
    scene.enemies.reserve(kEnemies);
    for (int i = 0; i < kEnemies; ++i) {
        const Road& road = (*roads)[size_t(i) % roads->size()];
        const size_t lane = (size_t(i) / roads->size()) % road.size();
        const float start = 1 + float(size_t(i) / lanes) * spacing;
        GameObject* o = spawner->GetEnemy(EnemyID::enemy0);
        if (!o) {
            scene.problem = "a walker did not come from the pool";
            return scene;
        }
        o->transform().SetPosition(Extensions::GetPositionAtDistance(road[lane], start));
        if (ObjectInit* init = o->GetComponent<ObjectInit>())
            init->Init();
        if (IEnemyMotor* motor = o->GetComponent<IEnemyMotor>())
            motor->SetPath(road, int(lane), start);
        scene.enemies.push_back(ObjectHandle(o));
    }
    if (int(scene.towers.size()) != kTowers)
        scene.problem = "only " + std::to_string(scene.towers.size()) + " towers were built on " +
                        std::to_string(all.size()) + " points";
    return scene;
}

// Calls the announced wave at once, as a player in a hurry does.
inline void CallWaveEarly() {
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance(); spawner && !spawner->canCallEnemies())
        spawner->CallNextWave();
}

// The walkers of the crowd still on the field.
inline int Walking(const Scene& scene) {
    int n = 0;
    for (const ObjectHandle& h : scene.enemies)
        n += h.Get() && h->activeInHierarchy();
    return n;
}

} // namespace lw::gameplaycrowd
