// Whole battles of stage 1 run by the binary from the scripts kept in
// tools/scripts, judged by what the event log says: archers built and
// upgraded win with every life kept, no towers lose.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace lw::test {
namespace {

std::vector<nlohmann::json> RunStage1(const std::string& script, int* status) {
    return RunScript("stage-script", "--battle 1 --seed 3", script, status, {kWithoutFirstMapLesson});
}

TEST(StageScript, ArchersBuiltAndUpgradedWinStageOneWithThreeStars) {
    int status = -1;
    std::vector<nlohmann::json> events = RunStage1("stage1_archers.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["stars"], 3);
    EXPECT_EQ(ends[0]["lives"], 20);
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);

    std::vector<nlohmann::json> built = OfType(events, "tower_built");
    ASSERT_GE(built.size(), 3u);
    for (const auto& b : built) {
        EXPECT_EQ(b["kind"], "archer");
        EXPECT_EQ(b["level"], "(1,0,0)");
    }
    EXPECT_EQ(built[0]["point"], "TowerPoint (4)");
    std::vector<nlohmann::json> upgraded = OfType(events, "tower_upgraded");
    ASSERT_FALSE(upgraded.empty());
    bool reachedThree = false;
    for (const auto& u : upgraded)
        reachedThree = reachedThree || u["level"] == "(3,0,0)";
    EXPECT_TRUE(reachedThree);
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
    EXPECT_TRUE(OfType(events, "enemy_exit").empty());

    // The run ends once the victory board has shown its three stars and its gifts.
    auto end = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["type"] == "battle_end"; });
    int stars = 0;
    for (auto e = end; e != events.end(); ++e)
        stars += (*e)["type"] == "sound_played" && (*e)["key"] == "star";
    EXPECT_EQ(stars, 3);
    ASSERT_EQ(events.back()["type"], "victory_rewards_shown");
    EXPECT_GT(events.back()["count"].get<int>(), 0);
}

TEST(StageScript, StageOneWithNoTowersIsLost) {
    int status = -1;
    std::vector<nlohmann::json> events = RunStage1("stage1_no_towers.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
    EXPECT_EQ(ends[0]["stars"], 0);
    EXPECT_TRUE(OfType(events, "tower_built").empty());
}

} // namespace
} // namespace lw::test
