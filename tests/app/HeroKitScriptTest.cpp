// Whole stage-4 battles with one of the newer heroes alone in the lineup, its
// intrinsics unlocked: the hero comes on from its portrait, is dragged to the
// road or the hold, uses its skill from its button and raises its units, as
// the event log shows; and the screenshot run of two of them together.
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

TEST(HeroKitScript, AHeroAloneComesOnUsesItsSkillAndRaisesItsUnitsOnStageFour) {
    struct Case {
        const char* hero;
        int id;
        std::set<std::string> units;
    };
    // FariosArcher raises none; his bear holds the hold to the end.
    for (const Case& c :
         {Case{"dylan", 4, {"SkeletonSoldier"}}, Case{"kamui", 7, {"Roots", "Clove"}}, Case{"fariosArcher", 2, {}}}) {
        SCOPED_TRACE(c.hero);
        const std::string h = c.hero;
        std::vector<std::string> store = {"set-string HeroesUsed '[" + std::to_string(c.id) + "]'",
                                          "set-int HeroLevel" + h + " 15"};
        for (int i = 1; i <= 3; ++i)
            store.push_back("set-int HeroIntrinsic" + std::to_string(i) + "Unlocked" + h + " 1");
        int status = -1;
        std::vector<nlohmann::json> events = RunScript("hero-kit-script-" + h, "--battle 4 --level normal --seed 3",
                                                       "stage4_" + h + ".script", &status, store);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(OfType(events, "script_failed").empty());
        std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0]["hero"], h);
        std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
        EXPECT_GE(skills.size(), 3u);
        for (const auto& s : skills)
            EXPECT_EQ(s["hero"], h);
        std::set<std::string> raised;
        for (const auto& a : OfType(events, "ally_spawned")) {
            EXPECT_EQ(a["by"], "hero");
            raised.insert(a["ally"].get<std::string>());
        }
        EXPECT_EQ(raised, c.units);
        std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_TRUE(ends[0]["victory"].get<bool>());
    }
}

// The screenshot of two heroes' skills: the four waves called by the player,
// then Arine's ball and Bloon's rocket on the fourth wave's shieldbearers
// before the picture is taken.
TEST(HeroKitScript, TheTwoHeroScreenshotRunUsesBothSkillsOnTheFourthWaveBeforeItsPicture) {
    int status = -1;
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    const std::string picture = std::string(tmp ? tmp : "/tmp") + "/two-heroes-screenshot.png";
    std::filesystem::remove(picture);
    std::vector<nlohmann::json> events =
        RunScript("two-heroes-screenshot", "--battle 4 --level normal --seed 3 --frames 4340 --screenshot " + picture,
                  "two_heroes_screenshot.script", &status, {"set-string HeroesUsed '[3, 10]'"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(OfType(events, "script_failed").empty());
    std::vector<nlohmann::json> calls = OfType(events, "wave_called");
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& c : calls)
        EXPECT_EQ(c["by"], "player");
    std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]["hero"], "arine");
    EXPECT_EQ(skills[1]["hero"], "bloon");
    EXPECT_GT(skills[0]["t"].get<double>(), calls[3]["t"].get<double>());
    int shieldbearers = 0;
    for (const auto& e : OfType(events, "enemy_spawned"))
        shieldbearers += e["enemy"] == "enemy4";
    for (const auto& e : OfType(events, "enemy_killed"))
        shieldbearers -= e["enemy"] == "enemy4";
    EXPECT_EQ(shieldbearers, 2) << "both still on the road for the picture";
    EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace
} // namespace lw::test
