#pragma once
// A real battle scene with the game's own enemy templates: the battle
// controls fixture (the battle root with its outer slots left empty), the
// enemies' components, and a registry whose enemy definitions
// point at the Enemy_* templates (plus a reviving kind written for the
// tests). The battle waits for a call that never comes, so the tests bring
// enemies onto the road themselves, the way the wave spawner does.

#include "battle/ControlsTestSupport.h"

#include "battle/BattleCrowd.h"

#include "battle/UnitObject.h"
#include "battle/core/IEnemyWaiting.h"
#include "battle/core/IHeroGoldBonus.h"
#include "battle/core/ITaker.h"
#include "battle/map/Map.h"
#include "battle/map/PathMovement.h"
#include "data/ResourcesData.h"
#include "enemies/EnemyComponents.h"
#include "enemies/EnemyLayers.h"
#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_Motor.h"
#include "platform/Assets.h"
#include "shell/Extensions.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace lw::test {

// A hero's data as the enemies read it: its kill-gold share.
class FakeHeroGold final : public Component, public IHeroGoldBonus {
public:
    float share = 0;
    float increasePecentageGoldFromKillEnemies() const override { return share; }
};

// A shot that carries its shooter.
class FakeShot final : public Component, public ITaker {
public:
    Handle<Component> shooter;
    Component* taker() const override { return shooter.Get(); }
    void taker(Component* value) override { shooter = Handle<Component>(value); }
};

// `t` made a stand-in tower that hits enemies within 2.5 every 0.3 s.
inline crowd::CrowdAttack* MakeTower(GameObject* t, float damage) {
    auto stats = std::make_shared<EnemyData>();
    stats->maxHp = 100;
    stats->damage = damage;
    stats->range = 2.5f;
    stats->timeAttack = 0.3f;
    t->GetComponent<Base_Data>()->data = stats;
    t->GetComponent<Base_Data>()->currentData = stats->Clone();
    auto* tower = t->AddComponent<crowd::CrowdAttack>();
    tower->layerOpponent = EnemyLayers::Mask(EnemyLayers::kEnemy);
    return tower;
}

struct EnemyKind {
    EnemyID id;
    const char* source;
    float maxHp = 1000;
    float speed = 1;
    float damage = 100;
    int price = 25;
    int countLife = 1;
    float range = 0.8f;
    float timeAttack = 1;
    MovementType movement = MovementType::road;
    bool boss = false;
};

inline constexpr EnemyID kFoot = EnemyID::enemy0;    // Enemy_walker
inline constexpr EnemyID kRunner = EnemyID::enemy1;  // Enemy_runner
inline constexpr EnemyID kReviver = EnemyID::enemy7; // comes back as a runner
inline constexpr EnemyID kBig = EnemyID::enemy2;     // Enemy_brute, 3 lives

class EnemyBattleTest : public ControlsTest {
protected:
    EnemyBattleTest() {
        RegisterEnemyComponents();
        ComponentRegistry::Register<FakeHeroGold>("FakeHeroGold");
        ComponentRegistry::Register<FakeShot>("FakeShot");
        Enemy_Data::arenaRankCurrent = 1;
        const std::filesystem::path root = Assets::Root();
        const std::filesystem::path real = std::filesystem::path(Assets::BuiltInRoot()) / "templates";
        for (const char* name :
             {"Enemy_walker", "Enemy_runner", "Enemy_brute", "Enemy_bat", "Enemy_Chicken", "Enemy_SpiderWeb"})
            std::filesystem::create_symlink(real / (std::string(name) + ".json"),
                                            root / "templates" / (std::string(name) + ".json"));
        // The walker, dying into a runner.
        std::ifstream in(real / "Enemy_walker.json");
        nlohmann::json reviver = nlohmann::json::parse(in);
        reviver["name"] = "test/Reviver";
        for (auto& c : reviver["components"])
            if (c["type"] == "Enemy_Destroy")
                c = {{"type", "Enemy_Revival"}, {"stateDies", {"die"}}, {"sounds", {""}}, {"dataRevival", "enemy1"}};
        std::filesystem::create_directories(root / "templates" / "test");
        std::ofstream(root / "templates" / "test" / "Reviver.json") << reviver.dump();
        Templates::ClearCache();
    }
    ~EnemyBattleTest() override { Enemy_Data::arenaRankCurrent = 1; }

    // The registry: the given enemies, stage 1 on one straight road of 3
    // lanes along y = 0 from x = -10 to 10, and one wave that is never called.
    void InstallEnemies(std::vector<EnemyKind> kinds, std::vector<RoadDefinition> roads = {Road(0)}) {
        auto res = std::make_unique<ResourcesData>();
        for (const EnemyKind& s : kinds) {
            auto d = std::make_unique<EnemyDatabase>();
            d->enemyID = s.id;
            d->source = s.source;
            d->movementType = s.movement;
            d->roadType = s.movement;
            d->countLife = s.countLife;
            d->boss = s.boss;
            d->smallIcon = "icon";
            auto data = std::make_unique<EnemyData>();
            data->maxHp = s.maxHp;
            data->speedMovement = s.speed;
            data->damage = s.damage;
            data->price = s.price;
            data->range = s.range;
            data->timeAttack = s.timeAttack;
            d->data = std::move(data);
            res->enemyDatabases.push_back(std::move(d));
        }
        const GroupSpec once{kinds.front().id, 1, /*timeSpawn*/ 0};
        InstallStage(std::move(res), {{once}}, std::move(roads), /*oneTimeGifts*/ false);
    }

    // Links the game's own templates of these names into the test's assets
    // (those not linked yet).
    static void LinkTemplates(std::initializer_list<const char*> names) {
        const std::filesystem::path root = Assets::Root();
        const std::filesystem::path real = std::filesystem::path(Assets::BuiltInRoot()) / "templates";
        for (const char* name : names)
            if (!std::filesystem::exists(root / "templates" / (std::string(name) + ".json")))
                std::filesystem::create_symlink(real / (std::string(name) + ".json"),
                                                root / "templates" / (std::string(name) + ".json"));
        Templates::ClearCache();
    }

    // The installed stage's one wave made a long one: `groups` groups of
    // rows of three, the kinds in turns, `timeSpawn` apart, on the first road.
    static bool OneLongWave(std::initializer_list<EnemyID> kinds, int groups, float timeSpawn) {
        DataSpawnEnemy* table = ResourcesData::GetDataSpawnEnemyNormal(1);
        if (!table || kinds.size() == 0)
            return false;
        table->waves.resize(1);
        table->waves[0].groups.clear();
        for (int i = 0; i < groups; ++i) {
            DataSpawnEnemy::Wave::Group group;
            group.enemyID = *(kinds.begin() + size_t(i) % kinds.size());
            group.count = 3;
            group.timeSpawn = timeSpawn;
            group.pathIndexNormal = 0;
            table->waves[0].groups.push_back(group);
        }
        return true;
    }

    // `count` stand-in towers 1 apart from x = `fromX`, beside the road (y
    // = 1.5 and -1.5 in turns), hitting for `damage`.
    std::vector<crowd::CrowdAttack*> TowersAlong(float fromX, int count, float damage) {
        std::vector<crowd::CrowdAttack*> towers;
        for (int i = 0; i < count; ++i) {
            const float x = fromX + 1.0f * float(i);
            const float y = i % 2 ? 1.5f : -1.5f;
            crowd::CrowdAttack* tower = MakeTower(Ally({x, y, y}), damage);
            tower->Init();
            towers.push_back(tower);
        }
        return towers;
    }

    // The hp a full enemy loses to one hit of `damage` by `taker`; the hit's
    // record is the shooter's and must come back as it went.
    static float LostToHit(GameObject* e, Component* taker, float damage) {
        Base_Healthy* h = e->GetComponent<Base_Healthy>();
        const float full = h->maxHp();
        h->SetCurrentHp(full);
        Damager hit;
        hit.damage = damage;
        h->TakeDamage(taker, hit);
        EXPECT_FLOAT_EQ(hit.damage, damage) << "the record is the shooter's";
        return full - h->currentHp();
    }

    static const lw::Road& RoadOf(MovementType type = MovementType::road, int index = 0) {
        return (*Map::GetWays(WayType::normal, type))[size_t(index)];
    }

    // An enemy brought onto lane `lane` of the first road at `distance`, as the spawner does.
    GameObject* Spawn(EnemyID id, int lane = 0, float distance = 0, MovementType type = MovementType::road) {
        GameObject* e = spawner()->GetEnemy(id);
        if (!e)
            return nullptr;
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() + 1);
        const lw::Road& road = RoadOf(type);
        e->transform().SetPosition(Extensions::GetPositionAtDistance(road[size_t(lane)], distance));
        e->GetComponent<ObjectInit>()->Init();
        e->GetComponent<Enemy_Motor>()->SetPath(road, lane, distance);
        return e;
    }

    // A plain unit of the player's side standing at `at`, with hp and a box.
    GameObject* Ally(Vector3 at, float hp = 1e6f) {
        return IntoPlay(UnitObject("Ally", EnemyLayers::kAlly, at, HpStats(hp), {0.4f, 0.4f}, /*withAffect*/ false));
    }

    static float Distance(GameObject* e) { return e->GetComponent<PathMovement>()->currentDistance; }
    static Base_Healthy* Health(GameObject* e) { return e->GetComponent<Base_Healthy>(); }
    static EnemyData* Stats(GameObject* e) { return e->GetComponent<Enemy_Data>()->enemyData(); }

    // A battle on stage 1 at the normal level, ready for enemies.
    void Begin(std::vector<EnemyKind> kinds) {
        InstallEnemies(std::move(kinds));
        StartBattle();
        driver.Step(2);
    }
};

} // namespace lw::test
