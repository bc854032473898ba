// The coastline stage (7) and the captain's stage (11), played by the binary
// from the scripts that tools/scripts/make_stage_coast_runs.py writes: won by
// the archers and the barracks with the count rule holding, lost without
// towers, and each bringing its kinds: the sea enemies changing on the shore,
// the captain calling its soldiers and leaving the story ally (with Dylan
// unlocked, as the stage plays once he has joined: the Captain of the map
// has his own run).
//
// The stage list must run 1 to N: until the stages before these are in the
// pack, the runs cannot be played and say so by skipping.
#include "app/ScriptRun.h"
#include "platform/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace lw::test {
namespace {

struct CoastRun {
    int stage;
    const char* script;
    // Store commands run before the battle (the captain's stage is played
    // with Dylan at hand, so that its Captain stays off the map).
    std::vector<std::string> store;
};

bool Listed(int stage) {
    std::ifstream in(std::string(Assets::BuiltInRoot()) + "/content/ResourcesData.json");
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    const std::string file = "stages/map" + std::to_string(stage) + ".json";
    if (!index.is_object() || !index.contains("mapDatabases") || !index["mapDatabases"].is_array())
        return false;
    for (const nlohmann::json& e : index["mapDatabases"])
        if (e == file)
            return true;
    return false;
}

size_t CountBy(const std::vector<nlohmann::json>& events, const char* type, const char* by) {
    size_t n = 0;
    for (const nlohmann::json& e : OfType(events, type))
        n += e.value("by", "") == by ? 1 : 0;
    return n;
}

class CoastStageScript : public ::testing::TestWithParam<CoastRun> {};

TEST_P(CoastStageScript, IsWonByItsLineupAndLostWithoutTowers) {
    const CoastRun& run = GetParam();
    if (!Listed(run.stage))
        GTEST_SKIP() << "stage " << run.stage << " is not in the stage list yet (the list runs 1 to N)";
    const std::string args = "--battle " + std::to_string(run.stage) + " --level normal --seed 3 --frames 60000";
    // Stage 7 opens with its dragon's scene; these runs play it as a plain stage.
    std::vector<std::string> store = run.store;
    if (run.stage == 7)
        store.push_back(kWithoutMap7Lesson);
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("coast-stage" + std::to_string(run.stage), args, run.script, &status, store);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle did not end";
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    ExpectEnemyCountHolds(events);
    if (run.stage == 7) {
        EXPECT_GT(CountBy(events, "enemy_replaced", "coastline"), 0u);
        EXPECT_GT(CountBy(events, "enemy_spawned", "coastline"), 0u);
    } else {
        EXPECT_GT(CountBy(events, "enemy_spawned", "summon"), 0u);
        EXPECT_GT(CountBy(events, "ally_spawned", "captain"), 0u);
    }

    status = -1;
    events = RunScript("coast-stage-none" + std::to_string(run.stage), args, "stage1_no_towers.script", &status, store);
    EXPECT_EQ(status, 0);
    ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle with no towers did not end";
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, CoastStageScript,
                         ::testing::Values(CoastRun{7, "stage7_normal.script", {}},
                                           CoastRun{11, "stage11_normal.script", {"set-int HeroUnlockeddylan 1"}}),
                         [](const ::testing::TestParamInfo<CoastRun>& info) {
                             return "stage" + std::to_string(info.param.stage);
                         });

} // namespace
} // namespace lw::test
