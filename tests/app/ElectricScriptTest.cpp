// Whole battles with electric towers alone, run by the binary from the
// scripts kept in tools/scripts: they win stage 1, and in the tournament
// (3000 gold at the start) they go into both branches and a stacked one
// links a neighbour to hell fire, as the event log tells.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace lw::test {
namespace {

const std::vector<std::string> kElectricOnly = {"set-string TowersUsed '[5]'"};

void ExpectOnlyElectric(const std::vector<nlohmann::json>& events) {
    for (const char* type : {"tower_built", "tower_upgraded"}) {
        SCOPED_TRACE(type);
        std::vector<nlohmann::json> entries = OfType(events, type);
        ASSERT_FALSE(entries.empty());
        for (const auto& e : entries)
            EXPECT_EQ(e["kind"], "electric");
    }
}

TEST(ElectricScript, ElectricTowersBuiltAndUpgradedWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("electric-stage1", "--battle 1 --seed 3 --frames 60000", "stage1_electric.script", &status,
                  {kElectricOnly[0], kWithoutFirstMapLesson});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_GT(ends[0]["lives"].get<int>(), 0);
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    ExpectOnlyElectric(events);
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
}

TEST(ElectricScript, InTheTournamentTheyGoIntoBothBranchesAndAStackedOneLinksANeighbour) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("electric-tournament", "--mode tournament --battle 1 --seed 3 --frames 60000",
                  "tournament_electric.script", &status, kElectricOnly);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(OfType(events, "battle_end").size(), 1u);
    ExpectOnlyElectric(events);
    std::set<std::string> branches;
    for (const auto& u : OfType(events, "tower_upgraded")) {
        std::string level = u["level"];
        if (level.rfind("(4,", 0) == 0)
            branches.insert(level.substr(0, 4));
    }
    EXPECT_EQ(branches, (std::set<std::string>{"(4,1", "(4,2"}));
    std::vector<nlohmann::json> links = OfType(events, "tower_action");
    ASSERT_FALSE(links.empty());
    for (const auto& l : links) {
        EXPECT_EQ(l["kind"], "electric");
        EXPECT_EQ(l["action"], "link");
        EXPECT_EQ(l["point"], "TowerPoint (8)") << "the point with two towers";
        EXPECT_NE(l["linked"], "TowerPoint (8)");
    }
}

} // namespace
} // namespace lw::test
