#include "MetaTestSupport.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "meta/BoardPromotion.h"
#include "meta/BoardRewardPremium.h"
#include "meta/BoardSale.h"
#include "meta/PremiumItem.h"
#include "meta/PremiumProgress.h"
#include "platform/anim/SkeletonGraphic.h"
#include "shell/Extensions.h"

#include <chrono>

namespace lw {
namespace {

constexpr const char* kPlans = "MenuScreen/Canvas/Boards/BoardPremium/Panel/Plans/";

// The menu of a stage-5 player at 10:00 local time (UTC+2) on 2026-03-03,
// with the game's products and a purchase store the test scripts.
class PremiumTest : public MenuTest {
protected:
    PremiumTest() {
        LocalTime(10, 0);
        OpenMenu();
        InstallMetaServices(true);
        GameDatas::SetGem(0);
        GameDatas::SetCrystal(0);
    }
    ~PremiumTest() override { UninstallMetaServices(); }
    void LocalTime(int hour, int minute) {
        clock.now = DateTime::FromDate(2026, 3, 3, hour, minute, 0, DateTimeKind::Utc)->AddHours(-2).UnixMillis();
    }
    void Script(ScriptedPurchaseStore::Entry answer) {
        auto store = std::make_unique<ScriptedPurchaseStore>();
        store->SetScript({answer});
        SetPurchaseStore(std::move(store));
    }
    void TakePlan(int index) {
        auto tapped = driver.Tap(std::string(kPlans) + "Plan" + std::to_string(index) + "/Take");
        ASSERT_TRUE(tapped) << tapped.message;
        driver.Step(2);
    }
    PremiumItem* Plan(int index) const {
        return driver.FindComponent<PremiumItem>(std::string(kPlans) + "Plan" + std::to_string(index));
    }
};

// Only a successful purchase starts the plan; the daily reward is due at
// once and its board opens; collected at 10:05 the next is due at midnight.
TEST_F(PremiumTest, AThirtyDayPlanMakesTheDailyRewardDueAtOnceAndItIsCollectedOnce) {
    OpenBoard("BoardPremium");
    for (auto answer : {ScriptedPurchaseStore::Entry::failed, ScriptedPurchaseStore::Entry::cancelled}) {
        Script(answer);
        TakePlan(2);
        EXPECT_EQ(GameDatas::premiumIndex(), 0);
        EXPECT_FALSE(GameDatas::HasPremium());
        EXPECT_FALSE(IsOpen("BoardRewardPremium"));
    }
    Script(ScriptedPurchaseStore::Entry::succeeded);
    TakePlan(2);
    EXPECT_EQ(GameDatas::premiumIndex(), 2);
    EXPECT_EQ(GameDatas::timePremium().ToUniversalTime().ticks() - DateTime::UtcNow().ticks(),
              30 * DateTime::TicksPerDay);
    EXPECT_TRUE(GameDatas::HasClaimPremium());
    EXPECT_TRUE(IsOpen("BoardRewardPremium"));
    // The plans, under the reward board, show the one taken.
    EXPECT_TRUE(driver.Find(std::string(kPlans) + "Plan2/Selected")->activeSelf());
    EXPECT_TRUE(driver.Find(std::string(kPlans) + "Plan2/Progress")->activeSelf());
    EXPECT_FALSE(driver.Find(std::string(kPlans) + "Plan1/Selected")->activeSelf());

    LocalTime(10, 5);
    auto* reward = driver.FindComponent<BoardRewardPremium>(BoardPath("BoardRewardPremium"));
    ASSERT_NE(reward, nullptr);
    EventLog::ClearCaptured();
    reward->Claim();
    reward->Claim();
    EXPECT_EQ(GameDatas::Gem(), 100) << "one grant for two claims";
    EXPECT_EQ(Count("gift_used"), 3u);
    EXPECT_EQ(GameDatas::timeRewardPremium(), *DateTime::FromDate(2026, 3, 4, 0, 0, 0, DateTimeKind::Local));
    EXPECT_FALSE(GameDatas::HasClaimPremium());
    EXPECT_FALSE(IsOpen("BoardRewardPremium"));
}

TEST_F(PremiumTest, TheForeverPlanReadsForeverAndItsBarStandsFull) {
    Script(ScriptedPurchaseStore::Entry::succeeded);
    OpenBoard("BoardPremium");
    TakePlan(3);
    Board_UIs::Instance()->CloseBoard("BoardRewardPremium");
    driver.Step();
    EXPECT_EQ(Plan(3)->durationText.Get()->text, LanguageManager::GetText("forever"));
    EXPECT_FALSE(Shown(std::string(kPlans) + "Plan3/Progress"));
    // A bar shown elsewhere reads "forever", full.
    GameObject* bar = driver.Find(std::string(kPlans) + "Plan2/Progress");
    bar->SetActive(true);
    driver.Step();
    auto* progress = bar->GetComponent<PremiumProgress>();
    EXPECT_EQ(progress->timeResetText.Get()->text, LanguageManager::GetText("forever"));
    EXPECT_FLOAT_EQ(progress->slider.Get()->value(), 1.0f);
}

// Two days left of thirty: the bar stands at 2/30. When the period runs out
// the plan goes to 0 once, and nothing restarts it.
TEST_F(PremiumTest, ThePeriodCountsDownAndItsEndClearsThePlanOnce) {
    const DateTime now = DateTime::Now();
    GameDatas::SetTimeStartPremium(now.AddDays(-28));
    GameDatas::SetTimePremium(now.AddDays(2));
    GameDatas::SetTimeRewardPremium(now.Date().AddDays(1));
    GameDatas::SetPremiumIndex(2);
    OpenBoard("BoardPremium");
    auto* progress = driver.FindComponent<PremiumProgress>(std::string(kPlans) + "Plan2/Progress");
    ASSERT_NE(progress, nullptr);
    EXPECT_NEAR(progress->slider.Get()->value(), 2.0f / 30.0f, 1e-4f);
    EXPECT_EQ(progress->timeResetText.Get()->text, Extensions::GetDisplay(std::chrono::hours(48)));

    int changes = 0;
    EventDispatcher::AddEvent(EventID::PremiumChanged, [&changes](const std::any&) { ++changes; });
    GameDatas::SetTimePremium(now.AddSeconds(3));
    EventDispatcher::PostEvent(EventID::PremiumChanged);
    changes = 0;
    driver.AdvanceSeconds(5);
    driver.Step(30);
    EXPECT_EQ(GameDatas::premiumIndex(), 0);
    EXPECT_EQ(changes, 1) << "the expiry is told once";
    EXPECT_FALSE(Shown(std::string(kPlans) + "Plan2/Progress"));
    // A bar shown again after the end clears nothing more.
    driver.Find(std::string(kPlans) + "Plan2/Progress")->SetActive(true);
    driver.Step(5);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(GameDatas::HasClaimPremium());
}

// The premium board is a timed offer: its first showing starts a run with
// its countdown, it may pop by itself, and it has its tab in the promotion.
TEST_F(PremiumTest, ThePremiumBoardRunsAndPopsAsATimedOffer) {
    GameObject* board = driver.Find("MenuScreen/Canvas/Boards/BoardPremium");
    ASSERT_NE(board, nullptr);
    BoardSale* sale = board->GetComponent<BoardSale>();
    ASSERT_NE(sale, nullptr) << "not a timed offer";
    Board_UIs::Instance()->CloseBoard("BoardPremium");
    driver.Step();
    EXPECT_TRUE(sale->CanPop());
    sale->Pop();
    driver.Step();
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening(std::string_view("BoardPremium")));
    EXPECT_EQ(GameDatas::boardSalePopEnd(), "BoardPremium");
    EXPECT_FALSE(sale->timeTarget().IsDefault()) << "its run has started";
    EXPECT_FALSE(sale->timeText.Get()->text.empty()) << "its countdown shows";

    OpenBoard("BoardPromotion");
    BoardPromotion* promotion = driver.FindComponent<BoardPromotion>("MenuScreen/Canvas/Boards/BoardPromotion");
    ASSERT_NE(promotion, nullptr);
    bool listed = false;
    for (const Handle<BoardSale>& offer : promotion->boardSales)
        listed = listed || (offer.Get() && offer->boardName() == "BoardPremium");
    EXPECT_TRUE(listed);
    EXPECT_EQ(promotion->boardSales.size(), promotion->imageUIs.size()) << "a tab per offer";
}

// The medal plays its appear animation each time the board is shown, then
// its idle animation looping.
TEST_F(PremiumTest, TheMedalAppearsAtEachOpeningThenIdles) {
    auto current = [&]() -> std::string {
        auto* graphic = driver.FindComponent<SkeletonGraphic>(BoardPath("BoardPremium") + "/Panel/Medal");
        TrackEntry* entry = graphic ? graphic->state().GetCurrent(0) : nullptr;
        return entry ? std::string(entry->animationName()) : "";
    };
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        Board_UIs::Instance()->CloseBoard("BoardPremium");
        driver.Step();
        OpenBoard("BoardPremium");
        ASSERT_TRUE(IsOpen("BoardPremium"));
        EXPECT_EQ(current(), "appear");
        driver.AdvanceSeconds(0.6);
        EXPECT_EQ(current(), "idle");
        driver.AdvanceSeconds(3);
        EXPECT_EQ(current(), "idle") << "the idle loops";
    }
}

} // namespace
} // namespace lw
