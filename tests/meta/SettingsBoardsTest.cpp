/*
 * Drives the menu's settings, rating, feedback, language and remove-ads boards by tapping their
 * buttons through scene paths, then checks what the player would see and what was stored. A test
 * usually opens a board by name, taps a child of its panel, and reads the result from GameDatas,
 * the list of open boards and the recorded links and notices. Boards, stored data and the recorded
 * events carry over within a test, so tests that loop over cases clear the recorded events and
 * close what a case left open before the next one.
 */
#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "meta/BoardRate.h"
#include "meta/BoardRemoveAds.h"
#include "meta/BoardSettingsMenu.h"
#include "platform/MainThread.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/Link.h"

namespace lw {
namespace {

// GoogleTest builds a new fixture object for each test, so the constructor gives every test here
// an opened menu before its body runs.
class SettingsBoardsTest : public MenuTest {
protected:
    SettingsBoardsTest() { OpenMenu(); }
};

// The menu's own buttons for these boards sit under its boards, and open them.
TEST_F(SettingsBoardsTest, TheMenuButtonsOpenTheSettingsAndTheVideoRewards) {
    // Boards lie above the buttons tapped below, so whatever the menu opened by itself is closed
    // first.
    for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
        Board_UIs::Instance()->CloseBoard(opened);
    GameObject* canvas = driver.Find("MenuScreen/Canvas");
    // Gives a child's position under the canvas, or -1 when no child has the name. The -1 would
    // pass the "less than" checks below, which is why both buttons are first asserted to be at 0
    // or later.
    auto indexOf = [canvas](const char* name) {
        for (int i = 0; i < canvas->childCount(); ++i)
            if (canvas->GetChild(i)->name == name)
                return i;
        return -1;
    };
    ASSERT_GE(indexOf("Settings"), 0);
    ASSERT_GE(indexOf("AdsReward"), 0);
    EXPECT_LT(indexOf("Settings"), indexOf("Boards"));
    EXPECT_LT(indexOf("AdsReward"), indexOf("Boards"));

    {
        auto tapped = driver.Tap("MenuScreen/Canvas/Settings");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_TRUE(IsOpen("BoardSettingsMenu"));
    Board_UIs::Instance()->CloseBoard("BoardSettingsMenu");

    // The red dot: a video to watch; gone once the ladder locks.
    EXPECT_TRUE(Shown("MenuScreen/Canvas/AdsReward/Dot"));
    // A next-video time five hours ahead together with index 1 locks the ladder. No frame is
    // stepped before the dot is checked, so storing these values has to be enough to hide it.
    GameDatas::SetTimeAdsReward(DateTime::Now().AddHours(5));
    GameDatas::SetIndexAdsReward(1);
    EXPECT_FALSE(Shown("MenuScreen/Canvas/AdsReward/Dot"));
    {
        auto tapped = driver.Tap("MenuScreen/Canvas/AdsReward");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_TRUE(IsOpen("BoardAdsReward"));
}

TEST_F(SettingsBoardsTest, TheRateBoardOpensEmptyAndSendsLowRatingsToFeedback) {
    struct Case {
        int stars;
        bool toStore;
    };
    // 3 and 4 stars are the two sides of the limit: up to 3 leads to the feedback board, from 4 on
    // to the store link.
    for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        // Without the reset, the 5-star case would find the flag still true from the 4-star case
        // and prove nothing.
        GameDatas::SetRateOnStore(false);
        EventLog::ClearCaptured();
        OpenBoard("BoardRate");
        auto* rate = driver.FindComponent<BoardRate>(BoardPath("BoardRate"));
        ASSERT_NE(rate, nullptr);
        // From the second case on, this also shows that reopening drops the earlier choice: after
        // the 1-star round the board is back at 0 with every star off.
        EXPECT_EQ(rate->star, 0);
        EXPECT_FALSE(Shown(BoardPath("BoardRate") + "/Panel/Ok")) << "no star chosen: no OK";
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(Shown(BoardPath("BoardRate") + "/Panel/Stars/Star" + std::to_string(i) + "/On"));

        {
            auto tapped = driver.Tap(BoardPath("BoardRate") + "/Panel/Stars/Star" + std::to_string(c.stars));
            ASSERT_TRUE(tapped) << tapped.message;
        }
        // Stars fill up to the one tapped: for 3, the On marks of stars 1 to 3 show and those of 4
        // and 5 do not.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Shown(BoardPath("BoardRate") + "/Panel/Stars/Star" + std::to_string(i) + "/On"), i <= c.stars);
        {
            auto tapped = driver.Tap(BoardPath("BoardRate") + "/Panel/Ok");
            ASSERT_TRUE(tapped) << tapped.message;
        }
        EXPECT_FALSE(IsOpen("BoardRate"));
        EXPECT_EQ(IsOpen("BoardFeedback"), !c.toStore);
        EXPECT_EQ(GameDatas::rateOnStore(), c.toStore);
        EXPECT_EQ(Links(), c.toStore ? std::vector<std::string>{Link::linkGame()} : std::vector<std::string>{});
        // Low ratings leave the feedback board open, which would spoil the IsOpen check of a later
        // case.
        Board_UIs::Instance()->CloseBoard("BoardFeedback");
    }
}

TEST_F(SettingsBoardsTest, FeedbackAndRateOnStoreOpenTheirLinksOnly) {
    OpenBoard("BoardFeedback");
    {
        auto tapped = driver.Tap(BoardPath("BoardFeedback") + "/Panel/Bug");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_EQ(Links()[0], Link::GetLinkMail("Bug"));

    OpenBoard("BoardRateStore");
    {
        auto tapped = driver.Tap(BoardPath("BoardRateStore") + "/Panel/GoToStore");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    // The feedback link is still first in the list, so the store link is looked for at the end.
    EXPECT_EQ(Links().back(), Link::linkGame());
    EXPECT_TRUE(GameDatas::rateOnStore());
    EXPECT_FALSE(IsOpen("BoardRateStore"));
}

// The graphics level is stored when the board closes, clamped, and only
// when it changed: an untouched board leaves the store as it was.
TEST_F(SettingsBoardsTest, TheGraphicsLevelIsKeptUnlessTheSliderMoved) {
    // With no stored key, the 2 read below is the default level, and a key found later could only
    // come from the board.
    ASSERT_FALSE(Prefs().HasKey("Graphic"));
    int changes = 0;
    EventDispatcher::AddEvent(EventID::GraphicChanged, [&changes](const std::any&) { ++changes; });
    OpenBoard("BoardSettingsMenu");
    auto* slider = driver.FindComponent<Slider>(BoardPath("BoardSettingsMenu") + "/Panel/Graphic/Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 2);
    {
        auto tapped = driver.Tap(BoardPath("BoardSettingsMenu") + "/Panel/Close");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_EQ(GameDatas::Graphic(), 2);
    EXPECT_FALSE(Prefs().HasKey("Graphic")) << "nothing written for an untouched slider";
    EXPECT_EQ(changes, 0);

    auto* board = driver.FindComponent<BoardSettingsMenu>(BoardPath("BoardSettingsMenu"));
    struct Case {
        float value;
        int stored;
    };
    // Fractions are cut, not rounded (0.9 gives 0, 1.7 gives 1), and the result is held within 0
    // to 2 (7.5 gives 2, -3 gives 0). Each expected level differs from the one stored before it,
    // in the order 2, 1, 0, 1, 2, 0, so no case can pass without a write.
    for (const Case& c : {Case{1, 1}, Case{0.9f, 0}, Case{1.7f, 1}, Case{7.5f, 2}, Case{-3, 0}}) {
        SCOPED_TRACE(c.value);
        OpenBoard("BoardSettingsMenu");
        // Calling the handler directly hands the board the raw value, including those outside the
        // level range.
        board->SliderGraphicValueChanged(c.value);
        Board_UIs::Instance()->CloseBoard("BoardSettingsMenu");
        EXPECT_EQ(GameDatas::Graphic(), c.stored);
    }
    // The last case stored 0, so the 2 expected at the end has to come from moving the slider
    // while the board is open.
    slider->SetValue(1);
    OpenBoard("BoardSettingsMenu");
    slider->SetValue(2);
    Board_UIs::Instance()->CloseBoard("BoardSettingsMenu");
    EXPECT_EQ(GameDatas::Graphic(), 2) << "the slider's own changes reach the board";
}

// Closed in the frame it opened, before it ever read the level: nothing is stored.
TEST_F(SettingsBoardsTest, ABoardClosedBeforeItStartedKeepsTheGraphicsLevel) {
    // Level 1 is neither the default 2 nor a zero, so a board that stored an unread value would
    // show up.
    GameDatas::SetGraphic(1);
    // No frame runs between opening and closing; the step afterwards gives any delayed work its
    // chance to overwrite the level.
    Board_UIs::Instance()->OpenAndReturnBoard("BoardSettingsMenu");
    Board_UIs::Instance()->CloseBoard("BoardSettingsMenu");
    driver.Step();
    EXPECT_EQ(GameDatas::Graphic(), 1);
}

TEST_F(SettingsBoardsTest, TheSettingsDoorsOpenTheirBoardsByName) {
    struct Case {
        const char* button;
        const char* board;  // opened, or none
        const char* notice; // shown, or none
        std::string link;   // opened, or empty
    };
    const Case cases[] = {
        {"Language", "BoardLanguage", nullptr, ""},
        {"RemoveAds", "BoardRemoveAds", nullptr, ""},
        // Not signed in: the profile board asks first.
        {"Profile", "BoardProfile", "notice_signIn", ""},
        {"GiftCode", "BoardGiftCode", nullptr, ""},
        {"Leaderboard", "BoardLeaderboard", nullptr, ""},
        {"Privacy", nullptr, nullptr, Link::linkPrivacy()},
        {"Social", nullptr, nullptr, Link::fanpageSocial()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EventLog::ClearCaptured();
        OpenBoard("BoardSettingsMenu");
        {
            auto tapped = driver.Tap(BoardPath("BoardSettingsMenu") + "/Panel/" + c.button);
            ASSERT_TRUE(tapped) << tapped.message;
        }
        // The newest board is last in the list. A door that only opens a link must leave the
        // settings board there.
        if (c.board)
            EXPECT_EQ(Board_UIs::Instance()->OpenBoardNames().back(), c.board);
        else
            EXPECT_EQ(Board_UIs::Instance()->OpenBoardNames().back(), "BoardSettingsMenu");
        EXPECT_EQ(NoticeKeys(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(Links(), c.link.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.link});
        if (c.board)
            Board_UIs::Instance()->CloseBoard(c.board);
        // The notice and sign-in windows are not closed with the board, so they are hidden by hand
        // to keep them out of the next case.
        driver.Find(kNotice)->SetActive(false);
        driver.Find(kSignin)->SetActive(false);
    }
}

TEST_F(SettingsBoardsTest, BackAsksForAnInterstitialAndGoesToTheTitleScreen) {
    OpenBoard("BoardSettingsMenu");
    {
        auto tapped = driver.Tap(BoardPath("BoardSettingsMenu") + "/Panel/Back");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_EQ(ads->interstitials, 1);
    // Loading takes frames, so the test runs until the title scene is current.
    EXPECT_TRUE(RunUntilScene("GameStart"));
}

// Each language is named in itself, and the marks follow a change at once.
TEST_F(SettingsBoardsTest, TheLanguageButtonsMarkTheCurrentLanguage) {
    LanguageManager::SetLanguage("English");
    OpenBoard("BoardLanguage");
    const std::string english = BoardPath("BoardLanguage") + "/Panel/ButtonEnglish";
    const std::string french = BoardPath("BoardLanguage") + "/Panel/ButtonFrench";
    EXPECT_EQ(Text(english + "/Title"), "English");
    EXPECT_EQ(Text(french + "/Title"), "Français");
    auto mark = [&](const std::string& button) { return driver.FindComponent<Image>(button + "/Mark")->sprite; };
    EXPECT_EQ(mark(english), "pip");
    EXPECT_EQ(mark(french), "pip_off");

    // The marks are read without stepping a frame, so the language change itself must redraw them.
    LanguageManager::SetLanguage("French");
    EXPECT_EQ(mark(english), "pip_off");
    EXPECT_EQ(mark(french), "pip");

    // French is already current here; going back to English makes the tap below a real change.
    LanguageManager::SetLanguage("English");
    {
        auto tapped = driver.Tap(french);
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_EQ(LanguageManager::language(), "French");
    EXPECT_EQ(Prefs().GetString(LanguageManager::kPrefLanguage), "French");
    ASSERT_TRUE(driver.RunUntil([&] { return Count("scene_loaded") > 0; }, 600)) << "the menu is drawn again";
    // The language is reached through static calls, so it is put back for whatever runs next.
    LanguageManager::SetLanguage("English");
}

// The remove-ads offer is bought through the purchase store: only a
// success removes the ads, tells the player and closes the offer.
TEST_F(SettingsBoardsTest, RemovingAdsTakesASuccessfulPurchase) {
    InstallMetaServices(true);
    struct Case {
        ScriptedPurchaseStore::Entry answer;
        bool removed;
    };
    // Success comes last because the removed state is not reset between cases; placed earlier, it
    // would break the cases that expect the ads to remain.
    const Case cases[] = {
        {ScriptedPurchaseStore::Entry::failed, false},
        {ScriptedPurchaseStore::Entry::cancelled, false},
        {ScriptedPurchaseStore::Entry::unavailable, false},
        {ScriptedPurchaseStore::Entry::succeeded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Each case gets its own store holding a single scripted answer, and ownership passes to
        // the installed service.
        auto store = std::make_unique<ScriptedPurchaseStore>();
        store->SetScript({c.answer});
        SetPurchaseStore(std::move(store));
        EventLog::ClearCaptured();
        OpenBoard("BoardRemoveAds");
        {
            auto tapped = driver.Tap(BoardPath("BoardRemoveAds") + "/Panel/Buy");
            ASSERT_TRUE(tapped) << tapped.message;
        }
        driver.Step(2);
        EXPECT_EQ(GameDatas::removeAdsForever(), c.removed);
        EXPECT_EQ(IsOpen("BoardRemoveAds"), !c.removed);
        EXPECT_EQ(NoticeKeys(),
                  c.removed ? std::vector<std::string>{"notice_unlockRemoveAdsForever"} : std::vector<std::string>{});
        // Whatever the answer, the board must stop waiting, or a failed purchase could not be
        // tried again.
        EXPECT_FALSE(driver.FindComponent<BoardRemoveAds>(BoardPath("BoardRemoveAds"))->buying());
        // Unsuccessful answers leave the offer open, so it is closed for the next case to start
        // from a fresh opening.
        Board_UIs::Instance()->CloseBoard("BoardRemoveAds");
    }
    UninstallMetaServices();
}

} // namespace
} // namespace lw
