#include "scripts/Captain.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "scripts/Captain_Attack.h"
#include "scripts/GamePlay_Tutorials_Map11.h"
#include "scripts/ScriptComponents.h"
#include "shell/BaseAnimate.h"
#include "shell/PointerMove.h"
#include "towers/TowerTestSupport.h"

#include <string>

namespace lw::test {
namespace {

// The Captain on the towers' fixture: the enemies he calls and the one who
// takes his place are the fixture's standing targets, and he aims at the
// targets' layer.
class CaptainTest : public TowerBattleTest {
protected:
    void SetUp() override {
        RegisterScriptComponents();
        assets().LinkFolder("templates/scripts");
        assets().LinkFile("templates/Bullet_alien.json");
        Install();
    }

    // The Captain at `at`; without his stroll points he stays there.
    Captain* Place(Vector3 at, bool stroll = false) {
        StartBattle();
        GameObject* stage = Templates::Instantiate("scripts/Captain");
        EXPECT_NE(stage, nullptr);
        Captain* c = Captain::Instance();
        EXPECT_NE(c, nullptr);
        if (!c)
            return nullptr;
        c->transform().SetPosition(at);
        if (!stroll) {
            c->pointsMove.clear();
            c->gameObject()->GetComponent<PointerMove>()->Stop();
        }
        c->databaseSpawn = ResourcesData::GetEnemyDatabase(EnemyID::enemy0);
        attack = c->gameObject()->GetComponent<Captain_Attack>();
        attack->layerOpponent = 1u << kTargetLayer;
        attack->dataSummon = ResourcesData::GetEnemyDatabase(EnemyID::enemy0);
        driver.Step();
        return c;
    }

    // The battle's wave call as the spawner makes it.
    static void CallWave(int wave) {
        GamePlay_Data::SetWaveCurrent(wave);
        GamePlay_SpawnEnemies::Instance()->onCallWave.Invoke();
    }

    static size_t SpawnedBy(const std::vector<nlohmann::json>& spawned, const char* by) {
        size_t n = 0;
        for (const nlohmann::json& e : spawned)
            n += e["by"] == by ? 1 : 0;
        return n;
    }

    Captain_Attack* attack = nullptr;
};

// Nearer than 5 he shoots (one bullet of 3500); at 5 and beyond, within his
// reach of 8, he calls three enemies onto every road, one a second.
TEST_F(CaptainTest, ShootsBelowFiveAndSummonsThreePerRoadFromFive) {
    struct Case {
        float distance;
        float damage;
        size_t summoned;
    };
    const Case cases[] = {{4.9f, Captain_Attack::kDamage, 0}, {5.0f, 0, 3}, {7.5f, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Captain* captain = Place({0, 2, 2});
        ASSERT_NE(captain, nullptr);
        GameObject* target = Target({c.distance, 2});
        ASSERT_NE(target, nullptr);
        Base_Healthy* hp = target->GetComponent<Base_Healthy>();
        const float before = hp->hp;
        const int counted = GamePlay_Data::CountEnemies();
        driver.AdvanceSeconds(4);
        EXPECT_FLOAT_EQ(before - hp->hp, c.damage);
        EXPECT_EQ(SpawnedBy(Events("enemy_spawned"), "captain_summon"), c.summoned);
        EXPECT_EQ(GamePlay_Data::CountEnemies() - counted, int(c.summoned));
        EventLog::ClearCaptured();
    }
}

// Waves 1 to 4 play the fight; from wave 5 he is angry, and when the angry
// clip ends his enemy takes his place on lane 0 of his road, once, however
// many angry calls came.
TEST_F(CaptainTest, FightsOnTheFirstFourWavesThenIsReplacedOnceOnLaneZero) {
    Captain* captain = Place({-3, 2, 2});
    ASSERT_NE(captain, nullptr);
    BaseAnimate* animate = captain->gameObject()->GetComponentInChildren<BaseAnimate>();
    ASSERT_NE(animate, nullptr);
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE(wave);
        CallWave(wave);
        driver.Step();
        EXPECT_TRUE(animate->IsAnimation(captain->stateFight, 2));
        EXPECT_TRUE(captain->IsAction());
        driver.AdvanceSeconds(2);
    }
    const int counted = GamePlay_Data::CountEnemies();
    CallWave(5);
    driver.AdvanceSeconds(0.5f);
    EXPECT_TRUE(animate->IsAnimation(captain->stateAngry, 2));
    CallWave(6);
    driver.AdvanceSeconds(3);
    EXPECT_FALSE(captain->gameObject()->activeSelf());
    EXPECT_TRUE(captain->replaced());
    CallWave(7);
    driver.AdvanceSeconds(3);
    const auto spawned = Events("enemy_spawned");
    ASSERT_EQ(SpawnedBy(spawned, "captain"), 1u);
    for (const nlohmann::json& e : spawned) {
        if (e["by"] == "captain") {
            EXPECT_EQ(e["lane"], 0);
        }
    }
    EXPECT_EQ(GamePlay_Data::CountEnemies() - counted, 1);
}

// His stroll with no points stays where he is; with one point he keeps
// going back to it.
TEST_F(CaptainTest, StrollPointsWrapAndNoPointsStayPut) {
    Captain* captain = Place({1, 1, 1}, true);
    ASSERT_NE(captain, nullptr);
    ASSERT_EQ(captain->pointsMove.size(), 3u);
    captain->indexPointMove = 0;
    const Vector3 first = captain->GetDestination();
    captain->GetDestination();
    captain->GetDestination();
    EXPECT_EQ(captain->GetDestination(), first);
    captain->pointsMove.resize(1);
    EXPECT_EQ(captain->GetDestination(), first);
    EXPECT_EQ(captain->GetDestination(), first);
    captain->pointsMove.clear();
    EXPECT_EQ(captain->GetDestination(), captain->transform().position());
}

// With Dylan at the player's side the Captain is gone when he wakes and
// never calls anybody.
TEST_F(CaptainTest, IsGoneAtWakeWhenDylanIsUnlocked) {
    GameDatas::UnlockHero(HeroID::dylan);
    Captain* captain = Place({0, 2, 2});
    ASSERT_NE(captain, nullptr);
    EXPECT_FALSE(captain->gameObject()->activeSelf());
    Target({6, 2});
    CallWave(5);
    driver.AdvanceSeconds(6);
    EXPECT_TRUE(Events("enemy_spawned").empty());
}

// The opening of the captain's stage holds the waves while the camera shows
// the Captain and he jokes, and releases them after; on another stage, or
// with Dylan unlocked, it does nothing and the waves are not held.
TEST_F(CaptainTest, StageOpeningShowsTheJokeWhileTheWavesWait) {
    struct Case {
        int stage;
        bool dylan;
        bool plays;
    };
    const Case cases[] = {{11, false, true}, {11, true, false}, {10, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        SCOPED_TRACE(c.dylan);
        Install(GameMode::normal, c.stage);
        if (c.dylan)
            GameDatas::UnlockHero(HeroID::dylan);
        Captain* captain = Place({2, 2, 2});
        ASSERT_NE(captain, nullptr);
        captain->gameObject()->AddComponent<GamePlay_Tutorials_Map11>();
        BaseAnimate* animate = captain->gameObject()->GetComponentInChildren<BaseAnimate>(true);
        Camera_ViewStart* opening = Camera_ViewStart::Instance();
        ASSERT_NE(opening, nullptr);
        bool held = false, joked = false;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            driver.Step();
            held = held || !opening->complete;
            joked = joked || (animate && animate->IsAnimation(captain->stateJoke, 3));
        }
        EXPECT_EQ(held, c.plays);
        EXPECT_EQ(joked, c.plays);
        EXPECT_TRUE(opening->complete);
        EXPECT_EQ(Events("tutorial_step").size(), c.plays ? 3u : 0u);
        EXPECT_EQ(Events("tutorial_done").size(), c.plays ? 1u : 0u);
        EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "dylan_voice4"), c.plays ? 1 : 0);
        EventLog::ClearCaptured();
        services.sounds.clear();
    }
}

} // namespace
} // namespace lw::test
