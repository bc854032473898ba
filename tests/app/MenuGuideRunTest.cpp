#include "app/ScriptRun.h"

#include <string>
#include <vector>

namespace lw::test {
namespace {

// The guide after stage 2 played by following its hand: the locked menu
// refuses the hero button, the marker opens the stage board, Play starts
// stage 2.
TEST(MenuGuideRun, TheGuideAfterStageTwoIsFollowedIntoTheBattle) {
    int status = -1;
    const std::vector<nlohmann::json> events =
        RunScript("menu-guide", "--scene GameMenu --frames 1200", "menu_guide_stage2.script", &status,
                  {"set-int FirstOpen 1", "set-int StageCurrent 2", "set-int RateOnStore 1"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(OfType(events, "script_failed").empty());
    std::vector<std::string> opened;
    for (const nlohmann::json& board : OfType(events, "board_opened"))
        opened.push_back(board.value("name", ""));
    EXPECT_EQ(opened, std::vector<std::string>{"BoardSelectStage"}) << "the locked hero button opens nothing";
    std::vector<std::string> pointed;
    for (const nlohmann::json& hint : OfType(events, "tutorial_hint"))
        pointed.push_back(hint["path"].get<std::string>());
    // In the battle, stage 2's turret lesson takes over at its point.
    EXPECT_EQ(pointed, (std::vector<std::string>{"MenuScreen/WorldMap/StageSelectTable/World1/Stages/Stage2",
                                                 "MenuScreen/Canvas/Boards/BoardSelectStage/Panel/Play",
                                                 "GamePlay/Towers/TowerPoints/TowerPoint (4)"}));
    EXPECT_FALSE(OfType(events, "tutorial_done").empty());
    const std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].value("stage", 0), 2);
    EXPECT_EQ(starts[0].value("mode", ""), "normal");
}

} // namespace
} // namespace lw::test
