// A whole tournament battle (3000 gold at the start) with turrets, wizards
// and electric towers in one lineup and their skills bought, run by the
// binary from the script kept in tools/scripts: each kind goes into both its
// branches, one of each is stacked, and the event log shows the branch
// weapons and stack bonuses acting, each from the kind that owns it.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(MixedTowersScript, TheTournamentRunTakesTheThreeKindsIntoTheirBranchesAndTheirWeaponsAct) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript(
        "mixed-tournament", "--mode tournament --battle 1 --seed 3 --frames 60000", "tournament_mixed.script", &status,
        {"set-string TowersUsed '[3,2,5]'", "set-int TowerSkillLevelturret 4", "set-int TowerSkillLevelwizard 4",
         "set-int TowerSkillLevelelectric 4"});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["gold"], 3000);
    ASSERT_EQ(OfType(events, "battle_end").size(), 1u);

    // kind -> the branches it was taken into ("(4,1" or "(4,2").
    std::map<std::string, std::set<std::string>> branches;
    for (const auto& u : OfType(events, "tower_upgraded")) {
        std::string level = u["level"];
        if (level.rfind("(4,", 0) == 0)
            branches[u["kind"].get<std::string>()].insert(level.substr(0, 4));
    }
    const std::set<std::string> both = {"(4,1", "(4,2"};
    for (const char* kind : {"turret", "wizard", "electric"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(branches[kind], both);
    }

    std::map<std::string, std::set<std::string>> kindsByAction;
    for (const auto& a : OfType(events, "tower_action"))
        kindsByAction[a["action"].get<std::string>()].insert(a["kind"].get<std::string>());
    // Every branch weapon and stack bonus of the three kinds, and its owner.
    const std::vector<std::pair<std::string, std::string>> owners = {
        {"rocket", "turret"}, {"bombard", "turret"},    {"ghost", "wizard"},     {"chicken", "wizard"},
        {"heal", "wizard"},   {"burnCircle", "wizard"}, {"speedBuff", "wizard"}, {"link", "electric"}};
    for (const auto& [action, kind] : owners) {
        SCOPED_TRACE(action);
        EXPECT_EQ(kindsByAction[action], std::set<std::string>{kind});
    }
    for (const auto& a : OfType(events, "tower_action")) {
        if (a["action"] == "link") {
            EXPECT_NE(a["linked"], a["point"]);
        }
    }
}

} // namespace
} // namespace lw::test
