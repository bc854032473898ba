// The enemies that change form where their road crosses the coastline: the
// diver, the swimmer and the dragonfly, on a straight road (y = 0, x from
// -10 to 10) crossed by a shore line at x = -5.
#include "EnemyTestSupport.h"

#include "battle/core/IEnemyExecution.h"
#include "enemies/Diver_Transform.h"
#include "enemies/Dragonfly_Transform.h"
#include "enemies/EnemySwimming_Transform.h"
#include "platform/EventLog.h"
#include "shell/BaseAnimate.h"
#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

constexpr EnemyID kDiver = EnemyID::enemy25;
constexpr EnemyID kSwimmer = EnemyID::enemy26;
constexpr EnemyID kDragonfly = EnemyID::enemy27;
constexpr float kShoreX = -5;

class CoastlineTest : public EnemyBattleTest {
protected:
    CoastlineTest() {
        WriteKind("Diver", [](nlohmann::json& t) { t["components"].push_back({{"type", "Diver_Transform"}}); });
        WriteKind("Swimmer", [](nlohmann::json& t) {
            for (auto& c : t["components"])
                if (c["type"] == "Enemy_Destroy")
                    c = {{"type", "EnemySwimming_Destroy"}, {"sounds", {"splash"}}};
            t["components"].push_back({{"type", "EnemySwimming_Transform"}});
        });
        WriteKind("Dragonfly", [](nlohmann::json& t) {
            for (auto& c : t["components"])
                if (c["type"] == "Enemy_Motor")
                    c = {{"type", "Dragonfly_Motor"}};
            t["components"].push_back({{"type", "Dragonfly_Transform"}, {"stateTransform", "transform"}});
            for (auto& child : t["children"])
                if (child["name"] == "Visual") {
                    auto& clips = child["components"][0]["skeleton"]["clips"];
                    clips.push_back({{"name", "transform"}, {"duration", 1.0}});
                    clips.push_back(
                        {{"name", "drop"}, {"duration", 0.2}, {"events", {{{"name", "egg"}, {"time", 0.1}}}}});
                }
        });
        Templates::ClearCache();
    }

    // Enemy_walker changed by `edit`, written as the template test/<name>.
    static void WriteKind(const std::string& name, void (*edit)(nlohmann::json&)) {
        std::ifstream in(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "Enemy_walker.json");
        nlohmann::json t = nlohmann::json::parse(in);
        t["name"] = "test/" + name;
        edit(t);
        std::filesystem::create_directories(std::filesystem::path(Assets::Root()) / "templates" / "test");
        std::ofstream(std::filesystem::path(Assets::Root()) / "templates" / "test" / (name + ".json")) << t.dump();
    }

    // The walker (1000 hp), the runner (200 hp) and the three shore kinds,
    // all at 2 units a second, on a map with the shore line.
    void BeginShore() {
        InstallEnemies({{kFoot, "Enemy_walker", 1000, 2},
                        {kRunner, "Enemy_runner", 200, 2},
                        {kDiver, "test/Diver", 1000, 2},
                        {kSwimmer, "test/Swimmer", 1000, 2, 100, 50},
                        {kDragonfly, "test/Dragonfly", 1000, 2}});
        ResourcesData::Instance()->mapDatabases[0].geometry.coastlines = {{{kShoreX, -3}, {kShoreX, 3}}};
        StartBattle();
        driver.Step(2);
    }

    // An enemy brought onto lane `lane` of the road at `distance` by the wave spawner's release.
    GameObject* Release(EnemyID id, int lane, float distance) {
        return spawner()->ReleaseEnemy(id, RoadOf(), lane, distance,
                                       Extensions::GetPositionAtDistance(RoadOf()[size_t(lane)], distance), "wave");
    }

    // Walks the enemies until `e` has left play (5 s at most).
    bool UntilReplaced(GameObject* e) {
        return driver.RunUntil([e] { return !e->activeInHierarchy(); }, 60 * 5);
    }

    // The enemies on the field other than `e`, by kind.
    std::vector<GameObject*> Others(GameObject* e, EnemyID id) {
        std::vector<Enemy_Data*> all;
        Engine::Current()->FindObjectsOfType(all);
        std::vector<GameObject*> out;
        for (Enemy_Data* d : all)
            if (d->gameObject() != e && d->gameObject()->activeInHierarchy() && d->database &&
                d->database->enemyID == id)
                out.push_back(d->gameObject());
        return out;
    }
};

// A swimmer climbs out as every enemy of its list, where it crossed, on its
// lane: several at full hp, a single one with the swimmer's share of hp.
TEST_F(CoastlineTest, ASwimmerBecomesEveryEnemyOfItsList) {
    BeginShore();
    const EnemyDatabase* walker = spawner()->enemyDatabases[kFoot];
    const EnemyDatabase* runner = spawner()->enemyDatabases[kRunner];
    struct Case {
        const char* what;
        std::vector<const EnemyDatabase*> list;
        int walkers, runners;
        float walkerShare; // of the successor's max hp
    };
    const Case cases[] = {
        {"three successors", {walker, walker, runner}, 2, 1, 1},
        {"one successor", {walker}, 1, 0, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* e = Release(kSwimmer, 1, 2);
        e->GetComponent<EnemySwimming_Transform>()->dataTransforms = c.list;
        Health(e)->SetCurrentHp(0.4f * Health(e)->maxHp());
        const int count = GamePlay_Data::CountEnemies();
        const size_t spawned = Events("enemy_spawned").size();
        ASSERT_TRUE(UntilReplaced(e));
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count + int(c.list.size()) - 1);
        const std::vector<GameObject*> walkers = Others(e, kFoot), runners = Others(e, kRunner);
        ASSERT_EQ(int(walkers.size()), c.walkers);
        ASSERT_EQ(int(runners.size()), c.runners);
        for (GameObject* w : walkers) {
            EXPECT_NEAR(Health(w)->currentHp(), c.walkerShare * Health(w)->maxHp(), 0.5f);
            EXPECT_EQ(w->GetComponent<Enemy_Motor>()->lane, 1);
            EXPECT_NEAR(w->transform().position().x, kShoreX, 0.1f);
        }
        const auto events = Events("enemy_spawned");
        ASSERT_EQ(events.size(), spawned + c.list.size());
        EXPECT_EQ(events.back()["by"], "coastline");
        const nlohmann::json replaced = Events("enemy_replaced").back();
        EXPECT_EQ(replaced["enemy"], "enemy26");
        EXPECT_EQ(replaced["by"], "coastline");
        EXPECT_EQ(replaced["successors"].size(), c.list.size());
        for (GameObject* o : Others(nullptr, kFoot))
            o->GetComponent<ObjectInit>()->DestroyObject();
        for (GameObject* o : Others(nullptr, kRunner))
            o->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(count - 1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A swimmer or a diver with nothing to become walks on as itself.
TEST_F(CoastlineTest, AnEmptySuccessorListChangesNothing) {
    BeginShore();
    for (EnemyID id : {kSwimmer, kDiver}) {
        SCOPED_TRACE(int(id));
        GameObject* e = Release(id, 0, 2);
        const int count = GamePlay_Data::CountEnemies();
        driver.AdvanceSeconds(3);
        EXPECT_TRUE(e->activeInHierarchy());
        EXPECT_GT(e->transform().position().x, kShoreX + 1);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(count - 1);
    }
}

TEST(SwimmerShare, AnEnemyWithoutMaxHpPassesItsWholeShare) {
    EXPECT_FLOAT_EQ(EnemySwimming_Transform::HpFraction(40, 100), 0.4f);
    EXPECT_FLOAT_EQ(EnemySwimming_Transform::HpFraction(0, 0), 1);
}

// The diver becomes one enemy of its list, at full hp whatever its own,
// taking its place in the count; no gold is paid.
TEST_F(CoastlineTest, ADiverSurfacesAsOneEnemyAtFullHp) {
    BeginShore();
    GameObject* e = Release(kDiver, 2, 2);
    e->GetComponent<Diver_Transform>()->dataTransforms = {spawner()->enemyDatabases[kRunner]};
    Health(e)->SetCurrentHp(0.1f * Health(e)->maxHp());
    const int count = GamePlay_Data::CountEnemies(), gold = GamePlay_Data::Money();
    ASSERT_TRUE(UntilReplaced(e));
    const std::vector<GameObject*> runners = Others(e, kRunner);
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_FLOAT_EQ(Health(runners[0])->currentHp(), Health(runners[0])->maxHp());
    EXPECT_EQ(runners[0]->GetComponent<Enemy_Motor>()->lane, 2);
    EXPECT_NEAR(Distance(runners[0]), kShoreX + 10, 0.2f);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    ASSERT_EQ(Events("enemy_replaced").size(), 1u);
    EXPECT_EQ(Events("enemy_replaced")[0]["successors"], nlohmann::json::array({"enemy1"}));
    EXPECT_TRUE(Events("enemy_killed").empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A swimmer's death is quick: gone that frame, its price and a hero's share paid.
TEST_F(CoastlineTest, ASwimmerKilledByAHeroPaysItsShareAndGoesAtOnce) {
    BeginShore();
    GameObject* hero = Ally({0, 3, 3});
    hero->AddComponent<FakeHeroGold>()->share = 0.2f;
    GameObject* e = Release(kSwimmer, 0, 1);
    const int count = GamePlay_Data::CountEnemies(), gold = GamePlay_Data::Money();
    Health(e)->TakeDamage(hero->GetComponent<Base_Healthy>(), Damager(1e6f));
    driver.Step(1);
    EXPECT_FALSE(e->activeInHierarchy());
    EXPECT_EQ(GamePlay_Data::Money(), gold + 60);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    ASSERT_FALSE(boards.sounds.empty());
    EXPECT_EQ(boards.sounds.back(), "splash");
    ASSERT_EQ(Events("enemy_killed").size(), 1u);
    EXPECT_EQ(Events("enemy_killed")[0]["gold"], 50);

    // An execution takes one off at once, without gold.
    GameObject* other = Release(kSwimmer, 1, 1);
    const int goldBefore = GamePlay_Data::Money();
    EXPECT_TRUE(other->GetComponent<IEnemyExecution>()->Execute());
    EXPECT_FALSE(other->activeInHierarchy());
    EXPECT_EQ(GamePlay_Data::Money(), goldBefore);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    EXPECT_EQ(Events("enemy_killed").back()["by"], "execution");
}

// The dragonfly stands through its transformation and becomes its successor
// with its own hp, clamped; killed meanwhile it leaves none.
TEST_F(CoastlineTest, ADragonflyTransformsWithItsHpUnlessKilledInItsClip) {
    BeginShore();
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed in its clip" : "alive");
        GameObject* e = Release(kDragonfly, 0, 2);
        auto* kit = e->GetComponent<Dragonfly_Transform>();
        kit->dataTransform = spawner()->enemyDatabases[kRunner];
        Health(e)->SetCurrentHp(300);
        const int count = GamePlay_Data::CountEnemies();
        ASSERT_TRUE(driver.RunUntil([kit] { return kit->action(); }, 60 * 3));
        const float at = Distance(e);
        driver.AdvanceSeconds(0.5);
        EXPECT_NEAR(Distance(e), at, 0.05f) << "stands while the clip plays";
        if (killed)
            Health(e)->TakeDamage(nullptr, Damager(1e6f));
        driver.AdvanceSeconds(0.7);
        const std::vector<GameObject*> runners = Others(e, kRunner);
        if (killed) {
            EXPECT_TRUE(runners.empty());
            EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
            EXPECT_EQ(Events("enemy_killed").size(), 1u);
        } else {
            ASSERT_EQ(runners.size(), 1u);
            EXPECT_FALSE(e->activeInHierarchy());
            EXPECT_FLOAT_EQ(Health(runners[0])->currentHp(), Health(runners[0])->maxHp()) << "300 clamped";
            EXPECT_LT(Health(runners[0])->maxHp(), 300);
            EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
            runners[0]->GetComponent<ObjectInit>()->DestroyObject();
            GamePlay_Data::SetCountEnemies(count - 1);
        }
    }
}

// Every event of the dragonfly's clips drops a child with its hp at the
// time, clamped to the child's own maximum, counted as one more enemy.
TEST_F(CoastlineTest, ADragonflyDropsAChildOnEveryEvent) {
    BeginShore();
    GameObject* e = Release(kDragonfly, 1, 0);
    auto* kit = e->GetComponent<Dragonfly_Transform>();
    kit->dataChilds = {spawner()->enemyDatabases[kFoot]};
    const int count = GamePlay_Data::CountEnemies();
    struct Case {
        float hp;
        float childHp;
    };
    const float walkerMax = 1000 * 0.75f;
    const Case cases[] = {{300, 300}, {2000, walkerMax}};
    int dropped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        Health(e)->SetCurrentHp(c.hp);
        // The scaled maximum of the test dragonfly is 750: raise it to drop 2000.
        if (c.hp > Health(e)->maxHp())
            Stats(e)->maxHp = c.hp, Health(e)->SetCurrentHp(c.hp);
        kit->animate.Get()->ForceAnimation("drop", 2, 1);
        driver.AdvanceSeconds(0.15);
        ++dropped;
        const std::vector<GameObject*> children = Others(e, kFoot);
        ASSERT_EQ(int(children.size()), dropped);
        EXPECT_FLOAT_EQ(Health(children.back())->currentHp(), c.childHp);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count + dropped);
        EXPECT_EQ(Events("enemy_spawned").back()["by"], "summon");
    }
}

// Rounds of divers, swimmers and a dragonfly crossing the shore, their
// successors and children killed and faded back into the pool: once warm, a
// round allocates nothing.
TEST_F(CoastlineTest, WarmRoundsOfShoreChangesAllocateNothing) {
    BeginShore();
    const EnemyDatabase* walker = spawner()->enemyDatabases[kFoot];
    const EnemyDatabase* runner = spawner()->enemyDatabases[kRunner];
    EventLog::SetCapture(false);
    std::vector<Base_Healthy*> all;
    all.reserve(512);
    // The lists as a template would hold them, set on each pooled object once.
    auto fill = [](std::vector<const EnemyDatabase*>& list, std::initializer_list<const EnemyDatabase*> kinds) {
        if (list.empty())
            list = kinds;
    };
    auto round = [&] {
        for (int lane = 0; lane < 3; ++lane) {
            fill(Release(kDiver, lane, 3)->GetComponent<Diver_Transform>()->dataTransforms, {walker, runner});
            fill(Release(kSwimmer, lane, 2)->GetComponent<EnemySwimming_Transform>()->dataTransforms,
                 {walker, walker, runner});
        }
        GameObject* fly = Release(kDragonfly, 1, 1);
        auto* kit = fly->GetComponent<Dragonfly_Transform>();
        kit->dataTransform = runner;
        fill(kit->dataChilds, {walker});
        kit->animate.Get()->ForceAnimation("drop", 2, 1);
        driver.AdvanceSeconds(3.5);
        all.clear();
        Engine::Current()->FindObjectsOfType(all);
        for (Base_Healthy* h : all)
            if (h->gameObject()->activeInHierarchy() && h->IsLife() && h->gameObject()->GetComponent<Enemy_Data>())
                h->TakeDamage(nullptr, Damager(1e6f));
        driver.AdvanceSeconds(3.5);
    };
    for (int warm = 0; warm < 3; ++warm)
        round();
    const int count = GamePlay_Data::CountEnemies();
    const size_t objects = Engine::Current()->ObjectCount();

    AllocationCounter::Begin();
    round();
    const long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    EXPECT_EQ(Engine::Current()->ObjectCount(), objects) << "the pools had room";
    EventLog::SetCapture(true);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count) << "every enemy of the round left the count once";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
