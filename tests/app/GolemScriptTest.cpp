// Whole battles with golem towers, run by the binary from the scripts in
// tools/scripts: golem towers alone win stage 1, and a tournament run takes
// two of them through both branches, where each walks out as its golem
// (with its orc golem, the fourth skill bought) and another tower goes up
// on the freed point.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(GolemScript, GolemTowersBuiltAndUpgradedWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("golem-script", "--battle 1 --seed 3 --frames 60000", "stage1_golems.script", &status,
                  {"set-string TowersUsed '[4]'", kWithoutFirstMapLesson});
    EXPECT_EQ(status, 0);
    ExpectWonByOneKind(events, "golem");
}

TEST(GolemScript, ATournamentRunReleasesBothGolemsAndBuildsOnTheFreedPoints) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("golem-script", "--mode tournament --battle 1 --seed 3 --frames 60000", "tournament_golems.script",
                  &status, {"set-string TowersUsed '[4, 1]'", "set-int TowerSkillLevelgolem 4"});
    EXPECT_EQ(status, 0);
    // The point each branch left, by the branch's level text.
    std::string freed[3];
    for (const auto& u : OfType(events, "tower_upgraded"))
        if (u["kind"] == "golem")
            for (int b : {1, 2})
                if (u["level"].get<std::string>().rfind("(4," + std::to_string(b) + ",", 0) == 0)
                    freed[b] = u["point"].get<std::string>();
    ASSERT_FALSE(freed[1].empty()) << "a golem tower took branch 1";
    ASSERT_FALSE(freed[2].empty()) << "a golem tower took branch 2";
    int golems[3] = {0, 0, 0}, orcs = 0;
    for (const auto& s : OfType(events, "ally_spawned")) {
        golems[1] += s["ally"] == "Golem_fire" && s["by"] == "tower";
        golems[2] += s["ally"] == "Golem_ice" && s["by"] == "tower";
        orcs += s["ally"] == "Golem_orc" && s["by"] == "golem";
    }
    EXPECT_EQ(golems[1], 1);
    EXPECT_EQ(golems[2], 1);
    EXPECT_EQ(orcs, 2) << "each golem brings its orc golem";
    for (int b : {1, 2}) {
        bool rebuilt = false;
        for (const auto& t : OfType(events, "tower_built"))
            rebuilt = rebuilt || (t["point"] == freed[b] && t["kind"] == "archer");
        EXPECT_TRUE(rebuilt) << "an archer on " << freed[b];
    }
    EXPECT_EQ(OfType(events, "battle_end").size(), 1u);
}

TEST(GolemScript, ATournamentRunDropsClaraFromTheItemBar) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("golem-script", "--mode tournament --battle 1 --seed 3 --frames 30000", "tournament_farmer.script",
                  &status, {"set-string ItemsUsed '[5]'", "set-int QuantityItemomen_clara 3"});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> used = OfType(events, "item_used");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["item"], "omen_clara");
    // The barracks' soldiers log theirs too; Clara's are her own.
    auto clara = [&events](const char* type) {
        std::vector<nlohmann::json> out;
        for (const auto& e : OfType(events, type))
            if (e["ally"] == "Farmer_omen_clara")
                out.push_back(e);
        return out;
    };
    std::vector<nlohmann::json> spawned = clara("ally_spawned");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["by"], "item");
    EXPECT_NEAR(spawned[0]["x"].get<double>(), used[0]["x"].get<double>(), 1e-3) << "she lands where she was dropped";
    EXPECT_EQ(clara("ally_died").size(), 1u);
}

} // namespace
} // namespace lw::test
