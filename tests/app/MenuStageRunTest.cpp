#include "app/ScriptRun.h"

#include <cstdio>
#include <string>

namespace lw::test {
namespace {

std::string StoreGet(const std::string& dir, const std::string& key) {
    std::string cmd = std::string(LANEWARDEN_BIN) + " --data-dir " + dir + " store get " + key + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// The whole way in from the menu: a tap on a stage marker of the world map,
// the hard difficulty, a hero into the team, an item, Play; the battle is
// that stage in normal mode, and the store holds the team and the items.
// The store stands at stage 3, where no menu guide holds the menu.
TEST(MenuStageRun, AScriptedVisitToTheStageBoardStartsThatBattle) {
    int status = -1;
    const std::vector<nlohmann::json> events = RunScript(
        "menu-stage", "--scene GameMenu --frames 700", "menu_stage_board.script", &status,
        {"set-int FirstOpen 1", "set-int StageCurrent 3", "set-int RateOnStore 1", "set-int StarsLevelnormalStage3 3",
         "set-int StarsOldLevelnormalStage3 3", "set-string HeroesUsed '[]'", "set-string ItemsUsed '[]'"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(OfType(events, "script_failed").empty());
    const std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].value("stage", 0), 3);
    EXPECT_EQ(starts[0].value("mode", ""), "normal");
    EXPECT_EQ(starts[0].value("level", ""), "hard");

    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    const std::string dir =
        std::string(tmp ? tmp : "/tmp") + "/menu-stage-" + std::to_string(::getpid()) + "-menu_stage_board.script";
    EXPECT_EQ(StoreGet(dir, "HeroesUsed"), "[1]");
    EXPECT_EQ(StoreGet(dir, "ItemsUsed"), "[0]");
}

} // namespace
} // namespace lw::test
