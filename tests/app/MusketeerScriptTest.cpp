// Stage 3 with its musketeer squad, run by the binary from the script kept
// in tools/scripts: the squad comes in with the battle, logged as the
// stage's allies, and each drag of its one control moves it (the squad's
// sound answers the order); the stage's run still wins.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(MusketeerScript, TheSquadComesInWithTheBattleAndMovesAtEachDragOfItsControl) {
    int status = -1;
    std::vector<nlohmann::json> events = RunScript("musketeers-stage3", "--battle 3 --seed 3 --frames 60000",
                                                   "stage3_musketeers.script", &status, {kWithoutMap3Lesson});
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> spawned = OfType(events, "ally_spawned");
    ASSERT_EQ(spawned.size(), 3u);
    for (const auto& s : spawned) {
        EXPECT_EQ(s["ally"], "Musketeer");
        EXPECT_EQ(s["by"], "stage");
        EXPECT_LE(s["frame"].get<int>(), 2) << "at the battle's start";
        EXPECT_TRUE(s.contains("x") && s.contains("y")) << "where it came in";
    }
    std::vector<int> moves;
    for (const auto& s : OfType(events, "sound_played"))
        if (s["key"].get<std::string>().rfind("musketeer_voice", 0) == 0)
            moves.push_back(s["frame"].get<int>());
    ASSERT_EQ(moves.size(), 2u) << "one squad sound per drag";
    EXPECT_GT(moves[0], 700);
    EXPECT_GT(moves[1], 21300);
    for (const auto& f : OfType(events, "script_failed"))
        EXPECT_NE(f["path"], "Map3/Musketeers/Control");
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
}

} // namespace
} // namespace lw::test
