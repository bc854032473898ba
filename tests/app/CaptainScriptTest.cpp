// The captain's stage (11) with the Captain on the map, played by the binary
// from tools/scripts/stage11_captain.script (make_stage11_captain.py): the
// opening shows him and his joke before any wave, he calls enemies on Andor
// at the hold and, from wave 5, leaves the map to his enemy once; the run is
// won with the count rule holding.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

size_t CaptainSpawnedBy(const std::vector<nlohmann::json>& events, const char* by) {
    size_t n = 0;
    for (const nlohmann::json& e : OfType(events, "enemy_spawned"))
        n += e.value("by", "") == by ? 1 : 0;
    return n;
}

TEST(CaptainScript, OpensOnTheCaptainWhoFightsAndIsReplacedOnce) {
    int status = -1;
    const std::vector<nlohmann::json> events = RunScript(
        "captain-stage11", "--battle 11 --level normal --seed 3 --frames 60000", "stage11_captain.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle did not end";
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    ExpectEnemyCountHolds(events);

    // The opening comes first: its three steps and its end before any wave.
    size_t steps = 0;
    bool done = false;
    for (const nlohmann::json& e : events) {
        if (e["type"] == "tutorial_step" && e.value("script", "") == "map11") {
            EXPECT_EQ(e["step"], int(++steps));
        }
        if (e["type"] == "tutorial_done" && e.value("script", "") == "map11")
            done = true;
        if (e["type"] == "wave_called") {
            EXPECT_TRUE(done) << "a wave was called during the Captain's opening";
        }
    }
    EXPECT_EQ(steps, 3u);
    EXPECT_TRUE(done);

    EXPECT_GT(CaptainSpawnedBy(events, "captain_summon"), 0u);
    ASSERT_EQ(CaptainSpawnedBy(events, "captain"), 1u);
    int wave = 0;
    for (const nlohmann::json& e : events) {
        if (e["type"] == "wave_called")
            wave = e["wave"].get<int>();
        if (e["type"] == "enemy_spawned" && e.value("by", "") == "captain") {
            EXPECT_GE(wave, 5) << "the Captain left before his angry wave";
            EXPECT_EQ(e["lane"], 0);
        }
    }
}

} // namespace
} // namespace lw::test
