// Every shipped stage at every difficulty, played by the binary from the
// scripts that tools/scripts/make_stage_runs.py writes: the lineup a player
// has at that point of the game wins it, and no towers at all lose it. A
// stage that no lineup can win, or that wins itself, fails here.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace lw::test {
namespace {

struct StageRun {
    const char* mode;
    int stage;
    const char* level;
    const char* script;
};

// Stage 1 is played by the same archers at every difficulty, stage 2 at the
// normal one by the run of HeroStageScriptTest.
const StageRun kRuns[] = {
    {"normal", 1, "normal", "stage1_archers.script"},    {"normal", 1, "hard", "stage1_archers.script"},
    {"normal", 1, "veryHard", "stage1_archers.script"},  {"normal", 2, "normal", "stage2_andor.script"},
    {"normal", 2, "hard", "stage2_hard.script"},         {"normal", 2, "veryHard", "stage2_veryHard.script"},
    {"normal", 3, "normal", "stage3_normal.script"},     {"normal", 3, "hard", "stage3_hard.script"},
    {"normal", 3, "veryHard", "stage3_veryHard.script"}, {"normal", 4, "normal", "stage4_normal.script"},
    {"normal", 4, "hard", "stage4_hard.script"},         {"normal", 4, "veryHard", "stage4_veryHard.script"},
    {"normal", 5, "normal", "stage5_normal.script"},     {"normal", 5, "hard", "stage5_hard.script"},
    {"normal", 5, "veryHard", "stage5_veryHard.script"}, {"tournament", 1, "normal", "tournament1.script"},
    {"normal", 6, "normal", "stage6_normal.script"},
};

std::string Args(const StageRun& run) {
    // The frame cap only bounds a run that never ends; every battle here
    // ends well before it.
    return std::string("--mode ") + run.mode + " --battle " + std::to_string(run.stage) + " --level " + run.level +
           " --seed 3 --frames 60000";
}

std::string Name(const StageRun& run) {
    return std::string(run.mode) + " stage " + std::to_string(run.stage) + " " + run.level;
}

void PrintTo(const StageRun& run, std::ostream* os) {
    *os << Name(run);
}

class StageBalanceScript : public ::testing::TestWithParam<StageRun> {};

// One case per stage and difficulty, so that ctest runs them side by side.
TEST_P(StageBalanceScript, IsWonByItsLineupAndLostWithoutTowers) {
    const StageRun& run = GetParam();
    {
        SCOPED_TRACE(Name(run));
        int status = -1;
        std::vector<nlohmann::json> events =
            RunScript("stage-balance-" + std::string(run.mode) + std::to_string(run.stage) + run.level, Args(run),
                      run.script, &status);
        EXPECT_EQ(status, 0);
        std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u) << "the battle did not end";
        EXPECT_TRUE(ends[0]["victory"].get<bool>());
        EXPECT_GT(ends[0]["lives"].get<int>(), 0);
        EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
        ExpectEnemyCountHolds(events);
        std::vector<nlohmann::json> starts = OfType(events, "battle_start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]["level"], run.level);
        EXPECT_EQ(starts[0]["stage"], run.stage);
        EXPECT_FALSE(OfType(events, "tower_built").empty());
        if (run.stage == 5 && std::string(run.mode) == "normal") {
            // The Verman of the map comes out, leaves, and hands over to one enemy13.
            EXPECT_EQ(OfType(events, "verman_move").size(), 2u);
            size_t handOvers = 0;
            for (const nlohmann::json& e : OfType(events, "enemy_spawned"))
                handOvers += e["by"] == "verman" && e["enemy"] == "enemy13";
            EXPECT_EQ(handOvers, 1u);
        }

        status = -1;
        events = RunScript("stage-balance-none-" + std::string(run.mode) + std::to_string(run.stage) + run.level,
                           Args(run), "stage1_no_towers.script", &status);
        EXPECT_EQ(status, 0);
        ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u) << "the battle with no towers did not end";
        EXPECT_FALSE(ends[0]["victory"].get<bool>());
        EXPECT_EQ(ends[0]["lives"], 0);
        EXPECT_TRUE(OfType(events, "tower_built").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageBalanceScript, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<StageRun>& info) {
                             std::string name = Name(info.param);
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace lw::test
