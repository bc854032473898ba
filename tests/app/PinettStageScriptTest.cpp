// Whole battles of stage 25, Pinett's stage, run by the binary from the
// scripts of tools/scripts/make_stage25_runs.py: no towers lose, and archers
// that beat the waves and knock Pinett down win. Pinett sets no deadline.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

std::vector<nlohmann::json> RunPinettStage(const std::string& script) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("pinett-stage", "--battle 25 --seed 3", script, &status);
    EXPECT_EQ(status, 0);
    return events;
}

TEST(PinettStageScript, WithoutTowersStageTwentyFiveIsLost) {
    const std::vector<nlohmann::json> events = RunPinettStage("stage25_no_towers.script");
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
    EXPECT_TRUE(OfType(events, "tower_built").empty());
}

// Pinett's snowballs bring enemies from wave 2, it breaks out at wave 4 and
// attacks, its knock-down pays 1000 gold, and the battle is won only after
// it is gone; the count rule holds for the snowballs' enemies too.
TEST(PinettStageScript, ArchersKnockPinettDownAndWin) {
    const std::vector<nlohmann::json> events = RunPinettStage("stage25_pinett.script");
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    const std::vector<nlohmann::json> phases = OfType(events, "boss_phase");
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0]["phase"], "woke");
    EXPECT_EQ(phases[0]["wave"], 4);
    EXPECT_EQ(phases[1]["phase"], "dead");
    EXPECT_LT(phases[1]["t"].get<double>(), ends[0]["t"].get<double>());
    EXPECT_FALSE(OfType(events, "boss_action").empty());
    size_t snowed = 0;
    for (const nlohmann::json& e : OfType(events, "enemy_spawned"))
        snowed += e["by"] == "snowball";
    EXPECT_GT(snowed, 0u);
    ExpectEnemyCountHolds(events);
}

} // namespace
} // namespace lw::test
