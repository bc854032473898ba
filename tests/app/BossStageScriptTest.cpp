// Whole battles of the boss stages, run by the binary from the scripts of
// tools/scripts/make_stage10_runs.py (stage 10, the Eyestone) and
// make_sea_sky_boss_runs.py (stage 15, the MachineOctopus; stage 20,
// Ghidorad2): no towers lose, towers that reach the boss win once it is
// dead, and towers out of its reach lose to the kill-the-boss deadline.
#include "app/ScriptRun.h"
#include "platform/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// A stage plays once the pack lists it, which the stages before it must do
// first (the pack's stages run 1 to N).
bool StageInThePack(int stage) {
    std::ifstream in(Assets::Root() + "/content/ResourcesData.json");
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    if (!index.is_object() || !index.contains("mapDatabases"))
        return false;
    const std::string file = "stages/map" + std::to_string(stage) + ".json";
    for (const nlohmann::json& rel : index["mapDatabases"])
        if (rel == file)
            return true;
    return false;
}

template <int Stage> class StageScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!StageInThePack(Stage))
            GTEST_SKIP() << "stage " << Stage << " is not listed in the pack yet (the stages before it come first)";
    }
    std::vector<nlohmann::json> Run(const std::string& script) {
        int status = -1;
        std::vector<nlohmann::json> events =
            RunScript("boss-stage", "--battle " + std::to_string(Stage) + " --seed 3", script, &status);
        EXPECT_EQ(status, 0);
        return events;
    }
    static std::vector<std::string> Phases(const std::vector<nlohmann::json>& events) {
        std::vector<std::string> out;
        for (const nlohmann::json& e : OfType(events, "boss_phase"))
            out.push_back(e["phase"]);
        return out;
    }
    // The one battle_end of a run lost without a tower built.
    static void ExpectLostWithoutTowers(const std::vector<nlohmann::json>& events) {
        const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_FALSE(ends[0]["victory"].get<bool>());
        EXPECT_EQ(ends[0]["lives"], 0);
        EXPECT_TRUE(OfType(events, "tower_built").empty());
    }
    // A won run: one battle_end with the victory, the boss woken at
    // `wakeWave` and dead at its end, having acted, and the count rule held
    // for the enemies of the waves and those the boss brought.
    static void ExpectWonOverTheBoss(const std::vector<nlohmann::json>& events, int wakeWave) {
        const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_TRUE(ends[0]["victory"].get<bool>());
        const std::vector<std::string> phases = Phases(events);
        ASSERT_FALSE(phases.empty());
        EXPECT_EQ(phases.front(), "woke");
        EXPECT_EQ(phases.back(), "dead");
        EXPECT_EQ(OfType(events, "boss_phase")[0]["wave"], wakeWave);
        EXPECT_FALSE(OfType(events, "boss_action").empty());
        ExpectEnemyCountHolds(events);
    }
    // A run lost to the deadline: the boss woke, was left alone at the last
    // wave, and the defeat was called 123 s after the notice (the battle's
    // end board follows 5 s after the call).
    static void ExpectLostToTheDeadline(const std::vector<nlohmann::json>& events) {
        const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_FALSE(ends[0]["victory"].get<bool>());
        EXPECT_GT(ends[0]["lives"].get<int>(), 0) << "lost to the deadline, not to the exit";
        const std::vector<nlohmann::json> phases = OfType(events, "boss_phase");
        ASSERT_EQ(Phases(events), (std::vector<std::string>{"woke", "deadline"}));
        EXPECT_EQ(phases[1]["wave"], ends[0]["maxWave"]);
        EXPECT_NEAR(ends[0]["t"].get<double>() - phases[1]["t"].get<double>(), 123 + 5, 0.1);
    }
};

class BossStageScript : public StageScript<10> {};
class OctopusStageScript : public StageScript<15> {};
class DragonStageScript : public StageScript<20> {};

TEST_F(BossStageScript, WithoutTowersStageTenIsLost) {
    ExpectLostWithoutTowers(Run("stage10_no_towers.script"));
}

// The boss rises at wave 6, loses its parts (the hands before the acid
// launcher, the acid launcher and the laser battery before the head), and
// the battle is won only after the head's death sequence.
TEST_F(BossStageScript, ArchersThatReachTheEyestoneKillItAndWin) {
    const std::vector<nlohmann::json> events = Run("stage10_eyestone.script");
    ExpectWonOverTheBoss(events, 6);
    std::vector<std::string> died;
    for (const nlohmann::json& e : OfType(events, "boss_part_died"))
        died.push_back(e["part"]);
    ASSERT_EQ(died.size(), 6u);
    EXPECT_EQ(died.back(), "Head");
    auto at = [&](const char* part) { return std::find(died.begin(), died.end(), part) - died.begin(); };
    EXPECT_LT(at("HandLeft"), at("Axit"));
    EXPECT_LT(at("HandRight"), at("Axit"));
    EXPECT_LT(at("Laser"), at("Head"));
}

// Archers out of the boss's reach beat every wave; the boss alone gets the
// notice and the battle is lost at the deadline.
TEST_F(BossStageScript, TheEyestoneLeftAliveLosesTheBattleAtTheDeadline) {
    ExpectLostToTheDeadline(Run("stage10_deadline.script"));
}

TEST_F(OctopusStageScript, WithoutTowersStageFifteenIsLost) {
    const std::vector<nlohmann::json> events = Run("stage15_no_towers.script");
    ExpectLostWithoutTowers(events);
    EXPECT_EQ(Phases(events), std::vector<std::string>{"woke"}) << "the octopus fights on to the end";
}

// The octopus surfaces at wave 4; the archers on the shore take its
// tentacles and its body apart, and the battle is won once the waves are
// beaten; the enemies its box brought onto the sea road are counted too.
TEST_F(OctopusStageScript, ArchersOnTheShoreKillTheOctopusAndWin) {
    const std::vector<nlohmann::json> events = Run("stage15_octopus.script");
    ExpectWonOverTheBoss(events, 4);
    EXPECT_EQ(Phases(events), (std::vector<std::string>{"woke", "dead"}));
    EXPECT_FALSE(OfType(events, "boss_part_died").empty());
}

TEST_F(OctopusStageScript, TheOctopusLeftAliveLosesTheBattleAtTheDeadline) {
    ExpectLostToTheDeadline(Run("stage15_deadline.script"));
}

TEST_F(DragonStageScript, WithoutTowersStageTwentyIsLost) {
    ExpectLostWithoutTowers(Run("stage20_no_towers.script"));
}

// The dragon arrives at wave 7 and loses its first life; at the last wave it
// flies to its second position, heals and clears the point beside it, and
// gets the notice; its second death ends the battle as a victory.
TEST_F(DragonStageScript, ArchersBringTheDragonDownTwiceAndWin) {
    const std::vector<nlohmann::json> events = Run("stage20_dragon.script");
    ExpectWonOverTheBoss(events, 7);
    EXPECT_EQ(Phases(events), (std::vector<std::string>{"woke", "lifeLost", "recovered", "deadline", "dead"}));
    EXPECT_FALSE(OfType(events, "point_cleared").empty()) << "the recovery cleared the point beside it";
}

} // namespace
} // namespace lw::test
