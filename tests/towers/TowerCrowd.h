#pragma once
// A crowded battle of the game's own units for the allocation test and the
// benchmark: 300 walkers of the content's first enemy on the lanes of a
// long winding road and 40 archer towers on tower points beside it, all
// from their real templates and definitions, shooting pooled arrows. The
// walkers' hp is raised so that none dies and the crowd stays the same
// size, and their pace lowered so that none reaches the road's end. No test
// framework here.

#include "allies/AllyComponents.h"
#include "battle/BattleComponents.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/map/IEnemyMotor.h"
#include "battle/map/Map.h"
#include "battle/map/Path.h"
#include "battle/state/GamePlay_Data.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "enemies/EnemyComponents.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Templates.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "towers/Tower.h"
#include "towers/TowerComponents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ShotEffect.h"

#include <string>
#include <vector>

namespace lw::towercrowd {

inline constexpr int kEnemies = 300;
inline constexpr int kTowers = 40;
inline constexpr float kEnemyHp = 1e8f;
// Slow enough that the front walker is still on the road after several
// minutes of game time.
inline constexpr float kEnemySpeed = 0.4f;

// The forms of a mixed crowd, a round of the kinds each: the top plain
// level and the last node of each branch (rockets and ring blasts, ghosts and
// healing rings, the electric ball, rolling snowballs and snowmen).
inline const std::vector<TowerLevel> kMixedLevels = {{3, 0, 0}, {4, 1, 3}, {4, 2, 3}};

struct Scene {
    std::vector<ObjectHandle> enemies;
    std::vector<Handle<Tower>> towers;
    bool ok = false;
};

inline void Register() {
    RegisterShellComponents();
    RegisterBattleComponents();
    RegisterTowerComponents();
    RegisterEnemyComponents();
    RegisterAllyComponents();
}

// Loads the content pack (the store in memory, normal stage 1) and builds
// the scene in the current engine; `ok` is false when the content or a
// template did not load. The towers are of the given kinds in turn, point
// by point (archers alone by default), and each round of the kinds takes the
// next of `levels` in turn (level 1 by default), so that branch forms stand
// beside the plain ones.
inline Scene Build(const std::vector<TowerID>& kinds = {TowerID::archer},
                   const std::vector<TowerLevel>& levels = {TowerLevel{1, 0, 0}}) {
    Scene scene;
    SetPrefs(MakeMemoryPrefStore());
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect = 1;
    TimeGame::SetTimeScaleAds(1);
    TimeGame::SetTimeScale(1);
    TargetManager::Clear();
    if (!ResourcesData::Load().empty())
        return scene;
    EnemyDatabase* walker = nullptr;
    for (auto& d : ResourcesData::Instance()->enemyDatabases)
        if (d && d->enemyID == EnemyID::enemy0)
            walker = d.get();
    std::vector<const TowerDatabase*> databases;
    for (TowerID id : kinds)
        if (const TowerDatabase* d = ResourcesData::GetTowerDatabase(id))
            databases.push_back(d);
    if (!walker || databases.empty() || databases.size() != kinds.size() || levels.empty())
        return scene;
    if (auto* stats = dynamic_cast<EnemyData*>(walker->data.get())) {
        stats->maxHp = kEnemyHp;
        stats->speedMovement = kEnemySpeed;
    }

    for (float x : {-12.f, 12.f})
        for (float y : {-9.f, 9.f}) {
            GameObject* corner = CreateObject("Corner");
            corner->transform().SetPosition({x, y, y});
            corner->AddComponent<CircleCollider2D>()->radius = 0.1f;
        }
    GameObject* templates = CreateObject("PoolTemplates", nullptr, false);
    GameObject* poolObject = CreateObject("Pooling", nullptr, false);
    auto* pool = poolObject->AddComponent<PoolingManager>();
    for (const char* name :
         {"Hit", "CritPop", "HeadshotPop", "Immunity", "GoldPop", "Building", "BuildComplete", "UpgradeComplete",
          "RangeTowerPop", "ElectricShock", "Stun", "Burn", "Freeze", "Heal", "RipDie"}) {
        GameObject* t = CreateObject(name, templates);
        t->AddComponent<ShotEffect>()->life = 0.3f;
        pool->sources.push_back(ObjectHandle(t));
    }
    poolObject->SetActive(true);
    CreateObject("GamePlay")->AddComponent<GamePlay_Data>();
    GamePlay_Data::SetHealthy(20);

    // Six passes across the field, joined at alternate ends, with a row of
    // ten tower points between each two.
    GameObject* mapObject = CreateObject("Map", nullptr, false);
    GameObject* road = CreateObject("Road", CreateObject("Paths", mapObject));
    road->AddComponent<Path>()->countLand = 3;
    const float rows[] = {7.5f, 4.5f, 1.5f, -1.5f, -4.5f, -7.5f};
    for (int r = 0; r < 6; ++r) {
        float a = r % 2 ? 11.f : -11.f;
        for (float x : {a, -a})
            CreateObject("W", road)->transform().SetPosition({x, rows[r], rows[r]});
    }
    mapObject->AddComponent<Map>();
    mapObject->SetActive(true);
    const Road* lanes = &Map::GetWays(WayType::normal, MovementType::road)->front();

    GameObject* holder = CreateObject("Towers", nullptr, false);
    holder->AddComponent<TowerPointManager>();
    std::vector<TowerPoint*> points;
    for (int i = 0; i < kTowers; ++i) {
        float y = rows[i / 10] - 1.5f;
        float x = -9.9f + float(i % 10) * 2.2f;
        GameObject* p = Templates::Instantiate("TowerPoint", Vector3{x, y, y}, holder);
        if (!p)
            return scene;
        p->name = "TowerPoint (" + std::to_string(i + 1) + ")";
        points.push_back(p->GetComponent<TowerPoint>());
    }
    holder->SetActive(true);
    for (size_t i = 0; i < points.size(); ++i) {
        Tower* t = points[i]->Build(*databases[i % databases.size()]);
        if (!t)
            continue;
        TowerLevel level = levels[i / databases.size() % levels.size()];
        // A golem tower's branch releases a walking golem and frees the
        // point; in the crowd it throws from its top level instead.
        if (level.level == 4 && databases[i % databases.size()]->towerID == TowerID::golem)
            level = {3, 0, 0};
        if (!(level == TowerLevel{1, 0, 0}) && (!t->tower_Data || !t->tower_Data->SetLevel(level)))
            continue;
        scene.towers.push_back(Handle<Tower>(t));
    }

    GameObject* sources = CreateObject("EnemySources", nullptr, false);
    GameObject* source = Templates::Instantiate(walker->GetSource(), sources);
    if (!source)
        return scene;
    scene.enemies.reserve(kEnemies);
    for (int i = 0; i < kEnemies; ++i) {
        int lane = i % int(lanes->size());
        float start = 1 + float(i) * 0.12f;
        GameObject* o =
            PoolingManager::GetObjectPooled(source, Extensions::GetPositionAtDistance((*lanes)[size_t(lane)], start));
        if (!o)
            return scene;
        o->GetComponent<ObjectInit>()->Init();
        if (IEnemyMotor* motor = o->GetComponent<IEnemyMotor>())
            motor->SetPath(*lanes, lane, start);
        scene.enemies.push_back(ObjectHandle(o));
    }
    scene.ok = int(scene.towers.size()) == kTowers;
    return scene;
}

// The damage the crowd has taken so far, over the walkers still there.
inline float DamageTaken(const Scene& scene) {
    float total = 0;
    for (const ObjectHandle& h : scene.enemies)
        if (GameObject* o = h.Get())
            if (const Base_Healthy* healthy = o->GetComponent<Base_Healthy>())
                total += kEnemyHp - healthy->hp;
    return total;
}

} // namespace lw::towercrowd
