/*
 * Plays a rewarded ad drawn by StandInAdNetwork and checks the countdown, the payment and the
 * pause of the game. WatchAds starts the ad through MediationAds, the view appears on the next
 * frame, and closing it decides whether the reward is paid. The countdown runs on real time
 * because the game's own time is held at 0 during the ad. Each test starts with a rewarded video
 * already loaded.
 */
#include "ServicesTestSupport.h"

#include "online/WatchAds.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/ads/StandInAdView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace lw::test {
namespace {

constexpr const char* kClose = "StandInAd/Close";

class StandInAdTest : public ServicesTest {
protected:
    // Shared with MediationAds, so both hold it. The argument is the length of the countdown in
    // seconds.
    std::shared_ptr<StandInAdNetwork> network = std::make_shared<StandInAdNetwork>(5);
    int paid = 0;

    void SetUp() override {
        Screen::SetSize(1280, 720);
        auto* cam = CreateObject("UICamera")->AddComponent<Camera>();
        cam->id = "ui";
        cam->orthographicSize = 3.6f;
        // The network is set before the instance is created, and the wait below lets the first
        // video load; without it Watch would have no ad to show.
        MediationAds::SetNetwork(network, {});
        MediationAds::CreateInstance();
        ASSERT_TRUE(driver.RunUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 10));
    }
    void Watch() {
        WatchAds::WatchRewardedVideo([this] { ++paid; });
        // The view is not there inside the call; it takes a frame to appear.
        driver.Step();
        ASSERT_NE(driver.Find("StandInAd"), nullptr);
    }
    std::string Countdown() const {
        Text* t = driver.FindComponent<Text>("StandInAd/Countdown/Text");
        // Returns an empty text when no countdown is on screen, so a comparison fails instead of
        // following a null pointer.
        return t ? t->text : "";
    }
};

TEST_F(StandInAdTest, ClosingBeforeTheCountdownEndsPaysNothingAndLiftsThePause) {
    Watch();
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    EXPECT_EQ(TimeGame::TimeScaleAds(), 0);
    // Two of the five seconds pass, so the text must read 3.
    driver.AdvanceRealSeconds(2);
    EXPECT_EQ(Countdown(), "Reward in 3 s") << "real time runs while the game stands still";
    ASSERT_TRUE(driver.Tap(kClose));
    // Closing takes effect over the next frames, so the checks on the view, the payment and the
    // pause come after them.
    driver.Step(4);
    EXPECT_EQ(driver.Find("StandInAd"), nullptr);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(WatchAds::InAdsPause());
    EXPECT_EQ(TimeGame::TimeScaleAds(), 1);
}

TEST_F(StandInAdTest, AnAdWatchedToTheEndPaysOnceWhenClosed) {
    Watch();
    // Passes the end of the countdown by 0.2 seconds, so rounding at the boundary cannot matter.
    driver.AdvanceRealSeconds(5.2);
    EXPECT_EQ(Countdown(), "Reward earned: close the ad");
    EXPECT_EQ(paid, 0) << "paid on closing";
    ASSERT_TRUE(driver.Tap(kClose));
    driver.Step(4);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(WatchAds::InAdsPause());
    ASSERT_TRUE(driver.RunUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 10)) << "the next one loads";
}

TEST_F(StandInAdTest, TheAdCoversTheScreenSoNothingBeneathCanBeTapped) {
    GameObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* under = CreateObject("Under", canvas);
    auto* rt = under->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 200};
    under->AddComponent<Image>();
    under->AddComponent<Button>();
    driver.Step();
    // Shows that the button can be tapped without the ad, so the refused tap below is due to the
    // ad covering it.
    ASSERT_TRUE(driver.Tap("Canvas/Under"));
    Watch();
    EXPECT_FALSE(driver.Tap("Canvas/Under"));
}

} // namespace
} // namespace lw::test
