// Stage 7's opening scene, run by the binary: a free turret on the first
// point, the dragon's words holding every wave until they are read, then
// the dragon flies off and the stage plays on (from the script kept in
// tools/scripts that reads the bubble, then plays the stage's normal run).
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(Map7LessonScript, TheTurretStandsAndNoWaveComesUntilTheDragonHasSpoken) {
    // Left unread, the bubble holds the waves at every difficulty.
    for (const char* level : {"normal", "hard", "veryHard"}) {
        SCOPED_TRACE(level);
        int status = -1;
        std::vector<nlohmann::json> events = RunScript(
            std::string("map7-lesson-unread-") + level,
            std::string("--battle 7 --level ") + level + " --seed 3 --frames 3000", "stage1_no_towers.script", &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(TutorialSteps(events, "map7"), (std::vector<int>{1, 2, 3}));
        const std::vector<nlohmann::json> built = OfType(events, "tower_built");
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]["kind"], "turret");
        EXPECT_EQ(built[0]["point"], "TowerPoint (1)");
        EXPECT_TRUE(OfType(events, "wave_called").empty());
        EXPECT_TRUE(OfType(events, "enemy_spawned").empty());
    }

    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("map7-lesson", "--battle 7 --level normal --seed 3 --frames 60000", "stage7_lesson.script", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(TutorialSteps(events, "map7"), (std::vector<int>{1, 2, 3, 4}));
    const std::vector<nlohmann::json> done = OfType(events, "tutorial_done");
    ASSERT_EQ(done.size(), 1u);
    const std::vector<nlohmann::json> calls = OfType(events, "wave_called");
    ASSERT_FALSE(calls.empty());
    EXPECT_GE(calls[0]["frame"].get<int>(), done[0]["frame"].get<int>());
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
}

TEST(Map7LessonScript, RunsOnlyOnStageSevenOfNormalMode) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("map7-lesson-skipped", "--battle 7 --seed 3 --frames 900",
                                                   "stage1_no_towers.script", &status, {kWithoutMap7Lesson});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(TutorialSteps(events, "map7").empty());
    EXPECT_TRUE(OfType(events, "tower_built").empty());
    events = RunScript("map7-lesson-elsewhere", "--battle 6 --seed 3 --frames 900", "stage1_no_towers.script", &status);
    EXPECT_TRUE(TutorialSteps(events, "map7").empty());
}

} // namespace
} // namespace lw::test
