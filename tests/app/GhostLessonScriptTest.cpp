// Stage 6 at the normal level, played by the binary from
// tools/scripts/stage6_normal.script (make_special_stage_runs.py), with its
// ghost lesson: the first Verman's ghost is shown once with the battle
// frozen, and at the item step the run drags the hell-fire entry where the
// hand points; the lesson ends, the item is used once on its point, and the
// battle is won.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace lw::test {
namespace {

TEST(GhostLessonScript, StageSixFollowsTheGhostAndTheItemStep) {
    int status = -1;
    const std::vector<nlohmann::json> events =
        RunScript("ghost-stage6", "--battle 6 --level normal --seed 3 --frames 60000", "stage6_normal.script", &status);
    EXPECT_EQ(status, 0);
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle did not end";
    EXPECT_TRUE(ends[0]["victory"].get<bool>());

    std::vector<int> steps;
    for (const nlohmann::json& e : OfType(events, "tutorial_step"))
        if (e.value("script", "") == "map6")
            steps.push_back(e["step"].get<int>());
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3})) << "once, however many Vermans die";
    ASSERT_EQ(OfType(events, "tutorial_done").size(), 1u);

    // The item step's use: one hell-fire, dropped on the lesson's point.
    const uint64_t done = OfType(events, "tutorial_done")[0]["frame"].get<uint64_t>();
    size_t lessonUses = 0;
    for (const nlohmann::json& e : OfType(events, "item_used"))
        if (e.value("item", "") == "hellfire" && e["frame"].get<uint64_t>() == done) {
            ++lessonUses;
            EXPECT_NEAR(e["x"].get<double>(), 7.0, 0.05);
            EXPECT_NEAR(e["y"].get<double>(), 1.0, 0.05);
        }
    EXPECT_EQ(lessonUses, 1u);
}

} // namespace
} // namespace lw::test
