#include "GameSceneTestSupport.h"

#include "platform/EventLog.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/InfoPopup.h"
#include "shell/PopupConfirm.h"
#include "shell/PopupManager.h"
#include "shell/PopupNotice.h"

namespace lw {
namespace {

// A shop board that remembers the tab it was asked for.
class TestShop final : public Component, public IBoard, public IBoardTabs {
public:
    std::string tab;
    void OnBegin() override {}
    void OnClose() override {}
    void SelectTab(std::string_view tabName) override { tab = std::string(tabName); }
};

class PopupsTest : public GameSceneTest {
protected:
    // TestShop is registered first because the menu's JSON names it as a component type. The board
    // starts inactive, so a test can tell whether a notice opened it, and the step runs a frame
    // with everything in place before the test begins.
    PopupsTest() {
        ComponentRegistry::Register<TestShop>("TestShop");
        Templates::Instantiate("shell/Cameras");
        Templates::Instantiate("shell/Popups");
        Templates::FromJson(nlohmann::json::parse(R"({"name": "Menu", "children": [
            {"name": "Boards", "components": [{"type": "Board_UIs"}], "children": [
              {"name": "BoardShop", "active": false, "components": [{"type": "TestShop"}]}]}]})"),
                            "test menu");
        driver.Step();
    }

    // The text of the confirm popup as the player sees it; tests that care about sprite tags read
    // the raw text instead.
    std::string ConfirmText() { return Text(std::string(kConfirm) + "/Panel/Text"); }
};

TEST_F(PopupsTest, ASecondConfirmBeforeTheAnswerReplacesTextAndOperations) {
    std::vector<std::string> ran;
    GameNotice::PushConfirm(
        "first", [&] { ran.push_back("ok1"); }, [&] { ran.push_back("cancel1"); });
    // Shown while the first is still unanswered. The popup holds one pair of operations, so ok1
    // and cancel1 are dropped and neither may run.
    GameNotice::PushConfirm(
        "second", [&] { ran.push_back("ok2"); }, [&] { ran.push_back("cancel2"); });
    EXPECT_EQ(ConfirmText(), "second");
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
    EXPECT_EQ(ran, (std::vector<std::string>{"ok2"}));
    EXPECT_FALSE(Shown(kConfirm));

    // A null operation is allowed for a button. The popup was used before, so this also shows that
    // nothing of the second confirm is left behind.
    GameNotice::PushConfirm("third", nullptr, [&] { ran.push_back("cancel3"); });
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Cancel"));
    EXPECT_EQ(ran, (std::vector<std::string>{"ok2", "cancel3"}));
    EXPECT_FALSE(Shown(kConfirm));
}

TEST_F(PopupsTest, AnOperationThatShowsTheConfirmAgainLeavesItShown) {
    int asked = 0;
    // The function passes itself on, so each Ok opens the next confirm. It is captured by
    // reference and has to live until the last tap, which it does as a local of the test.
    std::function<void()> ask = [&] {
        ++asked;
        GameNotice::PushConfirm("again " + std::to_string(asked), ask, nullptr);
    };
    GameNotice::PushConfirm("start", ask, nullptr);
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
    EXPECT_EQ(asked, 1);
    // If the popup hid itself after running the operation, it would close the confirm that the
    // operation had just opened.
    EXPECT_TRUE(Shown(kConfirm));
    EXPECT_EQ(ConfirmText(), "again 1");
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
    EXPECT_EQ(ConfirmText(), "again 2");
}

TEST_F(PopupsTest, NotEnoughGemLeadsToTheShopsGemTab) {
    GameNotice::PushNoticeNotEnoughGem();
    // Read raw, because the check is for the sprite tag itself.
    EXPECT_NE(UIQuery::TextRaw(std::string(kConfirm) + "/Panel/Text").value_or("").find("<sprite name=\"gem\">"),
              std::string::npos);
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Cancel"));
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardShop")) << "cancel only hides the popup";

    GameNotice::PushNoticeNotEnoughCrystal();
    // Ok has to open the board and also pass the tab's name on, which TestShop keeps for the next
    // check.
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardShop"));
    EXPECT_EQ(driver.FindComponent<TestShop>("Menu/Boards/BoardShop")->tab, "TabCrystal");
}

TEST_F(PopupsTest, TheGameDataReachesTheNoticesThroughTheShellServices) {
    ShellServices().PushNoticeNotEnoughGem();
    EXPECT_TRUE(Shown(kConfirm));
    EXPECT_TRUE(ShellServices().OpenAndReturnBoard("BoardShop"));
    EXPECT_TRUE(ShellServices().IsBoardOpening("BoardShop"));
    // A board that doesn't exist gives false, so a caller can tell that nothing was opened.
    EXPECT_FALSE(ShellServices().OpenAndReturnBoard("BoardElsewhere"));
}

TEST_F(PopupsTest, NoticeShowsItsTextAndItsButtonHidesIt) {
    GameNotice::PushNotice("Backup done");
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), "Backup done");
    ASSERT_TRUE(driver.Tap(std::string(kNotice) + "/Panel/Close"));
    EXPECT_FALSE(Shown(kNotice));
}

// The event log tells what a player was told, by popup and by text key.
TEST_F(PopupsTest, EveryNoticeAndConfirmIsRecordedWithItsKey) {
    EventLog::SetCapture(true);
    // Emptied after capture is switched on, so the four events counted below come from this test
    // alone.
    EventLog::ClearCaptured();
    GameNotice::PushNoticeKey("comingSoon");
    GameNotice::PushNotice("Backup done");
    GameNotice::PushConfirmKey("notice_confirmWatchAds", nullptr, nullptr);
    GameNotice::PushNoticeNotEnoughGem();
    // The events are copied out before capture is switched off again, which keeps the setting from
    // reaching other tests.
    std::vector<nlohmann::json> shown = EventLog::OfType("notice_shown");
    EventLog::SetCapture(false);
    ASSERT_EQ(shown.size(), 4u);
    struct Expected {
        const char* popup;
        const char* key;
    };
    // In the order of the calls above. Plain text pushed without a key is recorded with an empty
    // one, and the notice about gems records its own key though the caller passes none.
    const Expected expected[] = {{"NoticePopup", "comingSoon"},
                                 {"NoticePopup", ""},
                                 {"ConfirmPopup", "notice_confirmWatchAds"},
                                 {"ConfirmPopup", "notice_notEnoughGem"}};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]["popup"], expected[i].popup);
        EXPECT_EQ(shown[i]["key"], expected[i].key);
    }
    EXPECT_EQ(shown[0]["text"], LanguageManager::GetText("comingSoon"));
    EXPECT_EQ(shown[1]["text"], "Backup done");
    // The gem confirm was the last one shown, so its text is still on the popup. The event holds
    // the raw text, tags included.
    EXPECT_EQ(shown[3]["text"], UIQuery::TextRaw(std::string(kConfirm) + "/Panel/Text").value_or(""));
}

TEST_F(PopupsTest, UnknownPopupsAndMissingComponentsGiveNothing) {
    EXPECT_EQ(PopupManager::OpenPopup<PopupConfirm>("NoSuchPopup"), nullptr);
    // NoticePopup is registered but carries no PopupConfirm. The component has to be looked for
    // before the popup is shown, or it would be left open with no one to handle it.
    EXPECT_EQ(PopupManager::OpenPopup<PopupConfirm>("NoticePopup"), nullptr);
    EXPECT_FALSE(Shown(kNotice)) << "a popup without the asked component is not shown";
    EXPECT_TRUE(Logged("no popup is registered as NoSuchPopup"));
}

TEST_F(PopupsTest, TheBubbleOpensTowardsTheMiddleOfItsCanvas) {
    InfoPopup* bubble = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopup");
    ASSERT_NE(bubble, nullptr);
    Vector2 c = bubble->center();
    GameObject* root = driver.Find("Popups/Canvas/PopupManager/BasicInfoPopup/Bubble");
    struct Case {
        float x, y;
        const char* arrow;
        float dx, dy;
        // The bubble would reach past the top of the screen there, and is
        // moved down until it touches it.
        bool movedDown = false;
    };
    // Left or right of the centre decides the side, and the height picks the arrow: 4 below is
    // Bot, 3 or more above is Top, and from 3 below to 2.9 above the arrow is plain Left or Right.
    // The first point, at (-1, -4) from the centre, puts the bubble at (-1 + 3, -4 + 2.5) = (2,
    // -1.5), nearer the middle.
    const Case cases[] = {
        {c.x - 1, c.y - 4, "DirectBotLeft", 3, 2.5f},
        {c.x + 5, c.y - 4, "DirectBotRight", -3, 2.5f},
        {c.x - 1, c.y + 3, "DirectTopLeft", 3, -2.5f},
        {c.x + 6, c.y + 4, "DirectTopRight", -3, -2.5f},
        {c.x - 1, c.y - 3, "DirectLeft", 4, 1},
        {c.x + 5, c.y + 1.5f, "DirectRight", -4, 1},
        {c.x + 5, c.y + 2.9f, "DirectRight", -4, 1, true},
    };
    // The same bubble is shown again for each case without closing it, so an arrow left on from
    // the case before would be counted below.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.arrow) + (k.movedDown ? " moved down" : ""));
        bubble->Show(k.x, k.y, "Title", "Text");
        Vector3 p = root->transform().position();
        EXPECT_NEAR(p.x, k.x + k.dx, 1e-4);
        Rect r = root->GetComponent<RectTransform>()->ScreenRect();
        // Only the height gives way. The bubble ends lower than its usual offset, with its top
        // edge on the screen's height, while x was already checked as unchanged.
        if (k.movedDown) {
            EXPECT_LT(p.y, k.y + k.dy);
            EXPECT_NEAR(r.y + r.height, float(Screen::height()), 0.01f);
        } else {
            EXPECT_NEAR(p.y, k.y + k.dy, 1e-4);
        }
        // Holds for every case, with a hundredth of a pixel allowed for rounding at the far edges.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= float(Screen::width()) + 0.01f &&
                    r.y + r.height <= float(Screen::height()) + 0.01f);
        int shown = 0;
        for (GameObject* arrow : root->children())
            if (arrow->name.rfind("Direct", 0) == 0 && arrow->activeSelf()) {
                ++shown;
                EXPECT_EQ(arrow->name, k.arrow);
            }
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(PopupsTest, BusyOverlayBlocksInputAndDoesNotNest) {
    GameNotice::PushNotice("under the overlay");
    GameLayout::ShowProcess(true);
    // The second show adds nothing to be undone: the overlay is either on or off and isn't
    // counted.
    GameLayout::ShowProcess(true);
    EXPECT_TRUE(GameLayout::IsProcessShown());
    // Tap gives false when something else covers the target, so the notice stays open for the last
    // tap, which must succeed.
    EXPECT_FALSE(driver.Tap(std::string(kNotice) + "/Panel/Close")) << "the overlay covers the screen";
    GameLayout::ShowProcess(false);
    EXPECT_FALSE(GameLayout::IsProcessShown()) << "one hide undoes every show";
    EXPECT_TRUE(driver.Tap(std::string(kNotice) + "/Panel/Close"));
}

TEST_F(PopupsTest, TheCancelButtonRunsItsOperationOnceAndHides) {
    int cancelled = 0;
    GameLayout::ShowProcess(true);
    GameLayout::CallButtonProcessing("Stop", [&] { ++cancelled; });
    EXPECT_TRUE(GameLayout::IsCancelShown());
    EXPECT_EQ(Text("Popups/Canvas/CancelProcess/Label"), "Stop");
    ASSERT_TRUE(driver.Tap("Popups/Canvas/CancelProcess"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(GameLayout::IsCancelShown());
    EXPECT_TRUE(GameLayout::IsProcessShown()) << "the overlay is the caller's to hide";

    // An operation that asks for the button again keeps it.
    GameLayout::CallButtonProcessing("Again", [&] {
        ++cancelled;
        GameLayout::CallButtonProcessing("Again", nullptr);
    });
    // Called directly here, not through a tap. The button has to be hidden before its operation
    // runs, or the inner request to show it would be undone straight away.
    GameLayout::Instance()->ButtonAction();
    EXPECT_EQ(cancelled, 2);
    EXPECT_TRUE(GameLayout::IsCancelShown());
    GameLayout::CancelButtonProcessing();
    EXPECT_FALSE(GameLayout::IsCancelShown());
}

TEST_F(PopupsTest, InitPopupReachesEveryPopupTreeOnce) {
    // Counts the calls, so an object reached twice shows up as well as one that was missed.
    struct Counter final : Component, IPopup {
        int inits = 0;
        void InitPopup() override { ++inits; }
    };
    GameObject* holder = CreateObject("Holder");
    // Inactive on purpose: the walk through the tree has to reach popups that are switched off, as
    // they are before they are first opened.
    GameObject* child = CreateObject("Child", holder, false);
    Counter* top = holder->AddComponent<Counter>();
    Counter* inner = child->AddComponent<Counter>();
    PopupManager::PushNoticeTo(holder);
    EXPECT_EQ(top->inits, 1);
    EXPECT_EQ(inner->inits, 1);
}

} // namespace
} // namespace lw
