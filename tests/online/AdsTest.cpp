/*
 * Runs rewarded, interstitial and app-open ads through WatchAds and MediationAds over two
 * substitute networks, one that plays out scripted outcomes and one whose notices the test sends
 * itself. A test hands a network to the manager, steps the driver so that notices and timers are
 * handled, and then looks at callback counters, the ads pause, the time scales and the captured
 * events. Load scripts have to be set before the manager starts, because its first load already
 * uses them up.
 */
#include "ServicesTestSupport.h"

#include "data/GameDatas.h"
#include "online/WatchAds.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/services/Analytics.h"

namespace lw::test {
namespace {

// A network whose notices the test sends by hand.
class ManualAdNetwork final : public IAdNetwork {
public:
    // Filled by SetListener once the manager has taken the network, so a test may call its notices
    // only after Start. Each notice names the ad kind and the show id it belongs to.
    AdNetworkListener listener;
    // Ids in the order the manager asked for shows. Show records the id and sends nothing back, so
    // a show stays open until the test reports its end.
    std::vector<uint64_t> shows;
    // Answers IsReady for all ad kinds alike; setting it to false stands for having no video to
    // show.
    bool ready = true;

    // The flag is set before the callback runs, so a callback that asks IsInitialized gets true.
    // The callback is tested first because calling an empty std::function throws.
    void Initialize(const AdUnitIds&, std::function<void()> initialised) override {
        m_initialized = true;
        if (initialised)
            initialised();
    }
    bool IsInitialized() const override { return m_initialized; }
    void SetListener(AdNetworkListener l) override { listener = std::move(l); }
    bool IsReady(AdKind) const override { return ready; }
    void Load(AdKind) override {}
    void Show(AdKind, uint64_t showId) override { shows.push_back(showId); }

private:
    bool m_initialized = false;
};

class AdsTest : public ServicesTest {
protected:
    // The fixture keeps its own reference so that a test can change scripts and read load counts
    // after the manager has been given the network.
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();

    // The network and unit ids are put in place before the instance is created. The second id is
    // the rewarded one: the impression test finds it again as the unit name of a rewarded video.
    void Start(std::shared_ptr<IAdNetwork> net) {
        MediationAds::SetNetwork(std::move(net),
                                 AdUnitIds{"", "0123456789abcdef", "fedcba9876543210", "00112233aabbccdd"});
        MediationAds::CreateInstance();
        ASSERT_NE(MediationAds::Instance(), nullptr);
    }
    // Returns with a rewarded video loaded, so a test can call WatchRewardedVideo straight away.
    void StartScripted() {
        Start(network);
        ASSERT_TRUE(driver.RunUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 10));
    }
    // Dereferences the instance unchecked, so it needs a started manager that has not been
    // destroyed.
    MediationAds& ads() { return *MediationAds::Instance(); }
    size_t Reloads(std::string_view kind, bool scheduled) const {
        size_t n = 0;
        // The fallback for a missing "scheduled" member is the opposite of the wanted value. An
        // event without that member therefore counts in neither tally: asked for true, it reads as
        // false and adds 0.
        for (const auto& e : EventLog::OfType("ads_reload"))
            n += e.value("kind", "") == kind && e.value("scheduled", !scheduled) == scheduled;
        return n;
    }
};

TEST_F(AdsTest, EveryShowOutcomePaysAtMostOnceAndAlwaysEndsTheAdsPause) {
    StartScripted();
    struct Case {
        AdShowOutcome outcome;
        int paid;
    };
    // One manager and network serve all five rounds, so state left behind by one outcome would
    // upset the next. In the last outcome the reward comes after the close and must still be paid.
    for (const Case& c :
         {Case{AdShowOutcome::completed, 1}, Case{AdShowOutcome::closedEarly, 0}, Case{AdShowOutcome::displayFailed, 0},
          Case{AdShowOutcome::displayFailedThenHidden, 0}, Case{AdShowOutcome::hiddenThenRewarded, 1}}) {
        SCOPED_TRACE(int(c.outcome));
        // Without a loaded video the call below would run the not-loaded callback and open no
        // pause, so each round waits for one first.
        ads().LoadRewardedAd();
        ASSERT_TRUE(driver.RunUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 10));
        network->SetShowScript(AdKind::rewarded, {c.outcome});
        int paid = 0, notLoaded = 0;
        WatchAds::WatchRewardedVideo([&] { ++paid; }, [&] { ++notLoaded; });
        // Checked before any step: the pause and the zero time scale must be in force as soon as
        // WatchRewardedVideo returns.
        EXPECT_TRUE(WatchAds::InAdsPause());
        EXPECT_EQ(TimeGame::TimeScaleAds(), 0);
        driver.Step(10);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(notLoaded, 0);
        EXPECT_FALSE(WatchAds::InAdsPause());
        EXPECT_EQ(TimeGame::TimeScaleAds(), 1);
        EXPECT_EQ(Time::timeScale(), 1) << "game time runs again";
    }
}

TEST_F(AdsTest, ARewardReportedBeforeTheCloseIsPaidWhileStillPausedThenTheCloseLiftsThePause) {
    StartScripted();
    int paid = 0;
    // One entry is added per payment, so comparing with {true} proves both a single payment and
    // that the pause still held at that moment.
    std::vector<bool> pausedWhenPaid;
    WatchAds::WatchRewardedVideo([&] {
        ++paid;
        pausedWhenPaid.push_back(WatchAds::InAdsPause());
    });
    std::vector<int> changes;
    // Each event stores the payment count at that instant, so a first entry of 1 means the reward
    // ran before the event. Subscribing after the show has begun keeps out anything dispatched
    // while it was being opened.
    EventDispatcher::AddEvent(EventID::AdsChanged, [&](const std::any&) { changes.push_back(paid); });
    driver.Step(10);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(pausedWhenPaid, (std::vector<bool>{true}));
    EXPECT_FALSE(WatchAds::InAdsPause());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), 1) << "AdsChanged follows the reward";
}

// A network that never reports the end of a show, or a manager that goes
// away during one: the show still ends, without a reward, and the ads pause
// (game time, audio, the busy overlay) ends with it.
TEST_F(AdsTest, AShowThatNeverEndsIsEndedWithoutARewardAndLiftsThePause) {
    // Each round starts a fresh network and manager, and the end of the loop removes them again.
    for (bool destroyManager : {false, true}) {
        SCOPED_TRACE(destroyManager ? "manager destroyed" : "time-out");
        auto manual = std::make_shared<ManualAdNetwork>();
        Start(manual);
        driver.Step(2);
        int paid = 0;
        WatchAds::WatchRewardedVideo([&] { ++paid; });
        ASSERT_TRUE(WatchAds::InAdsPause());
        ASSERT_EQ(manual->shows.size(), 1u);
        if (destroyManager) {
            Destroy(MediationAds::Instance()->gameObject());
            driver.Step(2);
        } else {
            // The two advances add up to half a second beyond the limit: the pause must hold one
            // second before it and be gone afterwards.
            driver.AdvanceRealSeconds(MediationAds::kRewardedShowTimeout - 1);
            EXPECT_TRUE(WatchAds::InAdsPause()) << "a long video is not cut short";
            driver.AdvanceRealSeconds(1.5);
            EXPECT_EQ(EventLog::OfType("ads_rewarded_timeout").size(), 1u);
        }
        EXPECT_FALSE(WatchAds::InAdsPause());
        EXPECT_EQ(TimeGame::TimeScaleAds(), 1);
        EXPECT_EQ(paid, 0);
        // In the round that destroyed the manager there is no instance left here; in the time-out
        // round it must go so that the next Start creates a new one.
        if (MediationAds* m = MediationAds::Instance())
            Destroy(m->gameObject());
        driver.Step(2);
        EventLog::ClearCaptured();
    }
}

TEST_F(AdsTest, LateNoticesOfAnEarlierShowNeverReachALaterShow) {
    auto manual = std::make_shared<ManualAdNetwork>();
    Start(manual);
    driver.Step();
    int paidA = 0, paidB = 0;
    WatchAds::WatchRewardedVideo([&] { ++paidA; });
    ASSERT_EQ(manual->shows.size(), 1u);
    uint64_t a = manual->shows[0];
    // Closes the first show without a reward, which lifts the pause but leaves that show's reward
    // still payable.
    manual->listener.hidden(AdKind::rewarded, a);
    driver.Step();
    EXPECT_FALSE(WatchAds::InAdsPause());

    WatchAds::WatchRewardedVideo([&] { ++paidB; });
    ASSERT_EQ(manual->shows.size(), 2u);
    uint64_t b = manual->shows[1];
    EXPECT_NE(a, b);
    // Both notices carry the first show's id while the second is open, so only the id can tell
    // them apart.
    manual->listener.rewarded(AdKind::rewarded, a);
    manual->listener.hidden(AdKind::rewarded, a);
    driver.Step();
    EXPECT_EQ(paidA, 1) << "the earlier caller gets its own late reward";
    EXPECT_EQ(paidB, 0);
    EXPECT_TRUE(WatchAds::InAdsPause()) << "the earlier show's close does not end the later show's pause";

    // A display failure ends the pause; the close and reward reported after it change nothing.
    manual->listener.displayFailed(AdKind::rewarded, b);
    driver.Step();
    EXPECT_FALSE(WatchAds::InAdsPause());
    manual->listener.hidden(AdKind::rewarded, b);
    manual->listener.rewarded(AdKind::rewarded, b);
    // The first show has already paid, so a repeated reward for it must leave its count at 1.
    manual->listener.rewarded(AdKind::rewarded, a);
    driver.Step();
    EXPECT_EQ(paidA, 1);
    EXPECT_EQ(paidB, 0);
    EXPECT_EQ(driver.Events("ads_pause").size(), 4u) << "two pauses, each ended once";
}

TEST_F(AdsTest, NoVideoTellsTheCallerOfflineShowsTheNoticeAndEntitlementsPayAtOnce) {
    auto manual = std::make_shared<ManualAdNetwork>();
    Start(manual);
    driver.Step();
    int paid = 0, notLoaded = 0;
    // The counters run on through the whole test, so each later expectation also shows that the
    // other callback was not run.
    auto watch = [&] { WatchAds::WatchRewardedVideo([&] { ++paid; }, [&] { ++notLoaded; }); };

    manual->ready = false;
    watch();
    EXPECT_EQ(notLoaded, 1);
    EXPECT_FALSE(WatchAds::InAdsPause());

    manual->ready = true;
    // A video is ready now, so being offline is the only thing that prevents the show; the
    // not-loaded count must stay at 1.
    Reachability::SetSource([] { return false; });
    watch();
    EXPECT_EQ(notLoaded, 1);
    EXPECT_FALSE(WatchAds::InAdsPause());
    EXPECT_TRUE(manual->shows.empty());
    ASSERT_FALSE(driver.Events("watch_ads").empty());
    EXPECT_EQ(driver.Events("watch_ads").back().value("outcome", ""), "offline");

    // Still offline and now with no video either, so a payment can come only from the entitlement.
    manual->ready = false;
    GameDatas::SetRemoveAdsForever(true);
    watch();
    EXPECT_EQ(paid, 1) << "ads removed for good: paid at once, offline and with nothing loaded";
    // Cleared before premium is granted, so that the second payment proves premium alone is
    // enough.
    GameDatas::SetRemoveAdsForever(false);
    GameDatas::SetTimePremium(DateTime::UtcNow().AddDays(1));
    watch();
    EXPECT_EQ(paid, 2) << "premium: paid at once";
    EXPECT_TRUE(manual->shows.empty());
    EXPECT_EQ(notLoaded, 1);
}

TEST_F(AdsTest, RewardedLoadFailuresRetryThreeTimesInARunAndNoMore) {
    network->SetLoadScript(AdKind::rewarded,
                           {AdLoadOutcome::fail, AdLoadOutcome::fail, AdLoadOutcome::fail, AdLoadOutcome::fail});
    Start(network);
    driver.AdvanceSeconds(60);
    // The first load plus three retries makes four. Each of the first three failures logs a
    // scheduled reload; the fourth logs one marked as not scheduled, and the run's counter goes
    // back to 0.
    EXPECT_EQ(network->loads(AdKind::rewarded), 4);
    EXPECT_EQ(Reloads("rewarded", true), 3u);
    EXPECT_EQ(Reloads("rewarded", false), 1u);
    EXPECT_FALSE(WatchAds::IsLoadedVideoRewarded());
    EXPECT_EQ(ads().countReloadReward, 0);
}

TEST_F(AdsTest, InterstitialFailuresRetryAgainAfterEachSuccessfulLoad) {
    using L = AdLoadOutcome;
    // Three failures and a success use up the first run, and three more failures follow the close.
    // The eighth load lies beyond the script and comes out ready, so 3 + 3 = 6 retries are
    // scheduled and none is given up.
    network->SetLoadScript(AdKind::interstitial, {L::fail, L::fail, L::fail, L::ready, L::fail, L::fail, L::fail});
    Start(network);
    driver.AdvanceSeconds(45);
    ASSERT_TRUE(WatchAds::IsLoadedVideoInterstitial());
    // The counter still reads 3 after the successful load, yet it must not use up the retries of
    // the next run.
    EXPECT_EQ(ads().countReloadInterstitial, 3);
    ads().ShowInterstitialVideo(); // its close loads again
    driver.AdvanceSeconds(45);
    EXPECT_EQ(Reloads("interstitial", true), 6u);
    EXPECT_EQ(Reloads("interstitial", false), 0u);
    EXPECT_TRUE(WatchAds::IsLoadedVideoInterstitial());
}

TEST_F(AdsTest, ARetryWaitsWhileGameTimeStandsStill) {
    network->SetLoadScript(AdKind::appOpen, {AdLoadOutcome::fail});
    Start(network);
    // Enough steps for the failure to arrive and its retry to be scheduled before time is stopped.
    driver.Step(3);
    ASSERT_EQ(Reloads("appOpen", true), 1u);
    TimeGame::SetTimeScale(0);
    // Thirty real seconds pass with game time at zero; a retry timed by the real clock would raise
    // the load count to 2 here.
    driver.AdvanceRealSeconds(30);
    EXPECT_EQ(network->loads(AdKind::appOpen), 1);
    TimeGame::SetTimeScale(1);
    driver.AdvanceSeconds(10.5);
    EXPECT_EQ(network->loads(AdKind::appOpen), 2);
    driver.Step(2);
    EXPECT_TRUE(ads().IsReadyAppOpenVideo());
}

TEST_F(AdsTest, EveryPaidImpressionIsReportedToAnalyticsAndAttribution) {
    StartScripted();
    WatchAds::WatchRewardedVideo(nullptr);
    driver.Step(6);
    // The cast is unchecked, so it holds only while the installed analytics service is a
    // StandInAnalytics.
    const auto& events = static_cast<StandInAnalytics&>(Analytics()).queued();
    ASSERT_FALSE(events.empty());
    const StandInAnalytics::Event& e = events.back();
    EXPECT_EQ(e.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& [k, v] : e.parameters)
        names.push_back(k);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    // The name comparison above fixes the order, which is what gives indices 2 and 4 their
    // meaning: the unit name and the value. std::get throws if the parameter holds another type.
    EXPECT_EQ(std::get<std::string>(e.parameters[2].second), "0123456789abcdef");
    EXPECT_DOUBLE_EQ(std::get<double>(e.parameters[4].second), LocalAdNetwork::kRevenue[0]);
    bool attributed = false;
    for (const auto& c : driver.Events("service_call"))
        attributed = attributed || c.value("call", "") == "TrackAdRevenue";
    EXPECT_TRUE(attributed);
}

TEST_F(AdsTest, ASecondManagerDestroysItselfAndTheFirstKeepsWorking) {
    StartScripted();
    MediationAds* first = MediationAds::Instance();
    // The copy sits on an object of its own, and the step lets it run before the instance is
    // compared.
    CreateObject("Copy")->AddComponent<MediationAds>();
    driver.Step();
    EXPECT_EQ(MediationAds::Instance(), first);
    EXPECT_TRUE(WatchAds::IsLoadedVideoRewarded());
}

} // namespace
} // namespace lw::test
