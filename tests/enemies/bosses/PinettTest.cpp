// Pinett on a small boss of the test's own on the fixture's straight road
// (lanes start at x = -10): a 1 s alert clip with its event at 0.5 s, a 1 s
// wake-up, and a snowball that flies 3 units at 2 per second.
#include "BossTestSupport.h"

#include "battle/core/ObjectInit.h"
#include "battle/map/Path.h"
#include "battle/state/GamePlay_Data.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/Pinett.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

#include <fstream>

namespace lw::test {
namespace {

class PinettTest : public BossBattleTest {
protected:
    PinettTest() {
        std::ofstream(std::filesystem::path(Assets::Root()) / "templates" / "Snow_test.json")
            << R"({"name": "Snow_test", "components": [{"type": "PointerMove", "speed": 2}, {"type": "PinettSnow"}]})";
        Templates::ClearCache();
        // Two sitters per wave hold the next wave back until a test clears them.
        Install({{{kSitter, 2}}, {{kSitter, 2}}, {{kSitter, 2}}, {{kSitter, 2}}, {{kSitter, 2}}});
        StartBattle();
        nlohmann::json clips = {{{"name", "alert"}, {"duration", 1}, {"events", {{{"name", "throw"}, {"time", 0.5}}}}},
                                {{"name", "wake"}, {"duration", 1}, {"events", {{{"name", "crack"}, {"time", 0.5}}}}}};
        nlohmann::json tree = {
            {"name", "Pinett"},
            {"layer", EnemyLayers::kEnemy},
            {"position", {6, 3, 3}},
            {"components",
             {{{"type", "ObjectInit"}},
              {{"type", "Base_Data"}, {"data", {{"kind", "EnemyData"}, {"maxHp", 1000}, {"timeAttack", 1}}}},
              {{"type", "Base_Healthy"}},
              {{"type", "Pinett"},
               {"stateAlert", "alert"},
               {"stateWakeup", "wake"},
               {"dataSpawns", {int(kSitter)}},
               {"snowSource", "Snow_test"},
               {"wall", "Wall"}},
              {{"type", "Pinett_BonusOnDestroy"}}}},
            {"children",
             {{{"name", "Look"},
               {"components",
                {{{"type", "SkeletonAnimation"}, {"skeleton", {{"clips", clips}}}}, {{"type", "BaseAnimate"}}}}},
              {{"name", "Wall"}}}}};
        m_boss = Templates::FromJson(tree, "pinett");
        EXPECT_NE(m_boss, nullptr) << (errors.empty() ? "" : errors.back());
        pinett()->path = Handle<Path>(Engine::Current()->FindObjectOfType<Path>());
        EXPECT_TRUE(pinett()->path);
        driver.Step(2);
    }

    GameObject* boss() const { return m_boss; }
    Pinett* pinett() const { return m_boss->GetComponent<Pinett>(); }
    BaseAnimate* Look() const { return m_boss->Find("Look")->GetComponent<BaseAnimate>(); }
    size_t Snowed() const {
        size_t n = 0;
        for (const nlohmann::json& e : Events("enemy_spawned"))
            n += e["by"] == "snowball";
        return n;
    }
    // Steps `seconds` and counts the alert clips that began meanwhile.
    int Alerts(float seconds) {
        int alerts = 0;
        bool was = Look()->IsAnimation("alert", 2);
        for (int i = 0; i < int(seconds * 60); ++i) {
            driver.Step();
            const bool now = Look()->IsAnimation("alert", 2);
            alerts += now && !was;
            was = now;
        }
        return alerts;
    }

private:
    GameObject* m_boss = nullptr;
};

// Only waves 2 and 4 change what Pinett does: the snow from wave 2 (first
// alert 60 to 80 s after its call; three enemies counted when their balls
// land, at the start of their lanes), the wake-up at wave 4 (no alert
// after it), and nothing at waves 1, 3 and 5.
TEST_F(PinettTest, WavesTwoAndFourAloneChangeWhatItDoes) {
    CallWave(1);
    EXPECT_EQ(Alerts(90), 0);
    EXPECT_TRUE(pinett()->sleep);

    CallWave(2);
    const double called = Time::time();
    ASSERT_TRUE(driver.RunUntil([this] { return Look()->IsAnimation("alert", 2); }, 60 * 90));
    EXPECT_GE(Time::time() - called, 60 - 0.05);
    EXPECT_LE(Time::time() - called, 80 + 0.05);
    const int before = GamePlay_Data::CountEnemies();
    driver.AdvanceSeconds(0.6f); // past the throw
    EXPECT_EQ(GamePlay_Data::CountEnemies(), before) << "not counted in flight";
    EXPECT_EQ(Snowed(), 0u);
    driver.AdvanceSeconds(1.6f);
    EXPECT_EQ(Snowed(), 3u);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), before + 3);
    std::vector<TestEnemyDeath*> released;
    Engine::Current()->FindObjectsOfType(released);
    ASSERT_GE(released.size(), 3u) << "the three thrown, beside what is left of the wave";
    for (TestEnemyDeath* e : released)
        EXPECT_NEAR(e->transform().position().x, -10, 1e-3) << "at distance 0 of its lane";

    CallWave(3);
    EXPECT_EQ(Phases().size(), 0u);
    EXPECT_GE(Alerts(85), 1) << "the snow goes on through wave 3";

    CallWave(4);
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    EXPECT_FALSE(pinett()->sleep);
    EXPECT_FALSE(boss()->Find("Wall")->activeSelf());
    EXPECT_TRUE(pinett()->count().counted());
    EXPECT_EQ(Alerts(170), 0) << "no alert after wave 4";

    CallWave(5);
    driver.AdvanceSeconds(10);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"woke"}));
}

// Pinett counts only once woken: a despawn while asleep changes nothing; a
// knock-down of the woken boss pays exactly 1000 gold, and its despawn
// leaves the count.
TEST_F(PinettTest, CountsOnlyOnceWokenAndPaysAThousandAtItsKnockDown) {
    const int count = GamePlay_Data::CountEnemies();
    boss()->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_TRUE(Phases().empty());

    boss()->SetActive(true);
    boss()->GetComponent<ObjectInit>()->Init();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count + 1);
    const int gold = GamePlay_Data::Money();
    Health(boss())->KnockedDown();
    EXPECT_EQ(GamePlay_Data::Money(), gold + 1000);
    boss()->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"woke", "dead"}));
}

} // namespace
} // namespace lw::test
