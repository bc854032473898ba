// Whole battles with alien towers alone, run by the binary from the script
// kept in tools/scripts: their soldiers hold stage 1's roads and win it.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(AlienScript, AlienTowersAloneWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("alien-stage1", "--battle 1 --seed 3 --frames 60000", "stage1_aliens.script", &status,
                  {"set-string TowersUsed '[7]'", kWithoutFirstMapLesson});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_GT(ends[0]["lives"].get<int>(), 0);
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    std::vector<nlohmann::json> built = OfType(events, "tower_built");
    ASSERT_GE(built.size(), 2u);
    for (const auto& b : built)
        EXPECT_EQ(b["kind"], "alien");
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
}

} // namespace
} // namespace lw::test
