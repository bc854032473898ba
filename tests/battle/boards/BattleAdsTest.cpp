// The battle's rewarded videos and interstitials go through the ads facade:
// the pause board's video pays when the facade has a video and tells the
// player when it has none.
#include "battle/ControlsTestSupport.h"

#include "battle/boards/BoardSettingsGamePlay.h"
#include "platform/EventLog.h"
#include "platform/services/AdsFacade.h"
#include "shell/BonusEffect.h"
#include "shell/EffectManager.h"

#include <memory>

namespace lw::test {
namespace {

// A facade whose video is ready or not as the test says.
class ScriptedAds final : public IAdsFacade {
public:
    bool loaded = false;
    int watched = 0, notLoaded = 0, interstitials = 0;

    bool IsLoadedVideoRewarded() override { return loaded; }
    void WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded) override {
        // Either callback runs before the call returns, so a test can check the gold or the notice
        // right after the tap. A request with no video counts in notLoaded and leaves watched
        // alone.
        if (!loaded) {
            ++notLoaded;
            if (onNotLoaded)
                onNotLoaded();
            return;
        }
        ++watched;
        if (onComplete)
            onComplete();
    }
    void ShowInterstitial() override { ++interstitials; }
};

// The scene's boards with the battle's own ads calls.
class FacadeServices final : public SceneBoardServices {
public:
    // Each override names IBattleServices outright, which skips the fakes inherited from
    // SceneBoardServices: its videoLoaded check and its interstitial counter play no part here,
    // and the calls go on to the facade.
    bool IsLoadedVideoRewarded() override { return IBattleServices::IsLoadedVideoRewarded(); }
    void WatchRewardedVideo(std::function<void()> onComplete) override {
        IBattleServices::WatchRewardedVideo(std::move(onComplete));
    }
    void ShowInterstitial() override { IBattleServices::ShowInterstitial(); }
};

class BattleAdsTest : public ControlsTest {
protected:
    // The base constructor has already installed `boards`, and this call replaces it with
    // `services`. SetAdsFacade takes ownership of the ads; m_ads is a plain pointer for scripting
    // them and may be used only while that facade is installed.
    BattleAdsTest() {
        auto ads = std::make_unique<ScriptedAds>();
        m_ads = ads.get();
        SetAdsFacade(std::move(ads));
        SetBattleServices(&services);
    }
    // `services` is destroyed before the base class is torn down, so `boards`, a member of that
    // base, goes back in first; otherwise the teardown could reach a destroyed object.
    ~BattleAdsTest() override {
        SetBattleServices(&boards);
        SetAdsFacade(nullptr);
    }

    ScriptedAds& ads() { return *m_ads; }
    FacadeServices services;
    static constexpr const char* kPause = "GamePlay/HUD/Boards/BoardSettings/Panel/";

private:
    ScriptedAds* m_ads = nullptr;
};

TEST_F(BattleAdsTest, ThePauseBoardsVideoPaysThroughTheFacadeAndNoVideoIsTold) {
    StartPlayable();
    controller()->PauseGame();
    driver.Step();
    const int gold = GamePlay_Data::Money();

    ads().loaded = false;
    EXPECT_FALSE(BattleServices().IsLoadedVideoRewarded());
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "WatchVideo"));
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    EXPECT_EQ(ads().notLoaded, 1);
    EXPECT_EQ(services.notices, std::vector<std::string>{"notice_noVideo"});

    ads().loaded = true;
    EXPECT_TRUE(BattleServices().IsLoadedVideoRewarded());
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "WatchVideo"));
    EXPECT_EQ(GamePlay_Data::Money(), gold + BoardSettingsGamePlay::goldBonusAds);
    EXPECT_EQ(ads().watched, 1);
    EXPECT_EQ(services.notices.size(), 1u);
    ASSERT_NE(EffectManager::Instance(), nullptr) << "the battle's HUD flies reward pops";
    BonusEffect* pop = EffectManager::Instance()->bonusEffect();
    ASSERT_NE(pop, nullptr);
    // A seed counts while its object exists and is active; the handle is tested first because the
    // object may be gone by then.
    auto flying = [pop] {
        int n = 0;
        for (const ObjectHandle& h : pop->listSeed)
            n += h.Get() && h.Get()->activeSelf();
        return n;
    };
    driver.Step(10);
    EXPECT_GT(flying(), 0) << "the gold pop flies from the video button, even over the paused battle";
    driver.Step(300);
    EXPECT_EQ(flying(), 0) << "and lands on the gold counter";

    // The event log holds a request whether or not a video was ready, so the refused tap and the
    // paid one make 2.
    int asked = 0;
    for (const auto& e : EventLog::OfType("service_call"))
        asked += e.value("service", "") == "WatchAds" && e.value("call", "") == "WatchRewardedVideo";
    EXPECT_EQ(asked, 2);
}

TEST_F(BattleAdsTest, TheInterstitialGoesToTheFacade) {
    BattleServices().ShowInterstitial();
    EXPECT_EQ(ads().interstitials, 1);
}

} // namespace
} // namespace lw::test
