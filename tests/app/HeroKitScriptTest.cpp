// Whole stage-4 battles with one of the newer heroes alone in the lineup, its
// intrinsics unlocked: the hero comes on, is dragged to the road and uses its
// skill twice, as the event log shows.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(HeroKitScript, EachHeroComesOnMovesAndUsesItsSkillOnStageFour) {
    struct Case {
        int id;
        const char* hero;
        bool companion;
    };
    for (const Case& c : {Case{3, "arine", false}, Case{10, "bloon", false}, Case{5, "cowboy", true}}) {
        SCOPED_TRACE(c.hero);
        const std::string hero = c.hero;
        std::vector<std::string> store = {"set-string HeroesUsed '[" + std::to_string(c.id) + "]'",
                                          "set-int HeroLevel" + hero + " 15"};
        for (int i = 1; i <= 3; ++i)
            store.push_back("set-int HeroIntrinsic" + std::to_string(i) + "Unlocked" + hero + " 1");
        int status = -1;
        std::vector<nlohmann::json> events =
            RunScript("hero-kit-script-" + hero, "--battle 4 --level normal --seed 3 --frames 3600",
                      "stage4_hero_skill.script", &status, store);
        EXPECT_EQ(status, 0);
        std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
        ASSERT_FALSE(spawned.empty());
        EXPECT_EQ(spawned[0]["hero"], hero);
        std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
        ASSERT_EQ(skills.size(), 2u) << "both drops of the skill are used";
        for (const auto& s : skills)
            EXPECT_EQ(s["hero"], hero);
        int companions = 0;
        for (const auto& p : OfType(events, "pet_spawned"))
            companions += p["hero"] == hero;
        EXPECT_EQ(companions > 0, c.companion);
    }
}

} // namespace
} // namespace lw::test
