// A whole battle with ice towers alone, run by the binary from the script
// kept in tools/scripts: they win stage 1.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(IceScript, IceTowersBuiltAndUpgradedWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("ice-stage1", "--battle 1 --seed 3 --frames 60000",
                                                   "stage1_ice.script", &status, {"set-string TowersUsed '[6]'"});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_GT(ends[0]["lives"].get<int>(), 0);
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    for (const char* type : {"tower_built", "tower_upgraded"}) {
        SCOPED_TRACE(type);
        std::vector<nlohmann::json> entries = OfType(events, type);
        ASSERT_FALSE(entries.empty());
        for (const auto& e : entries)
            EXPECT_EQ(e["kind"], "ice");
    }
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
}

} // namespace
} // namespace lw::test
