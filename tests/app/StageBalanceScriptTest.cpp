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

// The stages tools/stages/make_stages.py writes, played by the runs of
// tools/scripts/make_world_stage_runs.py.
const StageRun kWorldRuns[] = {
    {"normal", 12, "normal", "stage12_normal.script"},     {"normal", 13, "normal", "stage13_normal.script"},
    {"normal", 14, "normal", "stage14_normal.script"},     {"normal", 16, "normal", "stage16_normal.script"},
    {"normal", 17, "normal", "stage17_normal.script"},     {"normal", 18, "normal", "stage18_normal.script"},
    {"normal", 19, "normal", "stage19_normal.script"},     {"normal", 21, "normal", "stage21_normal.script"},
    {"normal", 22, "normal", "stage22_normal.script"},     {"normal", 23, "normal", "stage23_normal.script"},
    {"normal", 24, "normal", "stage24_normal.script"},     {"normal", 26, "normal", "stage26_normal.script"},
    {"normal", 27, "normal", "stage27_normal.script"},     {"normal", 28, "normal", "stage28_normal.script"},
    {"normal", 29, "normal", "stage29_normal.script"},     {"normal", 30, "normal", "stage30_normal.script"},
    {"normal", 31, "normal", "stage31_normal.script"},     {"normal", 32, "normal", "stage32_normal.script"},
    {"normal", 33, "normal", "stage33_normal.script"},     {"normal", 34, "normal", "stage34_normal.script"},
    {"normal", 35, "normal", "stage35_normal.script"},     {"normal", 36, "normal", "stage36_normal.script"},
    {"normal", 37, "normal", "stage37_normal.script"},     {"normal", 38, "normal", "stage38_normal.script"},
    {"normal", 39, "normal", "stage39_normal.script"},     {"normal", 40, "normal", "stage40_normal.script"},
    {"normal", 41, "normal", "stage41_normal.script"},     {"normal", 42, "normal", "stage42_normal.script"},
    {"normal", 43, "normal", "stage43_normal.script"},     {"normal", 44, "normal", "stage44_normal.script"},
    {"normal", 45, "normal", "stage45_normal.script"},     {"normal", 46, "normal", "stage46_normal.script"},
    {"normal", 47, "normal", "stage47_normal.script"},     {"normal", 48, "normal", "stage48_normal.script"},
    {"normal", 49, "normal", "stage49_normal.script"},     {"normal", 50, "normal", "stage50_normal.script"},
    {"normal", 51, "normal", "stage51_normal.script"},     {"normal", 52, "normal", "stage52_normal.script"},
    {"normal", 53, "normal", "stage53_normal.script"},     {"normal", 54, "normal", "stage54_normal.script"},
    {"normal", 55, "normal", "stage55_normal.script"},     {"normal", 56, "normal", "stage56_normal.script"},
    {"normal", 57, "normal", "stage57_normal.script"},     {"normal", 58, "normal", "stage58_normal.script"},
    {"normal", 59, "normal", "stage59_normal.script"},     {"normal", 60, "normal", "stage60_normal.script"},
    {"normal", 12, "hard", "stage12_hard.script"},         {"normal", 13, "hard", "stage13_hard.script"},
    {"normal", 14, "hard", "stage14_hard.script"},         {"normal", 16, "hard", "stage16_hard.script"},
    {"normal", 17, "hard", "stage17_hard.script"},         {"normal", 18, "hard", "stage18_hard.script"},
    {"normal", 19, "hard", "stage19_hard.script"},         {"normal", 21, "hard", "stage21_hard.script"},
    {"normal", 22, "hard", "stage22_hard.script"},         {"normal", 23, "hard", "stage23_hard.script"},
    {"normal", 24, "hard", "stage24_hard.script"},         {"normal", 26, "hard", "stage26_hard.script"},
    {"normal", 27, "hard", "stage27_hard.script"},         {"normal", 28, "hard", "stage28_hard.script"},
    {"normal", 29, "hard", "stage29_hard.script"},         {"normal", 30, "hard", "stage30_hard.script"},
    {"normal", 31, "hard", "stage31_hard.script"},         {"normal", 32, "hard", "stage32_hard.script"},
    {"normal", 33, "hard", "stage33_hard.script"},         {"normal", 34, "hard", "stage34_hard.script"},
    {"normal", 35, "hard", "stage35_hard.script"},         {"normal", 36, "hard", "stage36_hard.script"},
    {"normal", 37, "hard", "stage37_hard.script"},         {"normal", 38, "hard", "stage38_hard.script"},
    {"normal", 39, "hard", "stage39_hard.script"},         {"normal", 40, "hard", "stage40_hard.script"},
    {"normal", 41, "hard", "stage41_hard.script"},         {"normal", 42, "hard", "stage42_hard.script"},
    {"normal", 43, "hard", "stage43_hard.script"},         {"normal", 44, "hard", "stage44_hard.script"},
    {"normal", 45, "hard", "stage45_hard.script"},         {"normal", 46, "hard", "stage46_hard.script"},
    {"normal", 47, "hard", "stage47_hard.script"},         {"normal", 48, "hard", "stage48_hard.script"},
    {"normal", 49, "hard", "stage49_hard.script"},         {"normal", 50, "hard", "stage50_hard.script"},
    {"normal", 51, "hard", "stage51_hard.script"},         {"normal", 52, "hard", "stage52_hard.script"},
    {"normal", 53, "hard", "stage53_hard.script"},         {"normal", 54, "hard", "stage54_hard.script"},
    {"normal", 55, "hard", "stage55_hard.script"},         {"normal", 56, "hard", "stage56_hard.script"},
    {"normal", 57, "hard", "stage57_hard.script"},         {"normal", 58, "hard", "stage58_hard.script"},
    {"normal", 59, "hard", "stage59_hard.script"},         {"normal", 60, "hard", "stage60_hard.script"},
    {"normal", 12, "veryHard", "stage12_veryHard.script"}, {"normal", 16, "veryHard", "stage16_veryHard.script"},
    {"normal", 17, "veryHard", "stage17_veryHard.script"},
};

// The run that wins a generated stage at the normal level, played at the
// very hard one: more hit points, 3 lives and no countdown between waves
// must take more than the lineup that wins normal.
const StageRun kWorldVeryHardLosses[] = {
    {"normal", 12, "veryHard", "stage12_normal.script"}, {"normal", 13, "veryHard", "stage13_normal.script"},
    {"normal", 14, "veryHard", "stage14_normal.script"}, {"normal", 16, "veryHard", "stage16_normal.script"},
    {"normal", 17, "veryHard", "stage17_normal.script"}, {"normal", 18, "veryHard", "stage18_normal.script"},
    {"normal", 19, "veryHard", "stage19_normal.script"}, {"normal", 21, "veryHard", "stage21_normal.script"},
    {"normal", 22, "veryHard", "stage22_normal.script"}, {"normal", 23, "veryHard", "stage23_normal.script"},
    {"normal", 24, "veryHard", "stage24_normal.script"}, {"normal", 26, "veryHard", "stage26_normal.script"},
    {"normal", 27, "veryHard", "stage27_normal.script"}, {"normal", 28, "veryHard", "stage28_normal.script"},
    {"normal", 29, "veryHard", "stage29_normal.script"}, {"normal", 30, "veryHard", "stage30_normal.script"},
    {"normal", 31, "veryHard", "stage31_normal.script"}, {"normal", 32, "veryHard", "stage32_normal.script"},
    {"normal", 33, "veryHard", "stage33_normal.script"}, {"normal", 34, "veryHard", "stage34_normal.script"},
    {"normal", 35, "veryHard", "stage35_normal.script"}, {"normal", 36, "veryHard", "stage36_normal.script"},
    {"normal", 37, "veryHard", "stage37_normal.script"}, {"normal", 38, "veryHard", "stage38_normal.script"},
    {"normal", 39, "veryHard", "stage39_normal.script"}, {"normal", 40, "veryHard", "stage40_normal.script"},
    {"normal", 41, "veryHard", "stage41_normal.script"}, {"normal", 42, "veryHard", "stage42_normal.script"},
    {"normal", 43, "veryHard", "stage43_normal.script"}, {"normal", 44, "veryHard", "stage44_normal.script"},
    {"normal", 45, "veryHard", "stage45_normal.script"}, {"normal", 46, "veryHard", "stage46_normal.script"},
    {"normal", 47, "veryHard", "stage47_normal.script"}, {"normal", 48, "veryHard", "stage48_normal.script"},
    {"normal", 49, "veryHard", "stage49_normal.script"}, {"normal", 50, "veryHard", "stage50_normal.script"},
    {"normal", 51, "veryHard", "stage51_normal.script"}, {"normal", 52, "veryHard", "stage52_normal.script"},
    {"normal", 53, "veryHard", "stage53_normal.script"}, {"normal", 54, "veryHard", "stage54_normal.script"},
    {"normal", 55, "veryHard", "stage55_normal.script"}, {"normal", 56, "veryHard", "stage56_normal.script"},
    {"normal", 57, "veryHard", "stage57_normal.script"}, {"normal", 58, "veryHard", "stage58_normal.script"},
    {"normal", 59, "veryHard", "stage59_normal.script"}, {"normal", 60, "veryHard", "stage60_normal.script"},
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

// Stages 1 to 3 of normal mode hold lessons; these runs play their maps as plain stages.
std::vector<std::string> StageBalanceStore(const StageRun& run) {
    if (std::string(run.mode) == "normal" && run.stage == 1)
        return {kWithoutFirstMapLesson};
    if (std::string(run.mode) == "normal" && run.stage == 2)
        return {kWithoutMap2Lesson};
    if (std::string(run.mode) == "normal" && run.stage == 3)
        return {kWithoutMap3Lesson};
    return {};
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
                      run.script, &status, StageBalanceStore(run));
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
                           Args(run), "stage1_no_towers.script", &status, StageBalanceStore(run));
        EXPECT_EQ(status, 0);
        ExpectLostWithoutTowers(events);
    }
}

class StageBalanceVeryHard : public ::testing::TestWithParam<StageRun> {};

TEST_P(StageBalanceVeryHard, IsLostByTheLineupThatWinsNormal) {
    const StageRun& run = GetParam();
    SCOPED_TRACE(Name(run));
    int status = -1;
    const std::vector<nlohmann::json> events =
        RunScript("stage-balance-very-hard-" + std::to_string(run.stage), Args(run), run.script, &status);
    EXPECT_EQ(status, 0);
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle did not end";
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
    EXPECT_FALSE(OfType(events, "tower_built").empty());
}

std::string StageBalanceCaseName(const ::testing::TestParamInfo<StageRun>& info) {
    std::string name = Name(info.param);
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stages, StageBalanceScript, ::testing::ValuesIn(kRuns), StageBalanceCaseName);
INSTANTIATE_TEST_SUITE_P(WorldStages, StageBalanceScript, ::testing::ValuesIn(kWorldRuns), StageBalanceCaseName);
INSTANTIATE_TEST_SUITE_P(WorldStages, StageBalanceVeryHard, ::testing::ValuesIn(kWorldVeryHardLosses),
                         StageBalanceCaseName);

} // namespace
} // namespace lw::test
