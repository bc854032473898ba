// Stage 2's turret lesson, run by the binary from the script kept in
// tools/scripts that follows its hints: the free turret is upgraded along
// its branch, two guarded groups come, and only then the stage's waves.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(TurretLessonScript, FollowingTheHintsUpgradesTheTurretAndWinsAfterTheGuardedGroups) {
    int status = -1;
    const std::vector<nlohmann::json> events = RunScript(
        "turret-lesson", "--battle 2 --level normal --seed 3 --frames 60000", "stage2_lesson.script", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(TutorialSteps(events, "map2"), (std::vector<int>{1, 2, 3, 4}));
    const std::vector<nlohmann::json> done = OfType(events, "tutorial_done");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["script"], "map2");

    // The hand shows the point, the tower's button, then its second branch.
    std::vector<std::string> hinted;
    for (const auto& h : OfType(events, "tutorial_hint"))
        hinted.push_back(h["path"].get<std::string>());
    EXPECT_EQ(hinted, (std::vector<std::string>{"GamePlay/Towers/TowerPoints/TowerPoint (4)",
                                                "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1",
                                                "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1/Branch/Branch2"}));
    bool branched = false;
    for (const auto& u : OfType(events, "tower_upgraded"))
        if (u["point"] == "TowerPoint (4)" && u["frame"].get<int>() < TutorialStepFrame(events, "map2", 3)) {
            EXPECT_EQ(u["kind"], "turret");
            EXPECT_EQ(u["level"].get<std::string>().substr(0, 4), "(4,2");
            branched = true;
        }
    EXPECT_TRUE(branched) << "the guided upgrade ends on the branch";

    // Stage 2 has one road: each guarded group is 20 on it, and the second
    // comes only once the first has left the map.
    const int second = TutorialStepFrame(events, "map2", 4);
    int first = 0, later = 0, gone = 0;
    for (const auto& e : events) {
        const std::string type = e.value("type", "");
        if (type == "enemy_spawned" && e.value("by", "") == "lesson")
            ++(e["frame"].get<int>() < second ? first : later);
        if ((type == "enemy_killed" || type == "enemy_exit") && e["frame"].get<int>() <= second)
            ++gone;
    }
    EXPECT_EQ(first, 20);
    EXPECT_EQ(later, 20);
    EXPECT_GE(gone, 20);

    const std::vector<nlohmann::json> calls = OfType(events, "wave_called");
    ASSERT_FALSE(calls.empty());
    EXPECT_GE(calls[0]["frame"].get<int>(), done[0]["frame"].get<int>()) << "no wave while the lesson holds them";
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_TRUE(EnemyCountFaults(events).empty());
}

TEST(TurretLessonScript, RunsOnlyOnStageTwoOfNormalModeWithoutTheStoredFlag) {
    const struct {
        const char* args;
        std::vector<std::string> store;
    } runs[] = {
        {"--battle 2 --seed 3 --frames 900", {kWithoutMap2Lesson}},
        {"--battle 3 --seed 3 --frames 900", {}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args);
        int status = -1;
        const std::vector<nlohmann::json> events =
            RunScript("turret-lesson-elsewhere", run.args, "stage1_no_towers.script", &status, run.store);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(OfType(events, "battle_start").empty());
        EXPECT_TRUE(TutorialSteps(events, "map2").empty());
    }
}

} // namespace
} // namespace lw::test
