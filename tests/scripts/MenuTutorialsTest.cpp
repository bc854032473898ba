#include "meta/MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/HeroID.h"
#include "data/QuestValue.h"
#include "meta/BoardQuest.h"
#include "meta/HeroEquip.h"
#include "meta/QuestGenerator.h"
#include "meta/QuestItem.h"
#include "meta/WorldMap_StartZoom.h"
#include "platform/EventLog.h"
#include "platform/ui/Button.h"
#include "scripts/ScriptComponents.h"
#include "scripts/UIActivateTutorial.h"
#include "shell/Board_UIs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lw {
namespace {

constexpr const char* kMenuGuideStages = "MenuScreen/WorldMap/StageSelectTable/World1/Stages/Stage";
constexpr const char* kMenuGuideStageBoard = "MenuScreen/Canvas/Boards/BoardSelectStage/Panel/";
constexpr const char* kMenuGuideCanvas = "MenuScreen/Canvas/";

// The real menu with its guides, as the game builds it.
class MenuTutorialsTest : public MenuTest {
protected:
    MenuTutorialsTest() { RegisterScriptComponents(); }
    ~MenuTutorialsTest() override { UIActivateTutorial::ActiveAll(); }

    bool Interactable(const std::string& path) const {
        const Button* b = driver.FindComponent<Button>(path);
        return b && b->interactable;
    }
    // Where the hand pointed last ("" before any hint).
    std::string Pointed() const {
        const std::vector<nlohmann::json> hints = driver.Events("tutorial_hint");
        return hints.empty() ? "" : hints.back()["path"].get<std::string>();
    }
    size_t Steps() const { return driver.Events("tutorial_step").size(); }
    bool RunUntilPointed(const std::string& path, int frames = 900) {
        return driver.RunUntil([&] { return Pointed() == path; }, frames);
    }
    void CloseAllBoards() {
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        driver.Step();
    }
    static std::string Marker(int stage) { return kMenuGuideStages + std::to_string(stage); }
    void TapOk(const std::string& path) {
        auto tapped = driver.Tap(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.message;
    }
};

// Stage 2: every button locked through the intro zoom; then the hand on the
// stage's marker (the menu still locked), and once the stage board is open
// on its Play button, the only button that takes taps.
TEST_F(MenuTutorialsTest, AfterStageTwoTheGuideLocksTheMenuThroughTheZoomThenLeadsToPlay) {
    OpenMenu(2);
    ASSERT_TRUE(WorldMap_StartZoom::Instance() && WorldMap_StartZoom::Instance()->action);
    EXPECT_FALSE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    EXPECT_FALSE(Interactable(std::string(kMenuGuideCanvas) + "Play"));
    ASSERT_TRUE(RunUntilPointed(Marker(2)));
    EXPECT_FALSE(WorldMap_StartZoom::Instance()->action);
    EXPECT_FALSE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    TapOk(Marker(2));
    ASSERT_TRUE(RunUntilPointed(std::string(kMenuGuideStageBoard) + "Play"));
    EXPECT_TRUE(Interactable(std::string(kMenuGuideStageBoard) + "Play"));
    EXPECT_FALSE(Interactable(std::string(kMenuGuideStageBoard) + "Close"));
    EXPECT_FALSE(Interactable(std::string(kMenuGuideStageBoard) + "TabTeam"));
}

// A board open when the guide would start holds it back until it closes.
TEST_F(MenuTutorialsTest, NoGuideBeginsWhileABoardIsOpen) {
    PrepareReturningPlayer(6);
    driver.LoadScene("GameMenu");
    Board_UIs::Instance()->OpenAndReturnBoard("BoardSettingsMenu");
    driver.Step(200);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_TRUE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    CloseAllBoards();
    ASSERT_TRUE(RunUntilPointed(std::string(kMenuGuideCanvas) + "Towers"));
    EXPECT_FALSE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    TapOk(std::string(kMenuGuideCanvas) + "Towers");
    driver.Step(2);
    EXPECT_TRUE(IsOpen("BoardTower"));
    EXPECT_TRUE(Interactable(std::string(kMenuGuideCanvas) + "Heroes")) << "unlocked once the tower board shows";
}

// Stage 4: with Andor alone in the team the hand goes to the free slot,
// then to FariosArcher's entry, then to Play; with two heroes straight to
// Play. A locked FariosArcher lets go of the menu.
TEST_F(MenuTutorialsTest, AfterStageFourTheGuidePutsFariosArcherInTheTeamUnlessTwoAreThere) {
    struct Case {
        const char* name;
        std::vector<HeroID> team;
        bool unlocked;
    };
    const Case cases[] = {
        // First, while the store has not unlocked him.
        {"FariosArcher locked", {HeroID::andor}, false},
        {"Andor alone", {HeroID::andor}, true},
        {"two heroes", {HeroID::andor, HeroID::fariosArcher}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        GameDatas::SetHeroesUsed(c.team);
        if (c.unlocked)
            GameDatas::UnlockHero(HeroID::fariosArcher);
        ASSERT_EQ(GameDatas::IsUnlockedHero(HeroID::fariosArcher), c.unlocked);
        OpenMenu(4);
        CloseAllBoards(); // the menu-start pop-ups
        ASSERT_TRUE(driver.RunUntil([&] { return IsOpen("BoardIntroduceHero"); }, 900));
        CloseAllBoards();
        ASSERT_TRUE(RunUntilPointed(Marker(4)));
        TapOk(Marker(4));
        if (!c.unlocked) {
            driver.AdvanceSeconds(2);
            EXPECT_EQ(Pointed(), Marker(4));
            EXPECT_FALSE(UIActivateTutorial::locked());
            EXPECT_TRUE(Interactable(std::string(kMenuGuideStageBoard) + "Close")) << "everything unlocked";
            continue;
        }
        if (c.team.size() == 1) {
            ASSERT_TRUE(RunUntilPointed(std::string(kMenuGuideStageBoard) + "TabTeam", 300));
            TapOk(Pointed());
            ASSERT_TRUE(driver.RunUntil([&] { return Pointed().find("/Team/Slots/Slot") != std::string::npos; }, 300))
                << Pointed();
            EXPECT_TRUE(Interactable(Pointed()));
            EXPECT_FALSE(Interactable(std::string(kMenuGuideStageBoard) + "Play"));
            TapOk(Pointed());
            ASSERT_TRUE(driver.RunUntil([&] { return Pointed().find("/Team/Heroes/") != std::string::npos; }, 300));
            // The entries share one name: the hand's is FariosArcher's.
            const auto* list =
                driver.FindComponent<HeroEquipInventory>(std::string(kMenuGuideStageBoard) + "Team/Heroes");
            HeroEquipInventoryItem* entry = list ? list->GetEquipInventoryItem(HeroID::fariosArcher) : nullptr;
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->gameObject()->GetComponent<Button>()->interactable);
            auto tapped = driver.TapObject(entry->gameObject());
            ASSERT_TRUE(tapped) << tapped.message;
        }
        ASSERT_TRUE(RunUntilPointed(std::string(kMenuGuideStageBoard) + "Play", 300));
        const std::vector<HeroID> team = GameDatas::heroesUsed();
        EXPECT_NE(std::find(team.begin(), team.end(), HeroID::fariosArcher), team.end());
        EXPECT_TRUE(Interactable(std::string(kMenuGuideStageBoard) + "Play"));
    }
}

// Stage 21 in the first world: the flag is stored before the hand shows,
// the hand leads to the world chooser, which then shows the second world;
// the next visit has no guide.
TEST_F(MenuTutorialsTest, TheWorldGuideRunsOnceAndStoresItsFlagFirst) {
    GameDatas::SetTutorialSelectWorldMap(false);
    GameDatas::SetWorldMapIndex(1);
    PrepareReturningPlayer(21);
    driver.LoadScene("GameMenu");
    driver.Step();
    EXPECT_TRUE(GameDatas::tutorialSelectWorldMap());
    EXPECT_EQ(Pointed(), "");
    CloseAllBoards();
    const std::string button = std::string(kMenuGuideCanvas) + "WorldMapButton";
    ASSERT_TRUE(RunUntilPointed(button));
    EXPECT_FALSE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    WaitOverlayOpen();
    TapOk(button);
    driver.Step(2);
    EXPECT_TRUE(IsOpen("BoardSelectWorldMap"));
    EXPECT_FALSE(UIActivateTutorial::locked());

    EventLog::ClearCaptured();
    CloseAllBoards();
    driver.LoadScene("GameMenu");
    driver.Step(600);
    EXPECT_EQ(Steps(), 0u);
}

// The lock keeps what each button was: one that took no taps before takes
// none after, and the colours come back as they were.
TEST_F(MenuTutorialsTest, UnlockingGivesEachButtonBackItsOwnState) {
    OpenMenu(8);
    CloseAllBoards();
    Button* heroes = driver.FindComponent<Button>(std::string(kMenuGuideCanvas) + "Heroes");
    Button* shop = driver.FindComponent<Button>(std::string(kMenuGuideCanvas) + "Shop");
    ASSERT_TRUE(heroes && shop);
    heroes->interactable = false;
    const ColorBlock colors = shop->colors;
    UIActivateTutorial::ActiveOnly(shop->gameObject());
    EXPECT_TRUE(shop->interactable);
    EXPECT_FALSE(heroes->interactable);
    EXPECT_EQ(heroes->colors.disabledColor, (Color{1, 1, 1, 1}));
    UIActivateTutorial::ActiveOnly(nullptr);
    EXPECT_FALSE(shop->interactable);
    UIActivateTutorial::ActiveAll();
    EXPECT_FALSE(heroes->interactable);
    EXPECT_TRUE(shop->interactable);
    EXPECT_EQ(shop->colors, colors);
}

// Stage 5: the beginner offer first, only while it is on; then the quest
// board on its battle tab, and once the player closes it the guide is over
// with every button back.
TEST_F(MenuTutorialsTest, AfterStageFiveTheBeginnerOfferOnlyWhileOnThenTheBattleQuests) {
    for (bool offerOn : {true, false}) {
        SCOPED_TRACE(offerOn ? "offer on" : "offer off");
        EventLog::ClearCaptured();
        if (!offerOn)
            GameDatas::UnlockHero(HeroID(3)); // the offer's hero
        OpenMenu(5);
        CloseAllBoards(); // the menu-start pop-ups
        ASSERT_TRUE(driver.RunUntil([&] { return IsOpen("BoardQuest") || IsOpen("BoardBeginer"); }, 900));
        EXPECT_EQ(IsOpen("BoardBeginer"), offerOn);
        if (offerOn) {
            EXPECT_TRUE(UIActivateTutorial::locked());
            Board_UIs::Instance()->CloseBoard("BoardBeginer");
            ASSERT_TRUE(driver.RunUntil([&] { return IsOpen("BoardQuest"); }, 900));
        }
        const BoardQuest* quest = driver.FindComponent<BoardQuest>(BoardPath("BoardQuest"));
        ASSERT_NE(quest, nullptr);
        ASSERT_NE(quest->tabSelected.Get(), nullptr);
        EXPECT_EQ(quest->tabSelected.Get()->name, BoardQuest::kBattleTab);
        driver.Step(5);
        EXPECT_TRUE(driver.Events("tutorial_done").empty()) << "the guide waits for the board to close";
        CloseAllBoards();
        ASSERT_TRUE(driver.RunUntil([&] { return !driver.Events("tutorial_done").empty(); }, 60));
        EXPECT_FALSE(UIActivateTutorial::locked());
        EXPECT_TRUE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    }
}

// The guides that show a board after the zoom, and one whose marker is not
// on the shown world: it lets the menu go at once.
TEST_F(MenuTutorialsTest, IntroductionGuidesShowTheirBoardsAndAMissingMarkerLetsGo) {
    struct Case {
        const char* name;
        int stage;
        int world;
        std::vector<std::string> boards; // opened in turn, each closed by the test
    };
    const Case cases[] = {
        // By rising stage, as the store keeps the highest.
        {"stage 2 with the second world shown", 2, 2, {}},
        {"stage 7: the hell fire", 7, 1, {"BoardIntroduceItem"}},
        {"stage 12: dylan, then the hero board", 12, 1, {"BoardIntroduceHero", "BoardHero"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        GameDatas::SetWorldMapIndex(c.world);
        OpenMenu(c.stage);
        CloseAllBoards(); // the menu-start pop-ups
        for (const std::string& board : c.boards) {
            ASSERT_TRUE(driver.RunUntil([&] { return IsOpen(board.c_str()); }, 900)) << board;
            CloseAllBoards();
        }
        ASSERT_TRUE(driver.RunUntil([&] { return !driver.Events("tutorial_done").empty(); }, 900));
        EXPECT_FALSE(UIActivateTutorial::locked());
        EXPECT_TRUE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
        if (c.boards.empty()) {
            EXPECT_EQ(Pointed(), "") << "no marker to point at";
        }
    }
    GameDatas::SetWorldMapIndex(1);
}

// Stage 5 with a battle quest to claim: the hand points at the claim
// button, the only one that takes taps; after the claim every button is
// back. (The quest pages have no scroll view to hold still.)
TEST_F(MenuTutorialsTest, AfterStageFiveTheHandLeadsToTheClaimThenGivesTheMenuBack) {
    GameDatas::UnlockHero(HeroID(3)); // the beginner offer off
    QuestValue::SetCountStageWin(10);
    OpenMenu(5);
    CloseAllBoards(); // the menu-start pop-ups
    ASSERT_TRUE(driver.RunUntil([&] { return Pointed().find("BoardQuest") != std::string::npos; }, 900));
    const BoardQuest* quest = driver.FindComponent<BoardQuest>(BoardPath("BoardQuest"));
    ASSERT_TRUE(quest && quest->tabSelected.Get());
    EXPECT_FALSE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    const auto* generator = quest->tabSelected.Get()->GetComponent<QuestGenerator>();
    ASSERT_TRUE(generator && !generator->questItemsCanClaim.empty());
    GameObject* claim = generator->questItemsCanClaim.front().Get()->ButtonClaim();
    EXPECT_TRUE(claim->GetComponent<Button>()->interactable);
    auto tapped = driver.TapObject(claim);
    ASSERT_TRUE(tapped) << tapped.message;
    driver.Step(2);
    EXPECT_FALSE(UIActivateTutorial::locked());
    EXPECT_TRUE(Interactable(std::string(kMenuGuideCanvas) + "Heroes"));
    EXPECT_TRUE(driver.Events("tutorial_done").empty()) << "over once the board is closed";
    CloseAllBoards();
    EXPECT_TRUE(driver.RunUntil([&] { return !driver.Events("tutorial_done").empty(); }, 60));
}

} // namespace
} // namespace lw
