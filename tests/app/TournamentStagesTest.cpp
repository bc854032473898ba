// The tournament maps of the shipped pack: the rotation and the arena draw
// their stage from the whole list, and every map written by
// tools/stages/make_tournament_stages.py is played by the binary from the run
// tools/scripts/make_tournament_stage_runs.py writes for it: the strong lineup
// survives every wave and wins, and no towers at all lose.
#include "app/ScriptRun.h"
#include "data/ResourcesData.h"
#include "meta/BoardArena.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace lw::test {
namespace {

constexpr int kTournamentMaps = 20;

std::set<int> TournamentStagesRange(int first, int last) {
    std::set<int> out;
    for (int stage = first; stage <= last; ++stage)
        out.insert(stage);
    return out;
}

TEST(TournamentStageDraw, TheRotationAndTheArenaDrawFromTheWholeList) {
    ASSERT_TRUE(ResourcesData::Load().empty());
    const std::vector<int> stages = TournamentStages();
    ASSERT_EQ(int(stages.size()), kTournamentMaps);
    ASSERT_EQ(ResourcesData::GetCountStageTournament(), kTournamentMaps);

    // Every value the rotation's draw may give, in turn: each stage it
    // reaches is one of the list's from 12 on, and each of those is reached.
    std::set<int> rotation;
    int lo = 0;
    int hi = -1;
    TournamentNextSetup(TournamentType::normal, DateTime(), stages, {}, [&](int a, int b) {
        lo = a;
        hi = b;
        return a;
    });
    ASSERT_LE(lo, hi);
    for (int pick = lo; pick <= hi; ++pick)
        rotation.insert(TournamentNextSetup(TournamentType::normal, DateTime(), stages, {}, [pick](int, int) {
                            return pick;
                        }).stage);
    EXPECT_EQ(rotation, TournamentStagesRange(TournamentRules::firstStage, kTournamentMaps));

    // The arena's draw is seeded; 2,000 draws over 16 stages reach each.
    Random::SeedAll(7);
    std::set<int> arena;
    for (int i = 0; i < 2000; ++i)
        arena.insert(BoardArena::DrawStage(ResourcesData::GetCountStageTournament()));
    EXPECT_EQ(arena, TournamentStagesRange(5, kTournamentMaps));
}

struct TournamentStageRun {
    int stage;
    std::string script;
};

std::vector<TournamentStageRun> GeneratedTournamentRuns() {
    std::vector<TournamentStageRun> runs;
    for (int stage = 2; stage <= kTournamentMaps; ++stage)
        runs.push_back({stage, "tournament" + std::to_string(stage) + ".script"});
    return runs;
}

std::string TournamentRunArgs(int stage) {
    // The frame cap only bounds a run that never ends; every battle here
    // ends well before it.
    return "--mode tournament --battle " + std::to_string(stage) + " --level normal --seed 3 --frames 90000";
}

void PrintTo(const TournamentStageRun& run, std::ostream* os) {
    *os << "tournament stage " << run.stage;
}

// The lineup's four skills of each kind, bought.
const std::vector<std::string> kStrongLineupStore = {"set-int TowerSkillLevelarcher 4",
                                                     "set-int TowerSkillLeveltrooper 4"};

class TournamentStageScript : public ::testing::TestWithParam<TournamentStageRun> {};

// One case per map, so that ctest runs them side by side.
TEST_P(TournamentStageScript, IsWonByTheStrongLineupAndLostWithoutTowers) {
    const TournamentStageRun& run = GetParam();
    SCOPED_TRACE("tournament stage " + std::to_string(run.stage));
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("tournament-stage-" + std::to_string(run.stage), TournamentRunArgs(run.stage), run.script, &status,
                  kStrongLineupStore);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["mode"], "tournament");
    EXPECT_EQ(starts[0]["stage"], run.stage);
    EXPECT_EQ(starts[0]["lives"], 3);
    EXPECT_EQ(starts[0]["gold"], 3000);
    ExpectWonToTheLastWave(events);
    // A long table, as a ranked run asks.
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GE(ends[0]["maxWave"].get<int>(), 20);

    status = -1;
    events = RunScript("tournament-stage-none-" + std::to_string(run.stage), TournamentRunArgs(run.stage),
                       "stage1_no_towers.script", &status);
    EXPECT_EQ(status, 0);
    ExpectLostWithoutTowers(events);
}

std::string TournamentStageCaseName(const ::testing::TestParamInfo<TournamentStageRun>& info) {
    return "tournament_stage_" + std::to_string(info.param.stage);
}

INSTANTIATE_TEST_SUITE_P(TournamentStages, TournamentStageScript, ::testing::ValuesIn(GeneratedTournamentRuns()),
                         TournamentStageCaseName);

} // namespace
} // namespace lw::test
