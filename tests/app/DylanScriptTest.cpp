// Dylan alone in the team on stage 4, all three intrinsics unlocked at
// level 15: he comes on from his portrait, is dragged to the hold, strikes
// from his skill button and raises skeleton soldiers, and the battle is won.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lw::test {
namespace {

TEST(DylanScript, DylanAloneComesOnStrikesAndRaisesSoldiersOnStageFour) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("dylan-script", "--battle 4 --level normal --seed 3", "stage4_dylan.script", &status,
                  {"set-string HeroesUsed '[4]'", "set-int HeroLeveldylan 15", "set-int HeroIntrinsic1Unlockeddylan 1",
                   "set-int HeroIntrinsic2Unlockeddylan 1", "set-int HeroIntrinsic3Unlockeddylan 1"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(OfType(events, "script_failed").empty());
    std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["hero"], "dylan");
    std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
    EXPECT_GE(skills.size(), 3u);
    for (const auto& s : skills)
        EXPECT_EQ(s["hero"], "dylan");
    std::vector<nlohmann::json> allies = OfType(events, "ally_spawned");
    ASSERT_FALSE(allies.empty());
    for (const auto& a : allies) {
        EXPECT_EQ(a["ally"], "SkeletonSoldier");
        EXPECT_EQ(a["by"], "hero");
    }
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
}

} // namespace
} // namespace lw::test
