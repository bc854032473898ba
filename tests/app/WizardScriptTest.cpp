// Whole battles with the wizard alone in the lineup, run by the binary from
// the scripts kept in tools/scripts and judged by what the event log says:
// wizards built and upgraded win stage 1; in the tournament battle (3000
// gold at the start) wizards taken into both branches and stacked on a
// point use every branch weapon and the stack bonus.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace lw::test {
namespace {

const std::vector<std::string> kWizardsOnly = {"set-string TowersUsed '[2]'"};

std::set<std::string> Values(const std::vector<nlohmann::json>& events, const char* type, const char* field) {
    std::set<std::string> out;
    for (const auto& e : OfType(events, type))
        out.insert(e[field].get<std::string>());
    return out;
}

TEST(WizardScript, WizardsBuiltAndUpgradedWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("wizard-script", "--battle 1 --seed 3", "stage1_wizards.script",
                                                   &status, {kWizardsOnly[0], kWithoutFirstMapLesson});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    std::vector<nlohmann::json> built = OfType(events, "tower_built");
    ASSERT_GE(built.size(), 2u);
    EXPECT_EQ(Values(events, "tower_built", "kind"), std::set<std::string>{"wizard"});
    EXPECT_EQ(Values(events, "tower_upgraded", "kind"), std::set<std::string>{"wizard"});
    EXPECT_TRUE(Values(events, "tower_upgraded", "level").count("(3,0,0)"));
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
}

TEST(WizardScript, TheTournamentRunTakesWizardsIntoBothBranchesAndEveryBranchWeaponActs) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("wizard-script", "--mode tournament --battle 1 --seed 2",
                                                   "tournament_wizards.script", &status, kWizardsOnly);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(OfType(events, "battle_end").size(), 1u);
    EXPECT_EQ(Values(events, "tower_built", "kind"), std::set<std::string>{"wizard"});
    std::set<std::string> levels = Values(events, "tower_upgraded", "level");
    EXPECT_TRUE(levels.count("(4,1,3)")) << "branch 1 to its last node";
    EXPECT_TRUE(levels.count("(4,2,3)")) << "branch 2 to its last node";
    std::set<std::string> actions = Values(events, "tower_action", "action");
    for (const char* action : {"ghost", "chicken", "heal", "speedBuff"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(actions.count(action));
    }
    EXPECT_EQ(Values(events, "tower_action", "kind"), std::set<std::string>{"wizard"});
}

} // namespace
} // namespace lw::test
