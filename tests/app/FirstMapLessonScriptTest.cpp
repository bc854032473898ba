// The first battle's lesson, run by the binary from the script kept in
// tools/scripts that plays it by following its hints: every step in order,
// waves only where the lesson offers them, the battle won only after its
// last step; and no step of it anywhere else.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

int FirstMapLessonStepFrame(const std::vector<nlohmann::json>& events, int step) {
    for (const auto& e : events)
        if (e["type"] == "tutorial_step" && e["script"] == "map1" && e["step"] == step)
            return e["frame"].get<int>();
    return -1;
}

TEST(FirstMapLessonScript, FollowsTheHintsToAWonBattleAfterItsLastStep) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("first-map-lesson", "--battle 1 --seed 3 --frames 40000", "stage1_lesson.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<int> steps;
    for (const auto& e : OfType(events, "tutorial_step"))
        if (e["script"] == "map1")
            steps.push_back(e["step"].get<int>());
    std::vector<int> expected;
    for (int s = 2; s <= 27; ++s)
        expected.push_back(s);
    EXPECT_EQ(steps, expected) << "every step once, in order";
    const std::vector<nlohmann::json> done = OfType(events, "tutorial_done");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["script"], "map1");

    // The waves the lesson offers are called by the player at its hints.
    const std::vector<nlohmann::json> calls = OfType(events, "wave_called");
    ASSERT_GE(calls.size(), 3u);
    const int offers[] = {FirstMapLessonStepFrame(events, 8), FirstMapLessonStepFrame(events, 10),
                          FirstMapLessonStepFrame(events, 16)};
    const int ends[] = {FirstMapLessonStepFrame(events, 9), FirstMapLessonStepFrame(events, 11),
                        FirstMapLessonStepFrame(events, 17)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(calls[i]["wave"], i + 1);
        EXPECT_EQ(calls[i]["by"], "player");
        EXPECT_GE(calls[i]["frame"].get<int>(), offers[i]);
        EXPECT_LE(calls[i]["frame"].get<int>(), ends[i]);
    }
    EXPECT_FALSE(OfType(events, "tutorial_hint").empty());

    const std::vector<nlohmann::json> battleEnds = OfType(events, "battle_end");
    ASSERT_EQ(battleEnds.size(), 1u);
    EXPECT_TRUE(battleEnds[0]["victory"].get<bool>());
    EXPECT_GT(battleEnds[0]["frame"].get<int>(), done[0]["frame"].get<int>()) << "won only after the last step";
}

TEST(FirstMapLessonScript, RunsOnNoOtherBattle) {
    const struct {
        const char* args;
        std::vector<std::string> store;
    } runs[] = {
        {"--battle 1 --mode tournament --seed 3 --frames 900", {}},
        {"--battle 2 --seed 3 --frames 900", {kWithoutMap2Lesson}},
        {"--battle 1 --seed 3 --frames 900", {kWithoutFirstMapLesson}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args);
        int status = -1;
        std::vector<nlohmann::json> events =
            RunScript("first-map-lesson-elsewhere", run.args, "stage1_no_towers.script", &status, run.store);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(OfType(events, "battle_start").empty());
        EXPECT_TRUE(OfType(events, "tutorial_step").empty());
        EXPECT_TRUE(OfType(events, "tutorial_hint").empty());
        EXPECT_TRUE(OfType(events, "ally_spawned").empty()) << "no ship lands a squad";
    }
}

} // namespace
} // namespace lw::test
