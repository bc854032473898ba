/*
 * Checks when an interstitial may be shown, by counting the shows of a scripted ad network while
 * the tests move the clock and the stored times. Set-up waits until an ad is loaded, so a refusal
 * afterwards comes from the condition under test. Each attempt is compared with the counter and
 * the last-shown time in GameDatas, and the two sides must agree: a show is recorded, a refused
 * attempt changes nothing.
 */
#include "ServicesTestSupport.h"

#include "data/GameDatas.h"
#include "online/InterstitialAds.h"
#include "online/WatchAds.h"
#include "platform/ads/ScriptedAdNetwork.h"

namespace lw::test {
namespace {

class InterstitialPacingTest : public ServicesTest {
protected:
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();

    void SetUp() override {
        // The network is set before the instance is created, so that the instance has the scripted
        // one to load from.
        MediationAds::SetNetwork(network, {});
        MediationAds::CreateInstance();
        ASSERT_TRUE(driver.RunUntil([] { return WatchAds::IsLoadedVideoInterstitial(); }, 10));
    }
    int shows() const { return network->shows(AdKind::interstitial); }
    // The first opening as the start-up stores it: the device's local time.
    static void FirstOpenedHoursAgo(double hours) { GameDatas::SetTimeFirstOpen(DateTime::Now().AddHours(-hours)); }
    // Shows (when the gate allows), then lets the interstitial close and load again.
    void ShowAndReload() {
        InterstitialAds::Show();
        driver.Step(6);
    }
};

TEST_F(InterstitialPacingTest, OverAnHourTheSpacingAllowsOneEveryElevenMinutesAndRecordsEach) {
    // Long enough after the first opening that only the spacing between shows decides here.
    FirstOpenedHoursAgo(49);
    std::vector<int> minutesShown;
    for (int minute = 0; minute <= 60; ++minute) {
        int before = shows();
        ShowAndReload();
        // The gate gives no answer of its own, so a show is recognised by the network's counter
        // going up.
        if (shows() > before)
            minutesShown.push_back(minute);
        // One minute per pass. After the show at minute 0, minute 10 is exactly 10 minutes later
        // and still refused, so minute 11 is the next; the sixth and last show falls on minute 55.
        clock.AdvanceSeconds(60);
    }
    EXPECT_EQ(minutesShown, (std::vector<int>{0, 11, 22, 33, 44, 55})) << "strictly more than 10 minutes apart";
    EXPECT_EQ(GameDatas::countWatchInterstitial(), 6);
    EXPECT_EQ(GameDatas::timeWatchInterstitial().ToUniversalTime(), DateTime::FromUnixMillis(kNowMillis + 55 * 60'000));
}

TEST_F(InterstitialPacingTest, TheGateFollowsTheRemoteTimingAndTheEntitlements) {
    struct Case {
        const char* what;
        double firstOpenedHoursAgo;
        double lastShownMinutesAgo; // negative: none recorded
        double timeOut;
        double delay;
        bool removeAds;
        bool premium;
        bool shown;
    };
    // Each pair of limits is tried from both sides: 47.9 and 48.1 hours around 48, 9 and 11
    // minutes around 10. The two remote cases would be refused under the usual 48 and 10, but 3
    // hours is past 2, and 2 minutes is past 1.
    for (const Case& c : {
             Case{"47.9 h after the first opening", 47.9, -1, 48, 10, false, false, false},
             Case{"48.1 h after the first opening", 48.1, -1, 48, 10, false, false, true},
             Case{"9 minutes after the last", 100, 9, 48, 10, false, false, false},
             Case{"11 minutes after the last", 100, 11, 48, 10, false, false, true},
             Case{"a remote time-out of 2 h", 3, -1, 2, 10, false, false, true},
             Case{"a remote spacing of 1 minute", 100, 2, 48, 1, false, false, true},
             Case{"ads removed for good", 100, -1, 48, 10, true, false, false},
             Case{"premium", 100, -1, 48, 10, false, true, false},
         }) {
        SCOPED_TRACE(c.what);
        FirstOpenedHoursAgo(c.firstOpenedHoursAgo);
        // Taken from the UTC clock, unlike the first opening, which is local time. A default
        // DateTime means no show has been recorded.
        GameDatas::SetTimeWatchInterstitial(
            c.lastShownMinutesAgo < 0 ? DateTime() : DateTime::UtcNow().AddMinutes(-c.lastShownMinutesAgo));
        InterstitialSettings::TimeOutShowAds = c.timeOut;
        InterstitialSettings::TimeDelayShowAds = c.delay;
        GameDatas::SetRemoveAdsForever(c.removeAds);
        GameDatas::SetTimePremium(c.premium ? DateTime::UtcNow().AddDays(3) : DateTime());
        // Shows and counts add up over the cases, so only the difference made by this attempt is
        // compared.
        int before = shows();
        int count = GameDatas::countWatchInterstitial();
        ShowAndReload();
        EXPECT_EQ(shows() - before, c.shown ? 1 : 0);
        EXPECT_EQ(GameDatas::countWatchInterstitial() - count, c.shown ? 1 : 0);
    }
}

TEST_F(InterstitialPacingTest, OfflineOrWithNoneLoadedNothingIsShownOrRecorded) {
    FirstOpenedHoursAgo(100);
    Reachability::SetSource([] { return false; });
    ShowAndReload();
    EXPECT_EQ(shows(), 0);
    EXPECT_EQ(GameDatas::countWatchInterstitial(), 0);
    // The time must stay unset too, or a refused attempt would hold back the next one.
    EXPECT_TRUE(GameDatas::timeWatchInterstitial().IsDefault());
    Reachability::SetSource(nullptr);
    EXPECT_FALSE(TimeGame::TimeScaleAds() != 1) << "interstitials never pause the game";
}

} // namespace
} // namespace lw::test
