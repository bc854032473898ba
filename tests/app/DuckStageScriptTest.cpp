// Stage 4's duck, in a whole battle run by the binary: it idles by the road
// until the third wave is called, then vanishes while the dragon standing
// in for it comes into play, and the stage plays on to its end.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace lw::test {
namespace {

TEST(DuckStageScript, TheDuckVanishesOnceAfterTheThirdWaveAndTheDragonComesIn) {
    int status = -1;
    const std::vector<nlohmann::json> events =
        RunScript("duck-stage", "--battle 4 --level normal --seed 3 --frames 60000", "stage4_normal.script", &status);
    EXPECT_EQ(status, 0);
    int third = -1;
    for (const auto& c : OfType(events, "wave_called"))
        if (c["wave"] == 3)
            third = c["frame"].get<int>();
    ASSERT_GT(third, 0);
    const std::vector<nlohmann::json> vanished = OfType(events, "duck_vanished");
    ASSERT_EQ(vanished.size(), 1u);
    EXPECT_EQ(vanished[0]["wave"], 3);
    EXPECT_TRUE(vanished[0]["dragon"].get<bool>()) << "the map's dragon \"Ghidorad\" is found";
    // 4 s, the camera's move onto the duck and 2 s, in game time.
    EXPECT_GE(vanished[0]["frame"].get<int>() - third, 6 * 60);
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
}

} // namespace
} // namespace lw::test
