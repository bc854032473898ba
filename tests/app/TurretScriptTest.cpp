// Whole battles with the turret alone in the lineup, run by the binary from
// the scripts in tools/scripts: turrets built and upgraded win stage 1, and
// a tournament run takes them into both branches, where both branch
// weapons act.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

const std::vector<std::string> kTurretsOnly = {"set-string TowersUsed '[3]'"};

// Every build and upgrade of the run is a turret's.
void ExpectOnlyTurrets(const std::vector<nlohmann::json>& events) {
    for (const char* type : {"tower_built", "tower_upgraded"})
        for (const auto& e : OfType(events, type))
            EXPECT_EQ(e["kind"], "turret") << type;
}

TEST(TurretScript, TurretsBuiltAndUpgradedWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("turret-script", "--battle 1 --seed 3 --frames 60000", "stage1_turrets.script", &status,
                  {kTurretsOnly[0], kWithoutFirstMapLesson});
    EXPECT_EQ(status, 0);
    ExpectWonByOneKind(events, "turret");
}

TEST(TurretScript, ATournamentRunTakesTurretsIntoBothBranchesWhereTheirWeaponsAct) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("turret-script", "--mode tournament --battle 1 --seed 3 --frames 60000", "tournament_turrets.script",
                  &status, kTurretsOnly);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts[0]["gold"], 3000);
    ExpectOnlyTurrets(events);
    bool branch[3] = {false, false, false};
    for (const auto& u : OfType(events, "tower_upgraded"))
        for (int b : {1, 2})
            branch[b] = branch[b] || u["level"].get<std::string>().rfind("(4," + std::to_string(b) + ",", 0) == 0;
    EXPECT_TRUE(branch[1]) << "a turret on branch 1";
    EXPECT_TRUE(branch[2]) << "a turret on branch 2";
    int rockets = 0, bombards = 0;
    for (const auto& a : OfType(events, "tower_action")) {
        EXPECT_EQ(a["kind"], "turret");
        rockets += a["action"] == "rocket";
        bombards += a["action"] == "bombard";
    }
    EXPECT_GT(rockets, 1) << "the rocket launcher fires on its period";
    EXPECT_GT(bombards, 1) << "the bombardment blasts at the upgrade and again on its period";
    EXPECT_EQ(OfType(events, "battle_end").size(), 1u);
}

} // namespace
} // namespace lw::test
