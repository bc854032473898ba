// Stage 3's archer lesson, run by the binary from the script kept in
// tools/scripts that follows its hints: the first wave's giant smashes the
// bear's hive, FariosArcher joins hero slot 2, is moved, introduced and made
// to cast his skill on the enemies called for it, and the stage is won.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

// FariosArcher's arrivals in slot 2 (index 1 in the log).
std::vector<nlohmann::json> ArcherArrivals(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> out;
    for (const auto& e : OfType(events, "hero_spawned"))
        if (e["hero"] == "fariosArcher")
            out.push_back(e);
    return out;
}

TEST(ArcherLessonScript, TheGiantBreaksTheHiveAndTheArcherIsMovedIntroducedAndCastsHisSkill) {
    int status = -1;
    const std::vector<nlohmann::json> events = RunScript(
        "archer-lesson", "--battle 3 --level normal --seed 3 --frames 60000", "stage3_lesson.script", &status);
    EXPECT_EQ(status, 0);

    bool giant = false;
    for (const auto& e : OfType(events, "enemy_spawned"))
        giant = giant || (e["enemy"] == "enemy44" && e["by"] == "wave");
    EXPECT_TRUE(giant) << "stage 3 brings the giant whose smashes break the hive";
    const std::vector<nlohmann::json> arrivals = ArcherArrivals(events);
    ASSERT_EQ(arrivals.size(), 1u) << "he joins once";
    EXPECT_EQ(arrivals[0]["slot"], 1);

    EXPECT_EQ(TutorialSteps(events, "map3"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_GT(TutorialStepFrame(events, "map3", 1), arrivals[0]["frame"].get<int>());
    const std::vector<nlohmann::json> done = OfType(events, "tutorial_done");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["script"], "map3");

    std::vector<std::string> hinted;
    for (const auto& h : OfType(events, "tutorial_hint")) {
        hinted.push_back(h["path"].get<std::string>());
        EXPECT_TRUE(h.contains("toX") && h.contains("toY")) << "a drag hint says where to drop";
    }
    EXPECT_EQ(hinted, (std::vector<std::string>{"Hero_fariosArcher", "GamePlay/HUD/HeroHud/Slot2/Skill"}));
    bool board = false;
    for (const auto& b : OfType(events, "board_opened"))
        board = board || b["name"] == "BoardIntroduceHero";
    EXPECT_TRUE(board);

    int summoned = 0;
    for (const auto& e : OfType(events, "enemy_spawned"))
        summoned += e.value("by", "") == "lesson" ? 1 : 0;
    EXPECT_EQ(summoned, 20);
    const int skillStep = TutorialStepFrame(events, "map3", 4);
    bool cast = false;
    for (const auto& s : OfType(events, "hero_skill"))
        cast = cast || (s["hero"] == "fariosArcher" && s["frame"].get<int>() >= skillStep &&
                        s["frame"].get<int>() <= done[0]["frame"].get<int>());
    EXPECT_TRUE(cast) << "the guided skill is cast during its step";

    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_TRUE(EnemyCountFaults(events).empty());
}

// With the stored flag the map plays as a plain stage: the bear still falls
// and FariosArcher still joins, but nothing is guided.
TEST(ArcherLessonScript, TheStoredFlagLeavesTheArcherWithoutALesson) {
    int status = -1;
    const std::vector<nlohmann::json> events =
        RunScript("archer-lesson-skipped", "--battle 3 --level normal --seed 3 --frames 60000", "stage3_normal.script",
                  &status, {kWithoutMap3Lesson});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(TutorialSteps(events, "map3").empty());
    EXPECT_TRUE(OfType(events, "tutorial_hint").empty());
    EXPECT_EQ(ArcherArrivals(events).size(), 1u);
    const std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
}

} // namespace
} // namespace lw::test
