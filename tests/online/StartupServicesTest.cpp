/*
 * Runs the start scene with configuration, ads, analytics and reminders installed together, and
 * checks what the player would see and what reaches the data folder. A test writes remote.json,
 * installs the ads services, loads the scene and counts frames until the start button shows. The
 * configuration decides whether there is a countdown, how long it lasts and whether an app-open ad
 * follows. The settings file and the environment variable must be in place before the
 * installation, which the fixture takes care of.
 */
#include "shell/GameSceneTestSupport.h"

#include "data/IOnlineServices.h"
#include "online/GameOnlineServices.h"
#include "online/MediationAds.h"
#include "online/OnlineInstall.h"
#include "online/WatchAds.h"
#include "platform/Assets.h"
#include "platform/services/AdsFacade.h"
#include "shell/TimeGame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace lw {
namespace {

constexpr const char* kStart = "StartScreen/Canvas/Start";
constexpr const char* kCountdown = "StartScreen/Canvas/Countdown";

// The start scene with this build's remote configuration, ads, analytics and
// reminders installed from a settings file of the test's own.
class StartupServicesTest : public GameSceneTest {
protected:
    std::string dir;

    // The order matters: the folder is emptied, the data folder is set, the settings file is
    // written and the variable points to it, and then the services are installed. Each test writes
    // remote.json itself before it loads the scene.
    StartupServicesTest() {
        const char* base = std::getenv("LANEWARDEN_TEST_TMP");
        dir = (std::filesystem::path(base ? base : "/tmp") / ("startup-services-" + std::to_string(getpid())) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name())
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Assets::SetDataDir(dir);
        // The configuration comes from a local file, so no request leaves the device, and the ads
        // network is the scripted one. The two tokens are plain markers that the first test looks
        // for in the journal.
        Write("services.json",
              nlohmann::json{{"remoteConfig", {{"source", dir + "/remote.json"}}},
                             {"ads", {{"network", "scripted"}}},
                             {"attribution", {{"tokenFirstOpen", "fo12ab"}, {"tokenStageRaised", "st34cd"}}},
                             {"notifications", {{"notifier", ""}}}}
                  .dump());
        setenv("LANEWARDEN_SERVICES", (dir + "/services.json").c_str(), 1);
        GameOnlineServices::Install();
    }
    // Ads go before the services they were installed on top of. The static settings are then given
    // their starting values again, because the first test's configuration changes them for the
    // whole process.
    ~StartupServicesTest() override {
        UninstallAdsServices();
        GameOnlineServices::Uninstall();
        unsetenv("LANEWARDEN_SERVICES");
        Assets::SetDataDir("");
        ConfigValues::percentageReducePriceUnlockHero = 0;
        InterstitialSettings::TimeOutShowAds = 48;
        InterstitialSettings::TimeDelayShowAds = 10;
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary | std::ios::trunc) << text;
    }
    size_t AppOpenShows() const {
        size_t n = 0;
        // Each comparison adds 0 or 1; an event without a kind falls back to an empty text and
        // adds nothing.
        for (const auto& e : driver.Events("watch_ads"))
            n += e.value("kind", "") == "appOpen";
        return n;
    }
    // Counts the frames from the countdown's first showing to the start button's.
    int StartAndCountCountdownFrames() {
        driver.LoadScene("GameStart");
        EXPECT_TRUE(driver.RunUntil([&] { return Shown(kCountdown) || Shown(kStart); }, 30));
        int frames = 0;
        // Gives up after 1000 frames, so a button that never shows ends in a wrong count and not
        // in an endless loop. A button already visible gives 0.
        while (!Shown(kStart) && frames < 1000) {
            driver.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(StartupServicesTest, StartUpFetchesTheConfigurationCountsDownAndShowsTheAppOpenAd) {
    Write("remote.json",
          R"({"enable_open_app_ads": true, "time_load_open_app_ads": 1, "reduce_price_unlock_hero": 140})");
    InstallAdsServices();
    int frames = StartAndCountCountdownFrames();
    // The countdown lasts 1 second, which is 60 frames at the driver's pace; the margin of 3
    // covers the frames spent showing and hiding it.
    EXPECT_NEAR(frames, 60, 3) << "one second of countdown";
    EXPECT_EQ(AppOpenShows(), 1u);
    // The document asks for 140, which is limited to 100 on its way to the game's data.
    EXPECT_EQ(OnlineServices().percentageReducePriceUnlockHero(), 100.f) << "the discount reaches the data, clamped";
    ASSERT_NE(MediationAds::Instance(), nullptr);
    // The first opening and a rise of the current stage are attributed with the
    // build's tokens, into the data folder's journal.
    GameDatas::SetStageCurrent(GameDatas::StageCurrent() + 1);
    std::ifstream in(dir + "/Analytics/events.jsonl");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Matches the raw text, so the kind must stand directly before the token in the written line.
    EXPECT_NE(text.find(R"("kind":"attribution","token":"fo12ab")"), std::string::npos);
    EXPECT_NE(text.find(R"("kind":"attribution","token":"st34cd")"), std::string::npos);
    EXPECT_EQ(GameDatas::countNoticeFirstReward(), 1) << "the first reminder is scheduled";
    EXPECT_TRUE(std::filesystem::exists(dir + "/Notifications/schedule.json"));
}

TEST_F(StartupServicesTest, AnOfflineStartUsesTheValuesActivatedLastTime) {
    Write("remote.json", R"({"enable_open_app_ads": true, "time_load_open_app_ads": 2})");
    InstallAdsServices();
    StartAndCountCountdownFrames();
    // Taking the services down and installing them again stands for a restart; the data folder
    // stays, and with it the activated values.
    UninstallAdsServices();

    std::filesystem::remove(dir + "/remote.json");
    InstallAdsServices();
    int frames = StartAndCountCountdownFrames();
    // The source file is gone, so only the kept value of 2 can give 120 frames.
    EXPECT_NEAR(frames, 120, 3) << "two seconds, as activated last time";
    ASSERT_FALSE(driver.Events("remote_config_loaded").empty());
    // The first start left an event too, so the last one is read. The fallback of true makes a
    // missing field fail.
    EXPECT_FALSE(driver.Events("remote_config_loaded").back().value("fetched", true));
}

TEST_F(StartupServicesTest, WithAppOpenAdsOffTheButtonShowsAtOnceAndNoAdIsAskedFor) {
    Write("remote.json", R"({"enable_open_app_ads": false, "time_load_open_app_ads": 30})");
    InstallAdsServices();
    // The load time of 30 seconds would mean about 1800 frames, beyond the limit of the count, so
    // a result of at most 1 shows that the switch outranks it.
    EXPECT_LE(StartAndCountCountdownFrames(), 1);
    driver.Step(10);
    EXPECT_EQ(AppOpenShows(), 0u);
}

TEST_F(StartupServicesTest, TheShellAndBattleReachTheFacadeThroughThePlatformSeam) {
    // An empty object is a valid document that overrides nothing, so the defaults apply.
    Write("remote.json", "{}");
    InstallAdsServices();
    driver.LoadScene("GameStart");
    // Each AdsFacade here is a temporary, so the loaded video and the pause must live behind it
    // and not in the facade.
    ASSERT_TRUE(driver.RunUntil([] { return AdsFacade().IsLoadedVideoRewarded(); }, 30));
    int paid = 0, notLoaded = 0;
    AdsFacade().WatchRewardedVideo([&] { ++paid; }, [&] { ++notLoaded; });
    // The pause starts inside the call, before any frame has passed; it is lifted again once the
    // ad has ended and paid.
    EXPECT_EQ(TimeGame::TimeScaleAds(), 0);
    driver.Step(10);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(TimeGame::TimeScaleAds(), 1);
    EXPECT_EQ(notLoaded, 0);
    AdsFacade().ShowInterstitial(); // the first opening was just now: the gate holds it back
    driver.Step(3);
    // The count stays at 0, which shows that the request was dropped and not just delayed over
    // these frames.
    EXPECT_EQ(GameDatas::countWatchInterstitial(), 0);
}

} // namespace
} // namespace lw
