/*
 * Starts menus for a prepared player and checks which boards open by themselves. The fixture
 * registers the test boards, and StartMenu builds a menu from JSON and steps it; the tests then
 * read the stack of open boards, the saved data and the events. Saved data, game mode and the
 * actions left by a battle are shared static state, so a test sets them before StartMenu, because
 * the menu acts on them as it starts. The last test loads the real menu scene instead of the built
 * one.
 */
#include "GameSceneTestSupport.h"

#include "data/HeroID.h"
#include "data/PetID.h"
#include "shell/IBoardIntroducePet.h"
#include "shell/IHeroInventory.h"
#include "shell/StartConfig.h"

#include <functional>

namespace lw {
namespace {

// StartMenu makes one inactive child for each name. A new step of the start sequence needs its
// board listed here before a test can find it on the stack.
constexpr const char* kMenuBoards[] = {
    "BoardFirstReward", "BoardIntroduceEquipment", "BoardThankYou", "BoardIntroducePet", "BoardHero",
    "BoardRemoveAds",   "BoardAdsReward",          "BoardRate",     "BoardTournament",   "BoardArena"};

// The pet and hero boards as the start sequence meets them: what they were
// asked to show.
class TestPetBoard final : public Component, public IBoard, public IBoardIntroducePet {
public:
    // Static because the board is created from JSON inside the menu and the test holds no pointer
    // to it. The list outlives the menu, so it gathers calls over several StartMenu calls in one
    // test.
    static inline std::vector<PetID> shown;
    void OnBegin() override {}
    void OnClose() override {}
    void Setup(PetID pet) override { shown.push_back(pet); }
};

class TestHeroBoard final : public Component, public IBoard, public IHeroInventory {
public:
    static inline std::vector<HeroID> selected;
    void OnBegin() override {}
    void OnClose() override {}
    void SelectHero(HeroID hero) override { selected.push_back(hero); }
};

class MenuStartTest : public GameSceneTest {
protected:
    // The types are registered before StartMenu, whose JSON refers to them by these names. The
    // static lists are emptied because they would otherwise carry over from a test run earlier in
    // the same process.
    MenuStartTest() {
        PrepareReturningPlayer(2);
        ComponentRegistry::Register<TestPetBoard>("TestPetBoard");
        ComponentRegistry::Register<TestHeroBoard>("TestHeroBoard");
        TestPetBoard::shown.clear();
        TestHeroBoard::selected.clear();
    }

    // A menu whose boards are test boards, started for one frame.
    void StartMenu() {
        // The cameras and popups are made first, so that they are there when the menu's components
        // start.
        Templates::Instantiate("shell/Cameras");
        Templates::Instantiate("shell/Popups");
        nlohmann::json boards = nlohmann::json::array();
        for (const char* name : kMenuBoards) {
            // Two boards receive an argument from the start sequence and need a type with the
            // matching interface; the rest share one type. The std::string makes == compare the
            // text, where two plain char pointers would compare addresses.
            std::string type = std::string(name) == "BoardIntroducePet" ? "TestPetBoard"
                               : std::string(name) == "BoardHero"       ? "TestHeroBoard"
                                                                        : "TestBoard";
            // The braces around the type count: the inner pair makes an object and the outer one
            // an array holding it, as a component list must be.
            boards.push_back({{"name", name}, {"active", false}, {"components", {{{"type", type}}}}});
        }
        nlohmann::json menu = nlohmann::json::parse(R"({"name": "Menu",
            "components": [{"type": "GameMenu_Popup", "boardParent": "Boards"}],
            "children": [{"name": "Boards", "components": [{"type": "Board_UIs"}]}]})");
        // The first child is "Boards", the object that boardParent names, so the boards must go
        // under it.
        menu["children"][0]["children"] = boards;
        Templates::FromJson(menu, "test menu");
        // The thank-you step's network time answers on a later frame.
        driver.Step(3);
    }
    // Names in the order of opening, with the top board last.
    std::vector<std::string> Stack() { return Board_UIs::Instance()->OpenBoardNames(); }
    // The cases compare stored times with this one for equality, so the checks hold only while the
    // clock reads the same as when the menu stored them.
    DateTime Now() { return DateTime::Now(); }
};

// The notice is checked too, because a step whose board is not in the menu shows that instead of a
// board.
TEST_F(MenuStartTest, APlayerWithNothingDueMeetsNoBoard) {
    StartMenu();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Shown(kNotice));
}

// Several steps have rows on both sides of their limit, such as stage 3 and 4 for the first
// reward, so that a moved limit fails one of them.
TEST_F(MenuStartTest, EachStepOpensItsBoardWhenDue) {
    struct Case {
        const char* name;
        // Runs after the common reset and before the menu starts, so it may override any of the
        // reset values.
        std::function<void()> prepare;
        const char* board; // null: nothing opens
        std::function<void()> check;
    };
    const Case cases[] = {
        {"first reward", [] { GameDatas::SetHasFirstReward(true), GameDatas::SetStageCurrent(4); }, "BoardFirstReward",
         [] { EXPECT_TRUE(GameDatas::hasFirstReward()) << "kept until the box gives the reward"; }},
        {"first reward before stage 4", [] { GameDatas::SetHasFirstReward(true), GameDatas::SetStageCurrent(3); },
         nullptr, [] { EXPECT_TRUE(GameDatas::hasFirstReward()); }},
        {"equipment at stage 20",
         [] {
             GameDatas::SetStageCurrent(20);
             // Two earlier pops leave room for one more: the count goes from 2 to 3, and the row
             // that starts at 3 opens nothing.
             GameDatas::SetCountPopBoardSale("BoardIntroduceEquipment", 2);
         },
         "BoardIntroduceEquipment",
         [this] {
             EXPECT_EQ(GameDatas::GetCountPopBoardSale("BoardIntroduceEquipment"), 3);
             // The stored time is the earliest moment of the next pop, which is why a time 5
             // minutes ahead keeps the board closed in a later row.
             EXPECT_EQ(GameDatas::GetTimePopBoardSale("BoardIntroduceEquipment").ToUniversalTime(),
                       Now().AddMinutes(15).ToUniversalTime());
         }},
        {"equipment after three pops",
         [] {
             GameDatas::SetStageCurrent(20);
             GameDatas::SetCountPopBoardSale("BoardIntroduceEquipment", 3);
         },
         nullptr, [] {}},
        {"equipment too soon",
         [this] {
             GameDatas::SetStageCurrent(20);
             GameDatas::SetTimePopBoardSale("BoardIntroduceEquipment", Now().AddMinutes(5));
         },
         nullptr, [] {}},
        {"thank-you after 47 hours", [this] { GameDatas::SetTimeFirstOpen(Now().AddHours(-47)); }, "BoardThankYou",
         [this] {
             EXPECT_EQ(GameDatas::timeLifeBoardThankYou().ToUniversalTime(), Now().AddDays(1).ToUniversalTime());
         }},
        {"thank-you after 45 hours", [this] { GameDatas::SetTimeFirstOpen(Now().AddHours(-45)); }, nullptr, [] {}},
        {"thank-you after a configured time-out of 12 hours",
         [this] {
             // The board comes a little before the time-out: with 48 hours it opens at 47 but not
             // at 45, and with 12 hours it opens at 11.
             InterstitialSettings::TimeOutShowAds = 12;
             GameDatas::SetTimeFirstOpen(Now().AddHours(-11));
         },
         "BoardThankYou", [] {}},
        {"thank-you once",
         [this] {
             GameDatas::SetTimeFirstOpen(Now().AddHours(-100));
             // Any stored time marks the board as shown, even one long past, so the 100 hours
             // since the first opening no longer matter.
             GameDatas::SetTimeLifeBoardThankYou(Now().AddHours(-50));
         },
         nullptr, [] {}},
        {"remove ads at 12 watched",
         [] {
             GameDatas::SetCountWatchInterstitial(12);
             // 12 watched is above the threshold of 10, so the board opens and the threshold rises
             // to 20.
             GameDatas::SetCountInterstitialToShowRemoveAds(10);
         },
         "BoardRemoveAds", [] { EXPECT_EQ(GameDatas::countInterstitialToShowRemoveAds(), 20); }},
        {"remove ads from 60 on",
         [] {
             GameDatas::SetCountWatchInterstitial(65);
             // The threshold stops rising at 60, so opening the board leaves the player in the
             // same state that made it due.
             GameDatas::SetCountInterstitialToShowRemoveAds(60);
         },
         "BoardRemoveAds", [] { EXPECT_EQ(GameDatas::countInterstitialToShowRemoveAds(), 60); }},
        {"remove ads below the threshold",
         [] {
             GameDatas::SetCountWatchInterstitial(10);
             // Being equal to the threshold is not enough; the count must exceed it.
             GameDatas::SetCountInterstitialToShowRemoveAds(10);
         },
         nullptr, [] {}},
        {"ad reward box",
         [this] {
             GameDatas::SetTimeLifeReserveBox(Now().AddHours(1));
             // Two times must agree: the box's life still runs and its pop time has passed.
             // Opening it moves the pop time 6 hours ahead.
             GameDatas::SetTimePopReserveBox(Now().AddHours(-1));
         },
         "BoardAdsReward",
         [this] { EXPECT_EQ(GameDatas::timePopReserveBox().ToUniversalTime(), Now().AddHours(6).ToUniversalTime()); }},
        {"ad reward box popped lately",
         [this] {
             GameDatas::SetTimeLifeReserveBox(Now().AddHours(1));
             GameDatas::SetTimePopReserveBox(Now().AddHours(2));
         },
         nullptr, [] {}},
        {"rate request",
         [this] {
             GameDatas::SetStageCurrent(4);
             GameDatas::SetTimePopRate(Now().AddMinutes(-1));
         },
         "BoardRate",
         [this] { EXPECT_EQ(GameDatas::timePopRate().ToUniversalTime(), Now().AddHours(2).ToUniversalTime()); }},
        {"rated already",
         [this] {
             GameDatas::SetStageCurrent(4);
             GameDatas::SetTimePopRate(Now().AddMinutes(-1));
             // All else is as in the row before, so this flag alone keeps the board closed.
             GameDatas::SetRateOnStore(true);
         },
         nullptr, [] {}},
        {"back from a tournament", [] { GameSetup::gameMode = GameMode::tournament; }, "BoardTournament", [] {}},
        {"back from the arena", [] { GameSetup::gameMode = GameMode::arena; }, "BoardArena", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu of the previous row has to go first, since Stack asks the one Board_UIs
        // instance.
        driver.engine().UnloadSceneObjects();
        // A new store drops what the previous row saved. It must come before the writes below, or
        // it would discard them.
        SetPrefs(MakeMemoryPrefStore());
        PrepareReturningPlayer(2);
        GameDatas::SetTimePopRate(Now().AddHours(1)); // so that the rate request keeps out of the other cases
        // The mode and the time-out are static variables outside the store, so the new store does
        // not reset them.
        GameSetup::gameMode = GameMode::normal;
        InterstitialSettings::TimeOutShowAds = 48;
        c.prepare();
        StartMenu();
        std::vector<std::string> expected;
        if (c.board)
            expected.push_back(c.board);
        // The whole stack is compared, so a second board opening beside the expected one fails the
        // row as well.
        EXPECT_EQ(Stack(), expected);
        c.check();
    }
    // Leaves 48 for later tests in the same process, whichever row ran last.
    InterstitialSettings::TimeOutShowAds = 48;
}

// The thank-you step asks for the network time only while the board has
// never shown, and without holding the frame: the menu's first frame runs
// before the answer, and the board opens when it arrives.
TEST_F(MenuStartTest, TheThankYouStepAsksForTheTimeOnlyWhenItNeedsItAndNeverWaits) {
    // Longer than the 3 frames of StartMenu, so an answer cannot arrive inside that call.
    http->SetDelayFrames(30);
    GameDatas::SetTimeFirstOpen(Now().AddHours(-100));
    GameDatas::SetTimeLifeBoardThankYou(Now().AddHours(-50));
    StartMenu();
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_TRUE(driver.Events("network_time").empty());

    driver.engine().UnloadSceneObjects();
    // An empty time counts as never shown, which makes the step need the network time.
    GameDatas::SetTimeLifeBoardThankYou(DateTime());
    StartMenu();
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_TRUE(Stack().empty()) << "the answer is still on its way";
    // With the 3 frames of StartMenu this makes 33, past the delay of 30.
    driver.Step(30);
    EXPECT_EQ(Stack(), std::vector<std::string>{"BoardThankYou"});
    ASSERT_EQ(driver.Events("network_time").size(), 1u);
    EXPECT_EQ(driver.Events("network_time")[0].value("form", ""), "async");
}

// Three steps are due in one start, and their boards pile up in the order of the steps. Closing
// the top one must bring back the one below it.
TEST_F(MenuStartTest, TheLastStepThatFiresIsOnTop) {
    GameDatas::SetStageCurrent(5);
    GameDatas::SetCountWatchInterstitial(12);
    GameSetup::gameMode = GameMode::tournament;
    StartMenu();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"BoardRemoveAds", "BoardRate", "BoardTournament"}));
    Board_UIs::Instance()->CloseBoard("BoardTournament");
    EXPECT_TRUE(Shown("Menu/Boards/BoardRate"));
}

TEST_F(MenuStartTest, ActionsLeftByABattleAreCarriedOutOnceAndUnknownOnesSkipped) {
    GameMenu_Popup::AddAction("view_hero", HeroID::andor);
    // Actions are kept by key, so the angel below replaces this undefined pet before the menu sees
    // it. The hero is added first yet opens last: the menu's own order decides.
    GameMenu_Popup::AddAction("new_pet", PetID(99));
    GameMenu_Popup::AddAction("new_pet", PetID::angel);
    GameMenu_Popup::AddAction("show_beginer");
    StartMenu();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"BoardIntroducePet", "BoardHero"}));
    EXPECT_EQ(TestPetBoard::shown, std::vector<PetID>{PetID::angel}) << "the later argument of the key";
    EXPECT_EQ(TestHeroBoard::selected, std::vector<HeroID>{HeroID::andor});
    EXPECT_TRUE(GameMenu_Popup::popActions.empty());

    // Now the undefined ids are the last ones for their keys. The menu logs them and still removes
    // the actions, so they do not come back at the next start.
    GameMenu_Popup::AddAction("new_pet", PetID(99));
    GameMenu_Popup::AddAction("view_hero", HeroID::none);
    StartMenu();
    EXPECT_TRUE(Logged("new_pet: the pet left by the battle has no definition"));
    EXPECT_TRUE(Logged("view_hero: the hero left by the battle has no definition"));
    EXPECT_TRUE(GameMenu_Popup::popActions.empty());
}

TEST_F(MenuStartTest, TheRealMenuShowsComingSoonForBoardsItDoesNotHoldYet) {
    GameDatas::SetStageCurrent(5);
    driver.LoadScene("GameMenu");
    driver.Step();
    auto pops = driver.Events("menu_pop");
    // The step reports its board even though the menu has none to open and shows the notice
    // instead.
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].value("board", ""), "BoardRate");
    EXPECT_TRUE(Shown(kNotice));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), "Coming soon!");
    EXPECT_EQ(driver.Events("music").back().value("key", ""), "sound_track_menu");
}

} // namespace
} // namespace lw
