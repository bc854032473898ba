// The map gimmicks in the game itself, played by the binary from their
// scripted runs: the ice beast of stage 4 charged by Andor and its rain, and
// on stage 8 the angel crystal broken by a tap, the dynamite boxes blown up
// by taps and the springs bouncing the turrets' shells.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(GimmickScript, AndorChargesTheIceBeastOfStageFourAndItsRainFallsInThePicture) {
    int status = -1;
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    const std::string picture = std::string(tmp ? tmp : "/tmp") + "/icebeast-screenshot.png";
    std::filesystem::remove(picture);
    std::vector<nlohmann::json> events =
        RunScript("icebeast-script", "--battle 4 --level normal --seed 3 --frames 1700 --screenshot " + picture,
                  "stage4_icebeast.script", &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(OfType(events, "script_failed").empty());
    std::vector<nlohmann::json> charging = OfType(events, "icebeast_charging");
    ASSERT_FALSE(charging.empty());
    EXPECT_EQ(charging[0]["by"], "Hero_andor");
    std::vector<nlohmann::json> rains = OfType(events, "icebeast_rain");
    ASSERT_EQ(rains.size(), 1u);
    EXPECT_EQ(rains[0]["icicles"], 70);
    double chargedFrom = -1;
    for (const auto& c : charging)
        if (c["t"].get<double>() < rains[0]["t"].get<double>())
            chargedFrom = c["t"].get<double>();
    EXPECT_GE(rains[0]["t"].get<double>() - chargedFrom, 20) << "a full charge first";
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(GimmickScript, TheGimmicksOfStageEightActWhereThePlayerMeetsThem) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript(
        "stage8-gimmicks", "--battle 8 --level normal --seed 3 --frames 7000", "stage8_gimmicks.script", &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(OfType(events, "script_failed").empty());
    ASSERT_EQ(OfType(events, "angel_crystal_broken").size(), 1u);
    std::vector<nlohmann::json> freed = OfType(events, "angel_pet_freed");
    ASSERT_EQ(freed.size(), 1u) << "once";
    EXPECT_EQ(freed[0]["hero"], "Hero_andor");
    int introduced = 0;
    for (const auto& e : OfType(events, "board_opened"))
        introduced += e["name"] == "BoardIntroducePet";
    EXPECT_EQ(introduced, 1);
    std::vector<nlohmann::json> spawned = OfType(events, "dynamite_spawned");
    ASSERT_FALSE(spawned.empty());
    for (const auto& e : spawned)
        EXPECT_LE(e["boxes"].get<int>(), 3);
    EXPECT_FALSE(OfType(events, "dynamite_blown").empty());
    EXPECT_FALSE(OfType(events, "springs_bounce").empty());
}

} // namespace
} // namespace lw::test
