/*
 * Checks the life of a quest: storing its reset date, resetting past local midnight, reporting
 * progress and claim states, and being read from JSON. Reset dates and claim flags are saved under
 * keys built from the quest's tab and name, while progress comes from QuestValue counters shared
 * by quests of one kind. CheckQuest compares the stored date with the clock, so tests call it once
 * to store a date, move the clock, then call it again. Claim states follow from the counter, the
 * target and the two flags.
 */
#include "data/QuestData.h"
#include "DataTestSupport.h"
#include "data/GameDatas.h"
#include "data/JsonParse.h"
#include "data/QuestValue.h"
#include "data/SavePrefs.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// The fixture's clock reads 19:00 local time (UTC+7) on 2024-03-10.
class QuestDataTest : public DataTest {
protected:
    // The name matters beyond display: two quests made with the same name and tab read and write
    // the same saved flags and date.
    template <class Q> std::unique_ptr<Q> Quest(const char* name, int max, int duration) {
        auto q = std::make_unique<Q>();
        q->name = name;
        q->questType = QuestType::daily;
        q->max = max;
        q->duration = duration;
        return q;
    }
    // Dates are in March 2024, the month of the fixture's clock. The optional is dereferenced
    // unchecked, so the day must be 1 to 31.
    static DateTime LocalDate(int day, int hour = 0, int minute = 0) {
        return *DateTime::FromDate(2024, 3, day, hour, minute, 0, DateTimeKind::Local);
    }
    // The clock counts UTC milliseconds, so local time is converted first: 00:01 on the 11th is
    // 17:01 UTC on the 10th.
    void AdvanceLocalTo(DateTime local) { clock.now = local.ToUniversalTime().UnixMillis(); }
};

TEST_F(QuestDataTest, AFreshInstallStoresTodaysMidnightPlusTheDurationAndANeverResettingQuestNothing) {
    auto daily = Quest<QuestWinStageData>("Daily", 3, 1);
    auto weekly = Quest<QuestWinStageData>("Weekly", 3, 7);
    auto forever = Quest<QuestWinStageData>("Forever", 3, -1);
    for (const QuestData* q : {daily.get(), weekly.get(), forever.get()})
        q->CheckQuest();
    // The duration counts days from the midnight that began today, the 10th, not from 19:00: 10 +
    // 1 = 11 and 10 + 7 = 17.
    EXPECT_EQ(daily->dateTimeTarget(), LocalDate(11));
    EXPECT_EQ(weekly->dateTimeTarget(), LocalDate(17));
    EXPECT_EQ(SavePrefs::GetString("DateTimeTargetdailyDaily", ""), JsonParse::ToJson(LocalDate(11)));
    EXPECT_EQ(SavePrefs::GetString("DateTimeTargetdailyForever", ""), "");
}

// Past local midnight a daily quest resets: its flags and its kind's counter
// go to 0, for every quest of that kind; one that never resets keeps its
// flags even with a stored date long past.
TEST_F(QuestDataTest, PastMidnightADailyQuestResetsItsFlagsAndTheSharedCounter) {
    auto daily = Quest<QuestWinStageData>("Daily", 3, 1);
    auto other = Quest<QuestWinStageData>("Other", 10, -1);
    auto forever = Quest<QuestUseItemData>("Forever", 1, -1);
    // This first check stores the 11th as the reset date; the later checks are measured against
    // it.
    daily->CheckQuest();
    // A date already past shows that a duration of -1 alone prevents the reset.
    forever->SetDateTimeTarget(LocalDate(1));
    for (const QuestData* q : std::initializer_list<const QuestData*>{daily.get(), forever.get()}) {
        q->SetClaimed(true);
        q->SetClaimedByAds(true);
    }
    QuestValue::SetCountStageWin(7);
    QuestValue::SetCountUseItem(4);

    AdvanceLocalTo(LocalDate(10, 23, 59));
    daily->CheckQuest();
    EXPECT_TRUE(daily->claimed()) << "not yet midnight";
    EXPECT_EQ(other->current(), 7);

    // One minute past the stored date. The next date is counted from the new day's midnight,
    // giving the 12th.
    AdvanceLocalTo(LocalDate(11, 0, 1));
    daily->CheckQuest();
    forever->CheckQuest();
    EXPECT_FALSE(daily->claimed());
    EXPECT_FALSE(daily->claimedByAds());
    EXPECT_TRUE(daily->activate());
    EXPECT_EQ(daily->dateTimeTarget(), LocalDate(12));
    // This quest never resets and was never checked itself; its count fell because the daily quest
    // cleared the counter both read.
    EXPECT_EQ(other->current(), 0) << "the quests of one counter share it";
    EXPECT_TRUE(forever->claimed());
    EXPECT_TRUE(forever->claimedByAds());
    EXPECT_EQ(QuestValue::countUseItem(), 4);
}

TEST_F(QuestDataTest, ProgressAndClaimStatesFollowTheCountAndTheFlags) {
    struct Case {
        int count;
        int max;
        bool claimed, claimedByAds;
        float progress;
        bool canClaim, canClaimByAds, activate;
    };
    // Progress is count / max capped at 1: 3/5 gives 0.6 and 7/5 gives 1. A full count opens the
    // plain claim, that claim opens the one by ads, and the quest stays active until both are
    // taken. A target of 0 counts as full.
    const Case cases[] = {
        {0, 5, false, false, 0.0f, false, false, true}, {3, 5, false, false, 0.6f, false, false, true},
        {7, 5, false, false, 1.0f, true, false, true},  {7, 5, true, false, 1.0f, false, true, true},
        {7, 5, true, true, 1.0f, false, false, false},  {0, 0, false, false, 1.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.max));
        auto q = Quest<QuestEarnGemData>("Gems", c.max, 1);
        QuestValue::SetCountEarnGemQuest(c.count);
        // Both flags are written even when false, since the cases share the name "Gems" and would
        // otherwise inherit the previous case's flags.
        q->SetClaimed(c.claimed);
        q->SetClaimedByAds(c.claimedByAds);
        std::vector<std::string> errors;
        LogRecorder log(errors);
        log.Listen(LogLevel::Error);
        EXPECT_FLOAT_EQ(q->progress(), c.progress);
        EXPECT_EQ(errors.empty(), c.max > 0) << "a target of 0 is logged";
        EXPECT_EQ(q->canClaim(), c.canClaim);
        EXPECT_EQ(q->canClaimByAds(), c.canClaimByAds);
        EXPECT_EQ(q->activate(), c.activate);
    }
    // The flags' keys name the tab and the quest.
    Quest<QuestEarnGemData>("Gems", 5, 1)->SetClaimed(true);
    EXPECT_EQ(SavePrefs::GetInt("ClaimedQuestdailyGems", -1), 1);
    // Reads 0 and not the default -1 because the table's last case stored false under this key.
    EXPECT_EQ(SavePrefs::GetInt("ClaimedByAdsQuestdailyGems", -1), 0);
}

TEST_F(QuestDataTest, ReadingRefusesWhatWouldBreakAQuest) {
    struct Case {
        const char* json;
        bool reads;
    };
    // The second case leaves out duration and still reads, so the later cases without one are
    // refused for another reason: an unknown kind, a target of 0, an unknown tab or a target given
    // as text. An explicit duration of 0 is refused too.
    const Case cases[] = {
        {R"({"kind": "QuestWinStageData", "name": "W", "questType": "battle", "max": 3, "duration": -1})", true},
        {R"({"kind": "Quest3StarStageData", "name": "S", "questType": "battle", "max": 3, "stage": 2,
             "gameLevel": "hard"})",
         true},
        {R"({"kind": "QuestFlyData", "name": "F", "questType": "daily", "max": 3})", false},
        {R"({"kind": "QuestWinStageData", "name": "W", "questType": "daily", "max": 0})", false},
        {R"({"kind": "QuestWinStageData", "name": "W", "questType": "daily", "max": 1, "duration": 0})", false},
        {R"({"kind": "QuestWinStageData", "name": "W", "questType": "weekly", "max": 1})", false},
        {R"({"kind": "QuestWinStageData", "name": "W", "questType": "daily", "max": "3"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<ContentFault> faults;
        Json json = Json::parse(c.json);
        ContentReader r(json, "quests.json", faults);
        std::unique_ptr<QuestData> q = QuestData::Read(r, [](std::string_view) { return nullptr; });
        // A refusal may show as a null quest or as a recorded fault; a good read needs a quest and
        // no faults.
        EXPECT_EQ(q != nullptr && faults.empty(), c.reads);
    }
}

} // namespace
} // namespace lw::test
