/*
 * Plays the daily gift calendar and the first reward box through the real menu, with a clock the
 * test moves by hand. The fixture opens the menu with empty gem and crystal balances, so a balance
 * read later is the amount granted. A test writes saved values through GameDatas, opens the board
 * that reads them, claims by a tap or a direct call, and then compares the saved state with what
 * the board shows. Saved values must be in place before the board opens.
 */
#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "meta/BoardDailyGift.h"
#include "meta/BoardFirstReward.h"
#include "meta/DailyGiftItem.h"

namespace lw {
namespace {

// The menu of a stage-5 player (the start sequence opens neither board by
// itself) at 12:15 local time (UTC+2) on 2026-03-03.
class DailyGiftTest : public MenuTest {
protected:
    DailyGiftTest() {
        OpenMenu();
        GameDatas::SetGem(0);
        GameDatas::SetCrystal(0);
    }
    BoardDailyGift* Calendar() const { return driver.FindComponent<BoardDailyGift>(BoardPath("BoardDailyGift")); }
    // Days count from 1 while the items vector counts from 0; a missing board or a day outside the
    // list gives null.
    DailyGiftItem* Day(int day) const {
        BoardDailyGift* board = Calendar();
        return board && day >= 1 && size_t(day) <= board->items.size() ? board->items[size_t(day - 1)].Get() : nullptr;
    }
    // Sets the local clock to `hour`:`minute` of 2026-03-03 (UTC+2).
    void LocalTime(int day, int hour, int minute) {
        // The parts are built as UTC and moved back two hours, so day 3 at 23:59 local is stored
        // as 21:59 UTC.
        clock.now = DateTime::FromDate(2026, 3, day, hour, minute, 0, DateTimeKind::Utc)->AddHours(-2).UnixMillis();
    }
    // Looks at the whole parent chain, so an active button under a hidden parent counts as not
    // shown.
    static bool ButtonShown(const ObjectHandle& h) { return h.Get() && h.Get()->activeInHierarchy(); }
};

TEST_F(DailyGiftTest, AFreshPlayerClaimsDayOneAtOnceAndTheNextDayAtMidnight) {
    ASSERT_NE(Calendar(), nullptr);
    EXPECT_EQ(Calendar()->items.size(), 30u);
    EXPECT_TRUE(Calendar()->HasReward());
    EXPECT_TRUE(Shown("MenuScreen/Canvas/DailyGift/Dot")) << "the menu button's red dot";
    LocalTime(3, 23, 59);
    OpenBoard("BoardDailyGift");
    DailyGiftItem* first = Day(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ButtonShown(first->buttonClaim));
    EventLog::ClearCaptured();
    ASSERT_TRUE(driver.TapObject(first->buttonClaim.Get()));
    driver.Step();
    // Calls the claim directly, past the button, so the item itself has to refuse the repeat.
    first->Claim();
    EXPECT_EQ(GameDatas::Gem(), 20) << "one grant for a double tap";
    EXPECT_EQ(Count("gift_used"), 1u);
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
    EXPECT_EQ(GameDatas::timeClaimDailyGift(), *DateTime::FromDate(2026, 3, 4, 0, 0, 0, DateTimeKind::Local));
    EXPECT_TRUE(ButtonShown(first->claimedObj));
    EXPECT_FALSE(Calendar()->HasReward());
    EXPECT_FALSE(driver.Find("MenuScreen/Canvas/DailyGift/Dot")->activeSelf());
    DailyGiftItem* second = Day(2);
    EXPECT_FALSE(ButtonShown(second->buttonClaim));
    EXPECT_EQ(second->timeText.Get()->text, "00:01:00");

    // The open board's countdown reaches midnight: day 2 becomes claimable
    // without reopening the board.
    clock.AdvanceSeconds(61);
    driver.AdvanceSeconds(61.5);
    driver.Step(2);
    EXPECT_TRUE(ButtonShown(second->buttonClaim));
    EXPECT_TRUE(Calendar()->HasReward());
}

TEST_F(DailyGiftTest, DayThirtyIsFollowedByDayOneAndADamagedDayReadsAsTheNearestEnd) {
    struct Case {
        int stored;
        int claimedDay;
        int next;
    };
    // Stored 45 acts as day 30 and leads to 1; stored 0 or -3 acts as day 1 and leads to 2.
    for (const Case& c : {Case{30, 30, 1}, Case{45, 30, 1}, Case{0, 1, 2}, Case{-3, 1, 2}}) {
        SCOPED_TRACE(c.stored);
        GameDatas::SetDayClaimDailyGift(c.stored);
        // Without this reset the preceding case's claim would keep the next gift waiting for
        // midnight.
        GameDatas::SetTimeClaimDailyGift(DateTime());
        OpenBoard("BoardDailyGift");
        EXPECT_TRUE(Calendar()->HasReward());
        Day(c.claimedDay)->Claim();
        EXPECT_EQ(GameDatas::dayClaimDailyGift(), c.next);
        EXPECT_FALSE(Calendar()->HasReward());
        Board_UIs::Instance()->CloseBoard("BoardDailyGift");
    }
}

// The box gives the set of the reminder count, once, and only then clears
// the waiting flag.
TEST_F(DailyGiftTest, TheFirstRewardBoxGivesItsSetOnceWhenItIsOpened) {
    struct Case {
        int count;
        int gems;
    };
    // Counts 0 and 1 share the first set, and 9 shows that counts above 3 stay at the third.
    for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{2, 200}, Case{3, 300}, Case{9, 300}}) {
        SCOPED_TRACE(c.count);
        GameDatas::SetGem(0);
        GameDatas::SetCountNoticeFirstReward(c.count);
        GameDatas::SetHasFirstReward(true);
        GameObject* board = OpenBoard("BoardFirstReward");
        auto* box = board->GetComponent<BoardFirstReward>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(GameDatas::hasFirstReward()) << "nothing is given before the box opens";
        ASSERT_TRUE(driver.Tap(BoardPath("BoardFirstReward") + "/Panel/Unbox"));
        driver.AdvanceSeconds(1.0);
        EXPECT_EQ(GameDatas::Gem(), c.gems);
        EXPECT_FALSE(GameDatas::hasFirstReward());
        EXPECT_TRUE(box->claimedReward);
        box->GetReward();
        EXPECT_EQ(GameDatas::Gem(), c.gems) << "a second end grants nothing";
        // One second after the tap the reward is already granted, but Continue still waits; it
        // appears within the next 2.1 seconds.
        EXPECT_FALSE(Shown(BoardPath("BoardFirstReward") + "/Panel/Continue"));
        driver.AdvanceSeconds(2.1);
        EXPECT_TRUE(Shown(BoardPath("BoardFirstReward") + "/Panel/Continue"));
        Board_UIs::Instance()->CloseBoard("BoardFirstReward");
        // Reopened with no reward waiting, the box gives nothing.
        OpenBoard("BoardFirstReward");
        box->GetReward();
        EXPECT_EQ(GameDatas::Gem(), c.gems);
        Board_UIs::Instance()->CloseBoard("BoardFirstReward");
    }
}

} // namespace
} // namespace lw
