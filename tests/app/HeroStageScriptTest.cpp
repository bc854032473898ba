// Whole battles run by the binary from the scripts kept in tools/scripts,
// judged by what the event log says: Andor and a barracks win stage 2, Andor
// falling at his post and coming back after his countdown (or at once, by
// his angel's sacrifice, when the angel is his pet); the tournament
// battle, whose lineup carries items (the normal stages of the content pack
// carry none), uses them from the item bar.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// Andor's revival time as the content pack gives it (his level-1 stats; the
// player has no VIP level or equipment that shortens it).
float AndorTimeReborn() {
    std::ifstream in(std::string(Assets::BuiltInRoot()) + "/content/heroes.json");
    nlohmann::json heroes = nlohmann::json::parse(in, nullptr, false);
    if (heroes.is_array())
        for (const auto& h : heroes)
            if (h.value("heroID", "") == "andor")
                return h["data"].value("timeReborn", 0.0f);
    return 0;
}

std::vector<nlohmann::json> RunBattle(const std::string& args, const std::string& script, int* status,
                                      const std::vector<std::string>& store = {}) {
    // Stage 2 is played as a plain stage, without its turret lesson.
    std::vector<std::string> all = {kWithoutMap2Lesson};
    all.insert(all.end(), store.begin(), store.end());
    return RunScript("hero-stage-script", args, script, status, all);
}

TEST(HeroStageScript, AndorAndABarracksWinStageTwo) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunBattle("--battle 2 --level normal --seed 3", "stage2_andor.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);

    std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
    ASSERT_FALSE(skills.empty());
    for (const auto& s : skills)
        EXPECT_EQ(s["hero"], "andor");

    // Held at his post at the road's entrance (-10, -4) and made to let go of
    // his enemy again and again, Andor falls; each fall is counted down for
    // his revival time and he comes back where he fell (set up again: a
    // spawn in the same frame). The battle may end during the last countdown.
    const float timeReborn = AndorTimeReborn();
    ASSERT_GT(timeReborn, 0);
    std::vector<nlohmann::json> died = OfType(events, "hero_died");
    std::vector<nlohmann::json> revived = OfType(events, "hero_revived");
    ASSERT_FALSE(died.empty());
    ASSERT_FALSE(revived.empty());
    ASSERT_TRUE(revived.size() == died.size() || revived.size() + 1 == died.size())
        << died.size() << " falls, " << revived.size() << " revivals";
    for (size_t i = 0; i < revived.size(); ++i) {
        EXPECT_EQ(died[i]["hero"], "andor");
        EXPECT_EQ(revived[i]["hero"], "andor");
        EXPECT_EQ(died[i]["timeReborn"].get<float>(), timeReborn);
        const double down = revived[i]["t"].get<double>() - died[i]["t"].get<double>();
        EXPECT_NEAR(down, timeReborn, 2.5 / 60) << "fall " << i;
        if (i + 1 < died.size()) {
            EXPECT_GT(died[i + 1]["frame"], revived[i]["frame"]);
        }
    }

    std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
    ASSERT_EQ(spawned.size(), 1 + revived.size());
    EXPECT_EQ(spawned[0]["frame"], 1);
    for (size_t i = 0; i < spawned.size(); ++i)
        EXPECT_EQ(spawned[i]["hero"], "andor");
    for (size_t i = 0; i < revived.size(); ++i) {
        const nlohmann::json& back = spawned[i + 1];
        EXPECT_EQ(back["frame"], revived[i]["frame"]);
        EXPECT_LT(std::hypot(back["x"].get<double>() + 10, back["y"].get<double>() + 4), 2.5) << "revival " << i;
    }

    bool barracks = false;
    for (const auto& b : OfType(events, "tower_built"))
        barracks = barracks || b["kind"] == "trooper";
    EXPECT_TRUE(barracks);
}

// The same run with the angel equipped to Andor (PetID angel is 0): he falls
// at his post as before, and each time the angel is up it gives its life a
// second later and brings him back at once instead of after his countdown;
// the angel itself lies in its grave for its revive time and returns.
TEST(HeroStageScript, AndorsAngelBringsHimBackAtOnceAndReturnsFromItsGrave) {
    int status = -1;
    std::vector<nlohmann::json> events = RunBattle("--battle 2 --level normal --seed 3", "stage2_andor.script", &status,
                                                   {"set-int PetEquippedHeroandor 0"});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());

    std::vector<nlohmann::json> spawned = OfType(events, "pet_spawned");
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(spawned[0]["pet"], "angel");
    EXPECT_EQ(spawned[0]["hero"], "andor");
    EXPECT_LE(spawned[0]["frame"].get<int>(), 2);

    const float timeReborn = AndorTimeReborn();
    std::vector<nlohmann::json> skills = OfType(events, "pet_skill");
    ASSERT_FALSE(skills.empty());
    std::vector<nlohmann::json> died = OfType(events, "hero_died");
    std::vector<nlohmann::json> revived = OfType(events, "hero_revived");
    for (const auto& s : skills) {
        EXPECT_EQ(s["pet"], "angel");
        EXPECT_EQ(s["skill"], "revive");
        const double at = s["t"].get<double>();
        // The fall it answers lies at least its second back; the revival follows within the ball's flight.
        const nlohmann::json* fall = nullptr;
        for (const auto& d : died)
            if (d["t"].get<double>() <= at)
                fall = &d;
        const nlohmann::json* back = nullptr;
        for (const auto& r : revived)
            if (!back && r["t"].get<double>() >= at)
                back = &r;
        ASSERT_NE(fall, nullptr);
        ASSERT_NE(back, nullptr);
        EXPECT_GE(at - (*fall)["t"].get<double>(), 1 - 1.0 / 60);
        EXPECT_LT((*back)["t"].get<double>() - at, 1.5);
        EXPECT_LT((*back)["t"].get<double>() - (*fall)["t"].get<double>(), timeReborn - 1);
    }
    // Every fall of the angel (its own or its sacrifice) is followed by its return after its revive time.
    std::vector<nlohmann::json> petDied = OfType(events, "pet_died");
    ASSERT_FALSE(petDied.empty());
    for (size_t i = 0; i < petDied.size(); ++i) {
        const float revive = petDied[i]["timeReborn"].get<float>();
        EXPECT_GT(revive, 0);
        if (i + 1 < spawned.size()) {
            EXPECT_NEAR(spawned[i + 1]["t"].get<double>() - petDied[i]["t"].get<double>(), revive, 2.5 / 60)
                << "fall " << i;
        }
    }
}

TEST(HeroStageScript, TournamentItemsAreUsedFromTheItemBarAndSpendTheirStock) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunBattle("--mode tournament --battle 1 --seed 3", "tournament_items.script", &status,
                  {"set-string ItemsUsed '[1, 3]'", "set-int QuantityItemdynamicBox 2", "set-int QuantityItemstuny 3"});
    EXPECT_EQ(status, 0);
    ASSERT_EQ(OfType(events, "battle_end").size(), 1u);
    // The saved lineup's hero is in the battle from its first frame (sent
    // alone to the entrance, he may fall and come back later).
    std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(spawned[0]["hero"], "andor");
    EXPECT_EQ(spawned[0]["frame"], 1);
    // Four drags of the dynamic box with two in stock: the second comes while it
    // reloads and the fourth finds it spent.
    std::vector<nlohmann::json> used = OfType(events, "item_used");
    ASSERT_EQ(used.size(), 2u);
    for (const auto& u : used) {
        EXPECT_EQ(u["item"], "dynamicBox");
        EXPECT_EQ(u["x"], -5.0);
        EXPECT_EQ(u["y"], 0.0);
    }
}

TEST(HeroStageScript, WukongAloneFliesToHisPostTurnsIntoTheGorillaAndBack) {
    int status = -1;
    std::vector<nlohmann::json> events = RunBattle(
        "--battle 4 --level normal --seed 3 --frames 6000", "stage4_wukong.script", &status,
        {"set-string HeroesUsed '[8]'", "set-int HeroLevelwukong 15", "set-int HeroIntrinsic1Unlockedwukong 1",
         "set-int HeroIntrinsic2Unlockedwukong 1", "set-int HeroIntrinsic3Unlockedwukong 1"});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
    ASSERT_EQ(spawned.size(), 3u);
    const char* forms[] = {"Hero_wukong", "Hero_wukong_gorilla", "Hero_wukong"};
    for (size_t i = 0; i < spawned.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spawned[i]["hero"], "wukong");
        EXPECT_EQ(spawned[i]["form"], forms[i]);
    }
    std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]["time"], 30.0);
    // The Gorilla spends its skill time and turns back where it stands: at
    // his post, or beside the enemy he holds there now that the early calls
    // bring the waves to him.
    EXPECT_GE(spawned[2]["t"].get<double>() - spawned[1]["t"].get<double>(), 30.0);
    EXPECT_NEAR(spawned[2]["x"].get<double>(), 2.5, 1.0);
    EXPECT_FALSE(OfType(events, "wave_called").empty());
    EXPECT_EQ(OfType(events, "wave_called")[0]["by"], "player");
}

} // namespace
} // namespace lw::test
