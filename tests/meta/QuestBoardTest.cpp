#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/QuestValue.h"
#include "data/SavePrefs.h"
#include "meta/BoardQuest.h"
#include "meta/QuestGenerator.h"
#include "meta/QuestItem.h"
#include "shell/ImageUI.h"

namespace lw {
namespace {

// The shipped quests, as the content names them.
constexpr const char* kUseItemDaily = "QuestUseItemDaily";
constexpr const char* kWinStageDaily = "QuestWinStageDaily";

// The menu of a stage-5 player at 12:15 local time (UTC+2) on 2026-03-03.
class QuestBoardTest : public MenuTest {
protected:
    QuestBoardTest() {
        OpenMenu();
        GameDatas::SetGem(0);
        GameDatas::SetCrystal(0);
    }
    static std::string Panel(const std::string& inPanel) { return BoardPath("BoardQuest") + "/Panel/" + inPanel; }
    QuestGenerator* Page(const char* tab) const { return driver.FindComponent<QuestGenerator>(Panel(tab)); }
    void Open() {
        OpenBoard("BoardQuest");
        driver.Step();
    }
    // The shown row of the quest on a page, or null.
    QuestItem* Row(const char* tab, const char* quest) const {
        QuestGenerator* page = Page(tab);
        if (!page)
            return nullptr;
        for (const ObjectHandle& h : page->questItemObjs)
            if (GameObject* o = h.Get(); o && o->activeSelf())
                if (QuestItem* item = o->GetComponent<QuestItem>();
                    item && item->questData && item->questData->name == quest)
                    return item;
        return nullptr;
    }
    static bool ButtonShown(const ObjectHandle& button) {
        const GameObject* o = button.Get();
        return o && o->activeInHierarchy();
    }
    void ConfirmVideo() {
        ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
        driver.Step();
    }
};

// Claim, then claim by video, then the row is gone; each grant once, its
// flag stored, whatever else answers (a second video answer, a late tap).
TEST_F(QuestBoardTest, AQuestAtItsTargetIsClaimedThenClaimedByVideoThenHides) {
    QuestValue::SetCountUseItem(7);
    Open();
    QuestItem* row = Row("DailyQuest", kUseItemDaily);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->progressText.Get()->text, "5/5") << "the count never shows past the target";
    EXPECT_FLOAT_EQ(row->progress.Get()->value(), 1.0f);
    EXPECT_EQ(row->rankText.Get()->text, "01") << "the claimable quest comes first";
    EXPECT_TRUE(ButtonShown(row->buttonClaim));
    EXPECT_FALSE(ButtonShown(row->buttonClaimByAds));

    EventLog::ClearCaptured();
    ASSERT_TRUE(driver.TapObject(row->buttonClaim.Get()));
    driver.Step();
    EXPECT_EQ(GameDatas::Crystal(), 20);
    row->Claim();
    EXPECT_EQ(GameDatas::Crystal(), 20) << "one grant for a double tap";
    EXPECT_EQ(SavePrefs::GetInt(std::string("ClaimedQuestdaily") + kUseItemDaily, 0), 1);
    EXPECT_FALSE(ButtonShown(row->buttonClaim));
    EXPECT_TRUE(ButtonShown(row->buttonClaimByAds));

    ASSERT_TRUE(driver.TapObject(row->buttonClaimByAds.Get()));
    driver.Step();
    ConfirmVideo();
    EXPECT_EQ(GameDatas::Crystal(), 20) << "nothing before the video is watched";
    ads->Pay();
    ads->Pay();
    driver.Step();
    EXPECT_EQ(GameDatas::Crystal(), 40);
    EXPECT_EQ(SavePrefs::GetInt(std::string("ClaimedByAdsQuestdaily") + kUseItemDaily, 0), 1);
    EXPECT_FALSE(row->gameObject()->activeSelf()) << "both rewards taken: the row hides";
    EXPECT_EQ(Count("gift_used"), 2u);
    size_t videoEvents = 0;
    for (const auto& e : driver.Events("service_call"))
        videoEvents += e.dump().find("quest_video") != std::string::npos;
    EXPECT_EQ(videoEvents, 1u);
    row->Claim();
    row->OnVideoWatched();
    EXPECT_EQ(GameDatas::Crystal(), 40);
}

// A video answer that comes after the quest was claimed by video elsewhere
// (the same quest's reward taken twice at once) grants nothing.
TEST_F(QuestBoardTest, AVideoAnswerForAQuestNoLongerClaimableByVideoGrantsNothing) {
    QuestValue::SetCountUseItem(5);
    Open();
    QuestItem* row = Row("DailyQuest", kUseItemDaily);
    ASSERT_NE(row, nullptr);
    row->Claim();
    row->ClaimByAds();
    driver.Step();
    ConfirmVideo();
    row->questData->SetClaimedByAds(true);
    ads->Pay();
    EXPECT_EQ(GameDatas::Crystal(), 20);
}

TEST_F(QuestBoardTest, TabsShowTheirPageAndTheirButtonAndAnUnknownNameChangesNothing) {
    Open();
    auto* board = driver.FindComponent<BoardQuest>(BoardPath("BoardQuest"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->tabCurrent, "DailyQuest");
    ASSERT_TRUE(driver.Tap(Panel("Tabs/ButtonTabBattleQuest")));
    driver.Step();
    EXPECT_EQ(board->tabCurrent, BoardQuest::kBattleTab);
    EXPECT_TRUE(Shown(Panel("BattleQuest")));
    EXPECT_FALSE(Shown(Panel("DailyQuest")));
    EXPECT_EQ(board->GetButtonTab(2), driver.Find(Panel("Tabs/ButtonTabBattleQuest")));
    EXPECT_EQ(board->GetButtonTab(5), nullptr);
    board->SelectTab("NoSuchTab");
    EXPECT_EQ(board->tabCurrent, BoardQuest::kBattleTab);
    EXPECT_TRUE(Shown(Panel("BattleQuest")));
    // Reopened, the board starts on its first tab again.
    Board_UIs::Instance()->CloseBoard("BoardQuest");
    Open();
    EXPECT_EQ(board->tabCurrent, "DailyQuest");
}

// The menu's red dot for any claimable quest; a tab's own only for its type.
TEST_F(QuestBoardTest, RedDotsFollowTheClaimableQuests) {
    const std::string menuDot = "MenuScreen/Canvas/Quest/Notice";
    auto* board = driver.FindComponent<BoardQuest>(BoardPath("BoardQuest"));
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->NoticeActivate());
    EXPECT_FALSE(Shown(menuDot));
    QuestValue::SetCountStageWin(10);
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
    driver.Step();
    EXPECT_TRUE(board->NoticeActivate());
    EXPECT_TRUE(Shown(menuDot));
    Open();
    EXPECT_TRUE(Page("DailyQuest")->NoticeActivate());
    EXPECT_TRUE(Page("BattleQuest")->NoticeActivate()) << "the ten-win battle quest";
    EXPECT_FALSE(Page("PetsQuest")->NoticeActivate());
    EXPECT_EQ(Page("DailyQuest")->GetItemsActive().size(), 1u);
    Row("DailyQuest", kWinStageDaily)->Claim();
    driver.Step();
    EXPECT_FALSE(Page("DailyQuest")->NoticeActivate());
    EXPECT_TRUE(Shown(menuDot)) << "the battle quest is still claimable";
}

// Past midnight a daily quest resets when its row is next set up: the
// board's next opening shows it at 0 again, claimable anew later.
TEST_F(QuestBoardTest, PastMidnightADailyQuestStartsAgain) {
    QuestValue::SetCountStageWin(3);
    Open();
    QuestItem* row = Row("DailyQuest", kWinStageDaily);
    ASSERT_NE(row, nullptr);
    row->Claim();
    EXPECT_EQ(GameDatas::Gem(), 30);
    Board_UIs::Instance()->CloseBoard("BoardQuest");
    clock.AdvanceSeconds(12 * 3600.0);
    Open();
    EXPECT_EQ(row->progressText.Get()->text, "0/3");
    EXPECT_EQ(QuestValue::countStageWin(), 0);
    EXPECT_FALSE(row->questData->claimed());
    EXPECT_TRUE(ButtonShown(row->buttonClaimFade));
}

} // namespace
} // namespace lw
