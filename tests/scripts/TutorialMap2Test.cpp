#include "TutorialTestSupport.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "platform/Engine.h"
#include "scripts/GamePlay_Tutorial_Map2.h"

#include <array>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// The turret lesson on the towers' fixture: its point is the fixture's
// second, its groups are of the fixture's standing targets, and the map
// has one road (so the second group of each batch has none and is logged).
class TutorialMap2Test : public TutorialBattleTest {
protected:
    GamePlay_Tutorial_Map2* Begin(GameMode mode, int stage) {
        GameSetup::gameMode = mode;
        GameSetup::stageSelect = stage;
        auto* lesson = tutorial->AddComponent<GamePlay_Tutorial_Map2>();
        lesson->pointName = kPoint2;
        lesson->enemyGroup = EnemyID::enemy0;
        driver.Step();
        return lesson;
    }

    static bool StepLogged(int step) {
        for (const nlohmann::json& e : EventLog::OfType("tutorial_step"))
            if (e["script"] == "map2" && e["step"] == step)
                return true;
        return false;
    }

    std::vector<nlohmann::json> LessonEnemies() const {
        std::vector<nlohmann::json> out;
        for (const nlohmann::json& e : Events("enemy_spawned"))
            if (e["by"] == "lesson")
                out.push_back(e);
        return out;
    }

    // Every enemy on the field leaves it, as if knocked down.
    static void ClearField() {
        std::vector<ObjectInit*> units;
        Engine::Current()->FindObjectsOfType<ObjectInit>(units);
        for (ObjectInit* u : units)
            if (u->activate && u->gameObject()->layer() == kTargetLayer) {
                GamePlay_SpawnEnemies::EnemyKilled(u->gameObject(), 0);
                u->DestroyObject();
            }
    }
};

// The whole lesson: a free level-3 turret, its guided upgrade to branch 2,
// then two batches, the second only once the map is empty, with the waves
// held until the end.
TEST_F(TutorialMap2Test, UpgradesAlongTheBranchThenHoldsTheWavesForTwoBatches) {
    Begin(GameMode::normal, 2);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    EXPECT_FALSE(spawner->canCallWave);
    ASSERT_TRUE(driver.RunUntil([] { return StepLogged(2); }, 60 * 10));
    TowerPoint* point = Point(kPoint2);
    ASSERT_EQ(point->countTowers(), 1);
    Tower* turret = point->GetTower(0);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->Level().level, 3);
    EXPECT_TRUE(Point(kPoint1)->lockPoint);

    for (int frame = 0; frame < 60 * 30 && !StepLogged(3); ++frame) {
        const std::string path = Pointed();
        if (!path.empty())
            driver.Tap(path);
        driver.Step();
    }
    ASSERT_TRUE(StepLogged(3));
    EXPECT_EQ(turret->Level().level, 4);
    EXPECT_EQ(turret->Level().branch, 2);
    for (const char* name : {kPoint1, kPoint2, kPoint3}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Point(name)->lockPoint);
    }

    driver.AdvanceSeconds(12);
    std::vector<nlohmann::json> spawned = LessonEnemies();
    ASSERT_EQ(spawned.size(), 20u);
    const double t0 = spawned[0]["t"].get<double>();
    EXPECT_NEAR(spawned[1]["t"].get<double>() - t0, GamePlay_Tutorial_Map2::kFirstGap, 0.05);
    // 1 s after the first of every later row (enemies 3, 6, ...), a frame after the others.
    EXPECT_NEAR(spawned[4]["t"].get<double>() - spawned[3]["t"].get<double>(), GamePlay_Tutorial_Map2::kRowGap, 0.05);
    EXPECT_NEAR(spawned[7]["t"].get<double>() - spawned[6]["t"].get<double>(), GamePlay_Tutorial_Map2::kRowGap, 0.05);
    EXPECT_LT(spawned[3]["t"].get<double>() - spawned[1]["t"].get<double>(), 0.05);
    EXPECT_FALSE(StepLogged(4)) << "the second batch waits for an empty map";
    EXPECT_FALSE(spawner->canCallWave);

    ClearField();
    ASSERT_TRUE(driver.RunUntil([] { return StepLogged(4); }, 60));
    driver.AdvanceSeconds(12);
    EXPECT_EQ(LessonEnemies().size(), 40u);
    EXPECT_FALSE(spawner->canCallWave);
    ClearField();
    driver.Step(3);
    EXPECT_TRUE(spawner->canCallWave);
    EXPECT_EQ(Events("tutorial_done").size(), 1u);
    errors.clear(); // the fixture's missing second road is logged
}

// Outside stage 2 of normal mode nothing happens and the waves are free.
TEST_F(TutorialMap2Test, RunsOnlyOnStageTwoOfNormalMode) {
    struct Case {
        GameMode mode;
        int stage;
    };
    const Case cases[] = {{GameMode::tournament, 2}, {GameMode::arena, 2}, {GameMode::normal, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode) * 100 + c.stage);
        Begin(c.mode, c.stage);
        driver.AdvanceSeconds(4);
        EXPECT_TRUE(GamePlay_SpawnEnemies::Instance()->canCallWave);
        EXPECT_TRUE(Events("tutorial_step").empty());
        EXPECT_EQ(Point(kPoint2)->countTowers(), 0);
    }
}

// Rows of three, a row of two off the centre lane, lanes taken modulo the
// road's: 6, 7 and 7 on three lanes, everything on a one-lane road's lane.
TEST_F(TutorialMap2Test, GroupLanesFollowTheRowsAndTheRoadsLanes) {
    struct Case {
        int lanes;
        std::array<int, 5> perLane;
    };
    const Case cases[] = {{3, {6, 7, 7, 0, 0}}, {1, {20, 0, 0, 0, 0}}, {5, {6, 7, 7, 0, 0}}, {2, {13, 7, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lanes);
        std::array<int, 5> counts{};
        for (int k = 0; k < 20; ++k) {
            const int lane = GamePlay_Tutorial_Map2::GroupLane(k, 20, c.lanes);
            ASSERT_GE(lane, 0);
            ASSERT_LT(lane, c.lanes);
            ++counts[size_t(lane)];
        }
        EXPECT_EQ(counts, c.perLane);
    }
    EXPECT_EQ(GamePlay_Tutorial_Map2::GroupLane(18, 20, 3), 1);
    EXPECT_EQ(GamePlay_Tutorial_Map2::GroupLane(19, 20, 3), 2);
}

} // namespace
} // namespace lw::test
