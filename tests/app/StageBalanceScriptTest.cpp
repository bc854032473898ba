// The proofs of every normal stage at every difficulty, played by the binary
// from the table tools/scripts/stage_proofs.json that
// tools/scripts/make_world_stage_runs.py keeps: after the store commands of
// its row (what a player who has won the earlier stages has, and the lineup
// taken in) the row's run wins the stage, and no towers at all lose it; at
// the very hard level the run that wins the stage at the normal one loses. A
// stage that no lineup can win, or that wins itself, fails here, naming the
// stage, the difficulty, the lineup, the wave reached and the lives left.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace lw::test {
namespace {

struct StageProof {
    int stage = 0;
    std::string level;
    std::string script;
    std::vector<std::string> store;
    // The store commands of the run with no towers: a new player's (the
    // heroes of one who has won the earlier stages hold some stages alone).
    std::vector<std::string> noTowersStore;
    std::string lineup;
    // "WorldStages" for a stage written by tools/stages/make_stages.py,
    // "Stages" for one made by hand.
    std::string suite;
    // Why no run proves the row yet, when none does.
    std::string unwon;
    // At very hard, when the stage's normal run wins it too: how.
    std::string normalWinsToo;
    // What was wrong with the table, when the row stands for a table that
    // could not be read.
    std::string fault;
};

const std::string kStageProofTable = kScripts + "stage_proofs.json";

// A row that stands for a table that could not be read: its case fails with `fault`.
StageProof StageProofFault(std::string fault) {
    StageProof proof;
    proof.fault = std::move(fault);
    return proof;
}

std::vector<StageProof> ReadStageProofs() {
    std::ifstream in(kStageProofTable);
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_array() || table.empty())
        return {StageProofFault(kStageProofTable + " is not a list of proofs")};
    std::vector<StageProof> rows;
    for (const nlohmann::json& row : table) {
        const bool sound = row.is_object() && row.contains("stage") && row["stage"].is_number_integer() &&
                           row.contains("level") && row["level"].is_string() && row.contains("script") &&
                           row["script"].is_string() && row.contains("lineup") && row["lineup"].is_string() &&
                           row.contains("store") && row["store"].is_array() && row.contains("suite") &&
                           row["suite"].is_string();
        if (!sound)
            return {StageProofFault(kStageProofTable +
                                    ": a row without its stage, level, script, lineup, suite or store: " + row.dump())};
        StageProof proof;
        proof.stage = row["stage"].get<int>();
        proof.level = row["level"].get<std::string>();
        proof.script = row["script"].get<std::string>();
        proof.lineup = row["lineup"].get<std::string>();
        proof.suite = row["suite"].get<std::string>();
        if (row.contains("unwon") && row["unwon"].is_string())
            proof.unwon = row["unwon"].get<std::string>();
        if (row.contains("normalWinsToo") && row["normalWinsToo"].is_string())
            proof.normalWinsToo = row["normalWinsToo"].get<std::string>();
        for (const auto& [key, commands] :
             {std::pair{"store", &proof.store}, std::pair{"noTowersStore", &proof.noTowersStore}}) {
            if (!row.contains(key) || !row[key].is_array())
                return {StageProofFault(kStageProofTable + ": no list " + key + " in " + row.dump())};
            for (const nlohmann::json& command : row[key]) {
                if (!command.is_string())
                    return {StageProofFault(kStageProofTable + ": a store command that is no text in " + row.dump())};
                commands->push_back(command.get<std::string>());
            }
        }
        rows.push_back(std::move(proof));
    }
    return rows;
}

const std::vector<StageProof>& StageProofs() {
    static const std::vector<StageProof> rows = ReadStageProofs();
    return rows;
}

// The rows of one suite; a table that could not be read is one failing row
// in each.
std::vector<StageProof> StageProofsOf(const std::string& suite) {
    std::vector<StageProof> out;
    for (const StageProof& proof : StageProofs())
        if (!proof.fault.empty() || proof.suite == suite)
            out.push_back(proof);
    return out;
}

const StageProof* NormalProof(int stage) {
    for (const StageProof& proof : StageProofs())
        if (proof.stage == stage && proof.level == "normal")
            return &proof;
    return nullptr;
}

std::string StageProofArgs(const StageProof& proof, const std::string& level) {
    // The frame cap only bounds a run that never ends; every battle here
    // ends well before it.
    return "--mode normal --battle " + std::to_string(proof.stage) + " --level " + level + " --seed 3 --frames 60000";
}

std::string StageProofName(const StageProof& proof) {
    return "stage " + std::to_string(proof.stage) + " " + proof.level;
}

// How a run ended, for the failure messages.
std::string StageProofOutcome(const nlohmann::json& end) {
    return std::string(end["victory"].get<bool>() ? "won" : "lost") + " at wave " + end["wave"].dump() + "/" +
           end["maxWave"].dump() + " with " + end["lives"].dump() + " lives left";
}

void PrintTo(const StageProof& proof, std::ostream* os) {
    *os << StageProofName(proof);
}

class StageProofRun : public ::testing::TestWithParam<StageProof> {};

// One case per stage and difficulty, so that ctest runs them side by side.
TEST_P(StageProofRun, IsWonByAPlayersLineupAndLostWithoutTowers) {
    const StageProof& proof = GetParam();
    ASSERT_TRUE(proof.fault.empty()) << proof.fault;
    const std::string who = StageProofName(proof) + ", " + proof.lineup + " (" + proof.script + ")";
    SCOPED_TRACE(who);
    const std::string dir = "stage-proof-" + std::to_string(proof.stage) + proof.level;
    int status = -1;
    std::vector<nlohmann::json> events = RunScript(dir + "-none", StageProofArgs(proof, proof.level),
                                                   "stage1_no_towers.script", &status, proof.noTowersStore);
    EXPECT_EQ(status, 0);
    ExpectLostWithoutTowers(events);
    // Very hard asks for more than normal: the run that wins normal loses it
    // (stage 1's archers play every difficulty, by design of its lesson map;
    // the table names the other stages where the normal run wins it too).
    if (!proof.normalWinsToo.empty())
        std::cout << StageProofName(proof) << ": " << proof.normalWinsToo << '\n';
    if (const StageProof* normal = proof.level == "veryHard" && proof.stage > 1 && proof.normalWinsToo.empty()
                                       ? NormalProof(proof.stage)
                                       : nullptr) {
        status = -1;
        events =
            RunScript(dir + "-normal-run", StageProofArgs(proof, "veryHard"), normal->script, &status, normal->store);
        EXPECT_EQ(status, 0);
        std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u) << "the normal run at very hard did not end once";
        EXPECT_FALSE(ends[0]["victory"].get<bool>())
            << "stage " << proof.stage << " veryHard, the normal run " << normal->script << " (" << normal->lineup
            << "): " << StageProofOutcome(ends[0]);
        EXPECT_FALSE(OfType(events, "tower_built").empty());
    }
    if (!proof.unwon.empty())
        GTEST_SKIP() << who << ": not proved, " << proof.unwon;

    status = -1;
    events = RunScript(dir, StageProofArgs(proof, proof.level), proof.script, &status, proof.store);
    EXPECT_EQ(status, 0);
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << who << ": the battle did not end once";
    const nlohmann::json& end = ends[0];
    EXPECT_TRUE(end["victory"].get<bool>() && end["lives"].get<int>() > 0 && end["wave"] == end["maxWave"])
        << who << ": " << StageProofOutcome(end);
    ExpectEnemyCountHolds(events);
    std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_EQ(starts.size(), 1u) << who << ": the stage started again";
    EXPECT_EQ(starts[0]["level"], proof.level);
    EXPECT_EQ(starts[0]["stage"], proof.stage);
    EXPECT_FALSE(OfType(events, "tower_built").empty());
    if (proof.stage == 5 && proof.level == "normal") {
        // The Verman of the map comes out, leaves, and hands over to one enemy13.
        EXPECT_EQ(OfType(events, "verman_move").size(), 2u);
        size_t handOvers = 0;
        for (const nlohmann::json& e : OfType(events, "enemy_spawned"))
            handOvers += e["by"] == "verman" && e["enemy"] == "enemy13";
        EXPECT_EQ(handOvers, 1u);
    }
}

std::string StageProofCaseName(const ::testing::TestParamInfo<StageProof>& info) {
    if (!info.param.fault.empty())
        return "unreadable_table";
    return "stage" + std::to_string(info.param.stage) + "_" + info.param.level;
}

INSTANTIATE_TEST_SUITE_P(Stages, StageProofRun, ::testing::ValuesIn(StageProofsOf("Stages")), StageProofCaseName);
INSTANTIATE_TEST_SUITE_P(WorldStages, StageProofRun, ::testing::ValuesIn(StageProofsOf("WorldStages")),
                         StageProofCaseName);

// The first tournament map, played by the run of tools/scripts/make_stage_runs.py.
TEST(TournamentFirstMapScript, IsWonByItsLineupAndLostWithoutTowers) {
    const std::string args = "--mode tournament --battle 1 --level normal --seed 3 --frames 60000";
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("stage-balance-tournament1", args, "tournament1.script", &status);
    EXPECT_EQ(status, 0);
    ExpectWonToTheLastWave(events);
    EXPECT_FALSE(OfType(events, "tower_built").empty());
    status = -1;
    events = RunScript("stage-balance-none-tournament1", args, "stage1_no_towers.script", &status);
    EXPECT_EQ(status, 0);
    ExpectLostWithoutTowers(events);
}

} // namespace
} // namespace lw::test
