/*
 * Checks which offers the menu opens by itself and which of its buttons show, depending on stage,
 * stored times and the boards' own answers. Small test boards, registered by type name, are placed
 * into a menu built from JSON, and the first frame makes the menu decide. Other tests load the
 * GameMenu scene and change the stored data or post events while it shows. The test boards answer
 * from static members, so the answers have to be set before the menu starts.
 */
#include "GameSceneTestSupport.h"

#include "data/EventDispatcher.h"
#include "data/HeroID.h"
#include "platform/ui/Slider.h"
#include "shell/IBoardBeginer.h"
#include "shell/IBoardPromotion.h"
#include "shell/IBoardSale.h"
#include "shell/INotice.h"

namespace lw {
namespace {

// Stand-ins for the offer boards of the meta screens, answering from
// statics the tests set.
class TestSaleBoard final : public Component, public IBoard, public IBoardSale {
public:
    // Static because the boards are created by type name from a template, so a test has no
    // instance to set up beforehand. Holds the object names that may pop.
    static inline std::vector<std::string> canPop;
    // Keeps the names in the order of asking, which shows where the menu stopped.
    static inline std::vector<std::string> asked;
    bool CanPop() override {
        asked.push_back(gameObject()->name);
        return std::find(canPop.begin(), canPop.end(), gameObject()->name) != canPop.end();
    }
    // Opens the board through the registry under its object's name, so that the pop can be seen in
    // OpenBoardNames.
    void Pop() override { Board_UIs::Instance()->OpenBoard(gameObject()->name); }
    void OnBegin() override {}
    void OnClose() override {}
};

class TestGiftBoard final : public Component, public IBoard, public INotice {
public:
    static inline bool reward = false;
    bool NoticeActivate() override { return reward; }
    void OnBegin() override {}
    void OnClose() override {}
};

// Answers for the beginner offer in place of the stage and the stored end time, which a board
// without this interface is judged by.
class TestBeginerBoard final : public Component, public IBoard, public IBoardBeginer {
public:
    static inline bool on = false;
    bool Activate() override { return on; }
    void OnBegin() override {}
    void OnClose() override {}
};

class TestPromotionBoard final : public Component, public IBoard, public IBoardPromotion {
public:
    static inline bool sale = false;
    bool HasSale() override { return sale; }
    void OnBegin() override {}
    void OnClose() override {}
};

class MenuOffersTest : public GameSceneTest {
protected:
    // The types must be registered before a template names them. The static answers outlive a test
    // and are therefore reset for each one.
    MenuOffersTest() {
        ComponentRegistry::Register<TestSaleBoard>("TestSaleBoard");
        ComponentRegistry::Register<TestGiftBoard>("TestGiftBoard");
        ComponentRegistry::Register<TestBeginerBoard>("TestBeginerBoard");
        ComponentRegistry::Register<TestPromotionBoard>("TestPromotionBoard");
        TestSaleBoard::canPop.clear();
        TestSaleBoard::asked.clear();
        TestGiftBoard::reward = false;
        TestBeginerBoard::on = false;
        TestPromotionBoard::sale = false;
    }

    // A fresh store at the stage, with the rate request kept out of the way.
    void Prepare(int stage) {
        // Lets one test run several cases in turn. The objects of the last case go first, then the
        // store is replaced, and the player is prepared last because a later SetPrefs would
        // discard those values.
        driver.engine().UnloadSceneObjects();
        SetPrefs(MakeMemoryPrefStore());
        PrepareReturningPlayer(stage);
        GameDatas::SetTimePopRate(DateTime::Now().AddHours(1));
    }

    // A menu holding the given boards (name, component type), started for one frame.
    void StartMenu(const std::vector<std::pair<std::string, std::string>>& boards) {
        Templates::Instantiate("shell/Cameras");
        Templates::Instantiate("shell/Popups");
        // Boards start inactive, each with a single component, so one that turns up in the open
        // stack was opened by the menu's logic.
        nlohmann::json children = nlohmann::json::array();
        for (const auto& [name, type] : boards)
            children.push_back({{"name", name}, {"active", false}, {"components", {{{"type", type}}}}});
        nlohmann::json menu = nlohmann::json::parse(R"({"name": "Menu",
            "components": [{"type": "GameMenu_Popup", "boardParent": "Boards"}],
            "children": [{"name": "Boards", "components": [{"type": "Board_UIs"}]}]})");
        // Index 0 is the Boards object with the Board_UIs component, so the boards become its
        // direct children.
        menu["children"][0]["children"] = children;
        Templates::FromJson(menu, "test menu");
        // The popup logic runs in this frame; queued actions and test answers must be in place
        // before it.
        driver.Step();
    }
    std::vector<std::string> Stack() { return Board_UIs::Instance()->OpenBoardNames(); }

    // The real menu scene, past its loading overlay.
    void StartRealMenu() {
        driver.LoadScene("GameMenu");
        driver.Step();
        // Taps and visibility checks make sense only once the loading overlay has opened.
        WaitOverlayOpen();
    }
};

TEST_F(MenuOffersTest, TheFirstSaleThatMayPopPopsAndNoOther) {
    // BoardOther sits between the sale boards without the sale interface, to show that it is
    // passed over and does not end the search.
    const std::vector<std::pair<std::string, std::string>> sales = {{"BoardSaleA", "TestSaleBoard"},
                                                                    {"BoardOther", "TestBoard"},
                                                                    {"BoardSaleB", "TestSaleBoard"},
                                                                    {"BoardSaleC", "TestSaleBoard"}};
    struct Case {
        std::vector<std::string> canPop;
        std::vector<std::string> stack;
        std::vector<std::string> asked;
    };
    // In the second case A is asked and declines, B accepts and opens, and C is not asked although
    // it could pop. With no board willing, all three are asked and the stack stays empty.
    const Case cases[] = {
        {{}, {}, {"BoardSaleA", "BoardSaleB", "BoardSaleC"}},
        {{"BoardSaleB", "BoardSaleC"}, {"BoardSaleB"}, {"BoardSaleA", "BoardSaleB"}},
        {{"BoardSaleA", "BoardSaleC"}, {"BoardSaleA"}, {"BoardSaleA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.canPop));
        Prepare(2);
        TestSaleBoard::canPop = c.canPop;
        // The list grows with every question, so it has to be emptied for each case.
        TestSaleBoard::asked.clear();
        StartMenu(sales);
        EXPECT_EQ(Stack(), c.stack);
        EXPECT_EQ(TestSaleBoard::asked, c.asked);
    }
}

TEST_F(MenuOffersTest, TheDailyGiftOpensFromStageSixWhenItsBoardHasAReward) {
    struct Case {
        const char* name;
        int stage;
        const char* boardType; // null: the menu holds no gift board
        bool reward;
        bool opens;
    };
    // Stages 5 and 6 mark the two sides of the limit, with the reward kept the same.
    const Case cases[] = {
        {"reward at stage 6", 6, "TestGiftBoard", true, true},
        {"reward at stage 5", 5, "TestGiftBoard", true, false},
        {"nothing to claim", 6, "TestGiftBoard", false, false},
        {"no gift board", 6, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.stage);
        TestGiftBoard::reward = c.reward;
        std::vector<std::pair<std::string, std::string>> boards;
        // Without a type the list stays empty and the menu is built with no gift board at all.
        if (c.boardType)
            boards.emplace_back("BoardDailyGift", c.boardType);
        StartMenu(boards);
        EXPECT_EQ(Stack(), c.opens ? std::vector<std::string>{"BoardDailyGift"} : std::vector<std::string>{});
        EXPECT_FALSE(Shown(kNotice)) << "a missing board is not announced";
    }
}

TEST_F(MenuOffersTest, ABoardWithoutANoticeIsAskedThroughTheStoredClaimTime) {
    // TestBoard gives no notice, so the stored time decides: an hour in the past means the gift
    // can be claimed and the board opens, an hour ahead keeps it shut. Stage 6 meets the stage
    // limit in both cases.
    for (int hours : {-1, 1}) {
        SCOPED_TRACE(hours);
        Prepare(6);
        GameDatas::SetTimeClaimDailyGift(DateTime::Now().AddHours(hours));
        StartMenu({{"BoardDailyGift", "TestBoard"}});
        EXPECT_EQ(Stack(), hours < 0 ? std::vector<std::string>{"BoardDailyGift"} : std::vector<std::string>{});
    }
}

TEST_F(MenuOffersTest, ShowBeginerOpensTheOfferOnlyWhileItIsOn) {
    struct Case {
        const char* name;
        const char* boardType;
        bool on;
        int stage;
        bool opens;
    };
    // A board that can answer overrides the stage: it opens at stage 2 when on and stays shut at
    // stage 7 when off. A plain board goes by the stage, so 7 opens it and 3 does not.
    const Case cases[] = {
        {"the board's offer on", "TestBeginerBoard", true, 2, true},
        {"the board's offer off", "TestBeginerBoard", false, 7, false},
        {"a plain board at stage 7", "TestBoard", false, 7, true},
        {"a plain board at stage 3", "TestBoard", false, 3, false},
        {"no board", nullptr, true, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.stage);
        TestBeginerBoard::on = c.on;
        // Queued before the menu exists, since the menu works through the actions when it starts.
        GameMenu_Popup::AddAction("show_beginer");
        std::vector<std::pair<std::string, std::string>> boards;
        if (c.boardType)
            boards.emplace_back("BoardBeginer", c.boardType);
        StartMenu(boards);
        EXPECT_EQ(Stack(), c.opens ? std::vector<std::string>{"BoardBeginer"} : std::vector<std::string>{});
        // The action is used up even when no board opened, so it cannot fire at the next visit to
        // the menu.
        EXPECT_TRUE(GameMenu_Popup::popActions.empty());
        EXPECT_FALSE(Shown(kNotice));
    }
}

TEST_F(MenuOffersTest, TheMenuNamesNoBoardItDoesNotHold) {
    Prepare(4);
    StartRealMenu();
    // The menu must load without a reference to an object it lacks, as each of those leaves this
    // log line.
    EXPECT_FALSE(Logged("names no matching object"));
}

TEST_F(MenuOffersTest, TheBeginnerButtonFollowsTheStoredOfferAndItsEvents) {
    struct Case {
        const char* name;
        int stage;
        int endHours; // 0: unset
        bool shown;
    };
    // An unset end time counts as an offer still to be shown, so at stage 4 both unset and five
    // hours ahead show the button, while an hour ago hides it. Stage 3 is too early whatever the
    // time.
    const Case cases[] = {
        {"stage 3", 3, 0, false},
        {"stage 4, never shown", 4, 0, true},
        {"stage 4, time left", 4, 5, true},
        {"stage 4, time up", 4, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.stage);
        if (c.endHours != 0)
            GameDatas::SetTimeLifeBoardBeginer(DateTime::Now().AddHours(c.endHours));
        StartRealMenu();
        EXPECT_EQ(Shown("MenuScreen/Canvas/Beginer"), c.shown);
    }

    // The offer ends while the menu shows: the button goes on the next of its events.
    Prepare(4);
    StartRealMenu();
    ASSERT_TRUE(Shown("MenuScreen/Canvas/Beginer"));
    GameDatas::SetTimeLifeBoardBeginer(DateTime::Now().AddHours(-1));
    // Storing a new time does not refresh the button by itself; it changes on the next event it
    // listens to.
    EXPECT_TRUE(Shown("MenuScreen/Canvas/Beginer"));
    EventDispatcher::PostEvent(EventID::HeroUnlocked, HeroID::andor);
    EXPECT_FALSE(Shown("MenuScreen/Canvas/Beginer"));
    GameDatas::SetTimeLifeBoardBeginer(DateTime::Now().AddHours(2));
    // The button can come back as well: this event makes it read the later end time.
    EventDispatcher::PostEvent(EventID::BoardBeginerChanged, std::string("BoardBeginer"));
    EXPECT_TRUE(Shown("MenuScreen/Canvas/Beginer"));
    GameDatas::SetTimeLifeBoardBeginer(DateTime::Now().AddHours(-2));
    // A third kind of event, sent without a payload, leads to the same fresh reading.
    EventDispatcher::PostEvent(EventID::TowerUnlocked);
    EXPECT_FALSE(Shown("MenuScreen/Canvas/Beginer"));

    // Its press asks the registry for the board, which this menu lacks.
    Prepare(4);
    StartRealMenu();
    ASSERT_TRUE(driver.Tap("MenuScreen/Canvas/Beginer"));
    EXPECT_TRUE(Logged("BoardBeginer is not exits."));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), "Coming soon!");
}

TEST_F(MenuOffersTest, ThePromotionButtonShowsWhileItsBoardHasASale) {
    Prepare(8);
    StartRealMenu();
    EXPECT_FALSE(Shown("MenuScreen/Canvas/Promotion")) << "no promotion board, no sale";

    // Starts over with a menu of two objects, because the scene above has no promotion board to
    // ask.
    Prepare(8);
    TestPromotionBoard::sale = true;
    Templates::FromJson(nlohmann::json::parse(R"({"name": "Menu", "children": [
        {"name": "Promotion", "components": [{"type": "TestPromotionBoard"}]},
        {"name": "Button", "components": [{"type": "ButtonPromotionActivate", "board": "Promotion"}]}]})"),
                        "test menu");
    // The button asks its board when it starts, so the sale is switched on before this frame.
    driver.Step();
    EXPECT_TRUE(Shown("Menu/Button"));
    TestPromotionBoard::sale = false;
    EventDispatcher::PostEvent(EventID::HeroUnlocked, HeroID::andor);
    EXPECT_TRUE(Shown("Menu/Button")) << "not its event";
    // The event names another board, yet the button asks its own one again: the payload does not
    // narrow the refresh.
    EventDispatcher::PostEvent(EventID::BoardSaleChanged, std::string("BoardSaleA"));
    EXPECT_FALSE(Shown("Menu/Button"));
}

TEST_F(MenuOffersTest, TheProfileHeaderFollowsNameAndVipLevel) {
    Prepare(5);
    GameDatas::SetPlayerName("Maren");
    GameDatas::SetPlayerLevel(2);
    StartRealMenu();
    // The pointer is held across the changes below. No frame is stepped between them, so the
    // header has to update within each setter call.
    Slider* bar = driver.FindComponent<Slider>("MenuScreen/Canvas/Profile/Process");
    EXPECT_EQ(Text("MenuScreen/Canvas/Profile/Name"), "Maren");
    EXPECT_EQ(Text("MenuScreen/Canvas/Profile/Level"), "VIP 2");
    EXPECT_EQ(bar->value(), 0.f);

    int need = GameDatas::ExpPlayerForLevel(2);
    GameDatas::SetPlayerExpCurrent(need / 4);
    // need / 4 is an integer division, so the same rounded value is used on both sides; a plain
    // 0.25 could miss by the remainder.
    EXPECT_FLOAT_EQ(bar->value(), float(need / 4) / float(need));
    // Reaching the full need raises the level from 2 to 3 and leaves no experience over, which
    // empties the bar.
    GameDatas::SetPlayerExpCurrent(need);
    EXPECT_EQ(Text("MenuScreen/Canvas/Profile/Level"), "VIP 3");
    EXPECT_FLOAT_EQ(bar->value(), 0.f);
    GameDatas::SetPlayerName("Ysolde");
    EXPECT_EQ(Text("MenuScreen/Canvas/Profile/Name"), "Ysolde");
}

} // namespace
} // namespace lw
