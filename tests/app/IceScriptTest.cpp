// Whole battles with ice towers alone, run by the binary from the scripts
// kept in tools/scripts: they win stage 1, and the screenshot run's
// tournament towers with every skill throw their snow in its first seconds.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(IceScript, IceTowersBuiltAndUpgradedWinStageOne) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("ice-stage1", "--battle 1 --seed 3 --frames 60000", "stage1_ice.script", &status,
                  {"set-string TowersUsed '[6]'", kWithoutFirstMapLesson});
    EXPECT_EQ(status, 0);
    ExpectWonToTheLastWave(events);
    ExpectOnlyTowersOf(events, "ice");
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
}

TEST(IceScript, TheScreenshotRunRaisesASnowmanAndSendsTornadoesBeforeItsPicture) {
    int status = -1;
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    const std::string picture = std::string(tmp ? tmp : "/tmp") + "/ice-screenshot.png";
    std::vector<nlohmann::json> events =
        RunScript("ice-screenshot", "--mode tournament --battle 1 --seed 3 --frames 560 --screenshot " + picture,
                  "ice_screenshot.script", &status, {"set-string TowersUsed '[6]'", "set-int TowerSkillLevelice 4"});
    EXPECT_EQ(status, 0);
    std::set<std::string> actions;
    for (const auto& a : OfType(events, "tower_action"))
        actions.insert(a["action"].get<std::string>());
    for (const char* action : {"snowman", "tornado", "snowball", "snowballUnit"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(actions.count(action));
    }
    std::set<std::string> levels;
    for (const auto& u : OfType(events, "tower_upgraded"))
        levels.insert(u["level"].get<std::string>());
    EXPECT_TRUE(levels.count("(4,1,1)") && levels.count("(4,2,1)")) << "one tower in each branch";
    EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace
} // namespace lw::test
