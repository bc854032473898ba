#include "GameSceneTestSupport.h"

#include "data/EventDispatcher.h"
#include "platform/services/AppOpenAds.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SignInService.h"
#include "platform/services/VersionRecord.h"
#include "platform/ui/Slider.h"
#include "shell/BoardIntro.h"
#include "shell/GameLayout.h"
#include "shell/GameStart_Controller.h"

#include <cstdlib>

namespace lw {
namespace {

constexpr const char* kStartupTestStart = "StartScreen/Canvas/Start";
constexpr const char* kSkip = "StartScreen/Canvas/Boards/BoardIntro/Skip";

// A remote configuration that never answers its fetch.
class SilentConfig final : public IRemoteConfig {
public:
    void SetDefaults(std::vector<std::pair<std::string, RemoteValue>>) override {}
    // Drops the callback without calling it, so whoever waits for the fetch is left with its own
    // time limit.
    void FetchAndActivate(std::function<void(bool)>) override {}
    bool GetBool(std::string_view, bool fallback) const override { return fallback; }
    double GetNumber(std::string_view, double fallback) const override { return fallback; }
    std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    std::vector<std::string> Keys() const override { return {}; }
};

class StartupTest : public GameSceneTest {
protected:
    StandInSignIn& signIn() { return static_cast<StandInSignIn&>(SignInService()); }
    StandInRemoteConfig& config() { return static_cast<StandInRemoteConfig&>(RemoteConfig()); }
    StandInAttribution& attribution() { return static_cast<StandInAttribution&>(Attribution()); }

    // Starts the start scene and steps until its button is there to press.
    void StartAndWaitForButton() {
        driver.LoadScene("GameStart");
        ASSERT_TRUE(driver.RunUntil([&] { return Shown(kStartupTestStart); }, 60));
        WaitOverlayOpen();
    }
};

TEST_F(StartupTest, TheFirstLaunchMarksTheInstallationAndSendsTheFirstOpenEventOnce) {
    GameSettings s;
    s.tokenFirstOpen = "ab12cd";
    GameSettings::SetInstance(s);
    // Set to something other than 60 first, so the check below proves that the start itself
    // changes the rate.
    Time::SetTargetFrameRate(30);
    driver.LoadScene("GameStart");
    // No frame has been stepped: the mark, the event and the time are all in place when the load
    // returns.
    EXPECT_EQ(Prefs().GetInt("FirstOpen", 0), 1);
    EXPECT_EQ(attribution().queued(), (std::vector<std::string>{"ab12cd"}));
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FALSE(GameDatas::timeFirstOpen().IsDefault());
    // Offline: the first-open time is the device's local clock.
    EXPECT_EQ(GameDatas::timeFirstOpen().ToUniversalTime().UnixMillis(), kNowMillis);
    ASSERT_EQ(driver.Events("network_time").size(), 1u);
    EXPECT_EQ(driver.Events("network_time")[0].value("source", ""), "device");
}

TEST_F(StartupTest, ALaterLaunchSendsNothingAndKeepsTheFirstOpenTime) {
    PrepareReturningPlayer(4);
    DateTime first = GameDatas::timeFirstOpen();
    // A day passes between the launches, so a first-open time written again would differ from the
    // stored one.
    clock.AdvanceSeconds(86400);
    driver.LoadScene("GameStart");
    EXPECT_TRUE(attribution().queued().empty());
    EXPECT_EQ(GameDatas::timeFirstOpen(), first);
    EXPECT_TRUE(driver.Events("network_time").empty()) << "no time request once the time is stored";
    EXPECT_EQ(Count("first_open"), 0u);
}

TEST_F(StartupTest, TheStartButtonWaitsForTheConfigurationThenShowsWithoutACountdown) {
    driver.LoadScene("GameStart");
    driver.Step();
    EXPECT_FALSE(Shown(kStartupTestStart))
        << "hidden until the configuration has loaded, at the end of the first frame";
    EXPECT_TRUE(StartConfig::loaded);
    driver.Step();
    EXPECT_TRUE(Shown(kStartupTestStart));
    EXPECT_FALSE(Shown("StartScreen/Canvas/Countdown"));
    EXPECT_EQ(CountService("AppOpenAds", "Show"), 0u) << "no ad is asked for while app-open ads are off";
    EXPECT_EQ(RemoteConfig().GetNumber("time_out_interstitial", 0), 48);
}

TEST_F(StartupTest, TheCountdownFollowsTheRealFrameTimeAndThenAsksForTheAd) {
    // The fetched values have to be there before the scene loads, because the scene fetches them
    // during its start.
    config().SetFetchedValue("enable_open_app_ads", true);
    config().SetFetchedValue("time_load_open_app_ads", 6.0);
    static_cast<StandInAppOpenAds&>(AppOpenAds()).SetReady(true);
    driver.LoadScene("GameStart");
    ASSERT_TRUE(driver.RunUntil([&] { return Shown("StartScreen/Canvas/Countdown"); }, 10));
    std::vector<int> percents;
    // Takes one sample a frame until the button appears. The limit of 600 keeps a countdown that
    // never ends from hanging the test.
    while (!Shown(kStartupTestStart) && percents.size() < 600) {
        std::string t = Text("StartScreen/Canvas/Countdown/Label");
        // In "Loading... 37%" the dots begin at index 7, so the digits start at 7 + 4 = 11; atoi
        // stops at the percent sign.
        percents.push_back(std::atoi(t.c_str() + t.find("... ") + 4));
        driver.Step();
    }
    ASSERT_TRUE(Shown(kStartupTestStart));
    EXPECT_EQ(percents.front(), 0);
    // With one sample a frame the number of samples measures the countdown: at a step of 1/60 s, 6
    // s would be about 360.
    EXPECT_NEAR(double(percents.size()), 6 / driver.step(), 2) << "6 s of frames";
    for (size_t i = 1; i < percents.size(); ++i)
        EXPECT_GE(percents[i], percents[i - 1]);
    EXPECT_EQ(Text("StartScreen/Canvas/Countdown/Label"), "Loading... 100%");
    EXPECT_EQ(static_cast<StandInAppOpenAds&>(AppOpenAds()).shows(), 1);
}

TEST_F(StartupTest, AConfigurationThatNeverArrivesStillLetsThePlayerStart) {
    SetRemoteConfig(std::make_unique<SilentConfig>());
    driver.LoadScene("GameStart");
    driver.AdvanceRealSeconds(9.5);
    EXPECT_FALSE(Shown(kStartupTestStart));
    // 9.5 + 0.6 = 10.1 s in all, so the time limit is pinned between 9.5 and 10.1 s.
    driver.AdvanceRealSeconds(0.6);
    EXPECT_TRUE(Shown(kStartupTestStart));
    EXPECT_TRUE(Logged("did not load in time"));
}

TEST_F(StartupTest, ANonPositiveCountdownShowsAFullBar) {
    config().SetFetchedValue("enable_open_app_ads", true);
    // With a length of 0 there is no elapsed share to work out, so the label and the bar are both
    // expected at their full value.
    config().SetFetchedValue("time_load_open_app_ads", 0.0);
    driver.LoadScene("GameStart");
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(kStartupTestStart); }, 10));
    EXPECT_EQ(Text("StartScreen/Canvas/Countdown/Label"), "Loading... 100%");
    EXPECT_EQ(driver.FindComponent<Slider>("StartScreen/Canvas/Countdown/Bar")->value(), 1);
}

TEST_F(StartupTest, AFailedSignInOffersARetryAndItsCancelGoesToTheMenu) {
    PrepareReturningPlayer(5);
    StartAndWaitForButton();
    ASSERT_TRUE(driver.Tap(kStartupTestStart));
    // The sign-in has already failed when the tap returns: the popup is up and the busy overlay
    // gone without another frame.
    EXPECT_EQ(signIn().attempts(), 1);
    EXPECT_TRUE(Shown(kSignin));
    EXPECT_FALSE(GameLayout::IsProcessShown());
    EXPECT_EQ(Text(std::string(kSignin) + "/Panel/Text"), "Could not sign in to the game services.\nTry again?");

    // A retry that fails at once again leaves the popup in front of the player.
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Ok"));
    EXPECT_EQ(signIn().attempts(), 2);
    EXPECT_TRUE(Shown(kSignin));

    // Giving up the sign-in does not block the game; a returning player goes on to the menu.
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    EXPECT_FALSE(Shown(kSignin));
    EXPECT_TRUE(RunUntilScene("GameMenu"));
}

TEST_F(StartupTest, ASuccessfulSignInAnnouncesTheServiceAndGoesStraightToTheMenu) {
    PrepareReturningPlayer(5);
    signIn().SetAnswer(true);
    StartAndWaitForButton();
    std::vector<bool> announced;
    // Added before the tap, as the announcement comes during it. An argument that is not a bool is
    // recorded as false instead of being dereferenced, so it fails the comparison below.
    EventDispatcher::AddEvent(EventID::ServiceChanged,
                              [&](const std::any& a) { announced.push_back(EventArg<bool>(a) && *EventArg<bool>(a)); });
    ASSERT_TRUE(driver.Tap(kStartupTestStart));
    EXPECT_EQ(announced, (std::vector<bool>{true}));
    EXPECT_FALSE(Shown(kSignin));
    EXPECT_TRUE(RunUntilScene("GameMenu"));
    EXPECT_TRUE(SignInService().IsSignedIn());
}

TEST_F(StartupTest, PressesDuringAContinueAreIgnored) {
    PrepareReturningPlayer(5);
    signIn().SetAnswer(true);
    StartAndWaitForButton();
    GameStart_Controller* controller = driver.FindComponent<GameStart_Controller>("StartScreen");
    controller->Continue();
    // The second call comes while the first is still under way, the third after the scene load has
    // been requested. Neither may start another sign-in or another load.
    controller->Continue();
    ASSERT_TRUE(driver.RunUntil([&] { return Count("scene_load_requested") > 0; }, 5));
    controller->Continue();
    EXPECT_EQ(signIn().attempts(), 1);
    EXPECT_EQ(Count("scene_load_requested"), 1u);
}

TEST_F(StartupTest, ANewPlayerSeesTheIntroAndGoesStraightIntoStageOne) {
    // Left on another mode on purpose, so the test can see the way into stage one put it back to
    // normal.
    GameSetup::gameMode = GameMode::arena;
    StartAndWaitForButton();
    ASSERT_TRUE(driver.Tap(kStartupTestStart));
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardIntro"));
    // The fallback of 1 makes a missing key fail: the event has to carry an explicit null.
    EXPECT_EQ(driver.Events("music").back().value("key", nlohmann::json(1)), nullptr) << "the start music stops";
    EXPECT_EQ(Count("scene_load_requested"), 0u) << "no menu for a new player";

    // Three animations of 3 s, each held 4 s, in game time.
    driver.AdvanceSeconds(20.5);
    EXPECT_EQ(Count("scene_load_requested"), 0u);
    EXPECT_EQ(driver.Events("intro_animation").size(), 3u);
    EXPECT_TRUE(RunUntilScene("GamePlay", 300));
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
    EXPECT_EQ(GameSetup::stageSelect, 1);
    EXPECT_EQ(driver.Events("stage_map_shown").back().value("stage", 0), 1);
}

TEST_F(StartupTest, TwoSkipsEndAnAnimationAndItsHold) {
    StartAndWaitForButton();
    ASSERT_TRUE(driver.Tap(kStartupTestStart));
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    ASSERT_EQ(driver.Events("intro_animation").size(), 1u);
    ASSERT_TRUE(driver.Tap(kSkip));
    driver.Step();
    EXPECT_EQ(driver.Events("intro_animation").size(), 1u) << "the first press only ends the animation";
    auto* skeleton = driver.FindComponent<SkeletonGraphic>("StartScreen/Canvas/Boards/BoardIntro/Skeleton");
    // The entry stays on track 0 after the skip, complete but not removed, which is what keeps the
    // pose on screen during the hold.
    TrackEntry* entry = skeleton->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "intro_1");
    EXPECT_TRUE(entry->IsComplete()) << "its last pose stays";
    // The second press cuts the hold short, and the next animation begins.
    ASSERT_TRUE(driver.Tap(kSkip));
    driver.Step();
    EXPECT_EQ(driver.Events("intro_animation").size(), 2u);

    // The registry showing the board again does not start a second intro.
    driver.FindComponent<BoardIntro>("StartScreen/Canvas/Boards/BoardIntro")->OnBegin();
    // The second animation has just begun, so 2 * (3 + 4) = 14 s are left and 16 s go past the
    // end. A second intro started by OnBegin() would have raised the count of animations above 3.
    driver.AdvanceSeconds(16);
    EXPECT_EQ(driver.Events("intro_animation").size(), 3u);
    EXPECT_TRUE(driver.RunUntil([&] { return Count("scene_load_requested") > 0; }, 200));
    // Further frames after the request would bring out a second one.
    driver.Step(200);
    EXPECT_EQ(Count("scene_load_requested"), 1u);
}

TEST_F(StartupTest, AnOlderAppIsAskedToUpdate) {
    // The prompt appears when the stored version is higher than the running one. Parts compare as
    // numbers, so 1.10 is above 1.4.2 because 10 > 4, while 1.4 counts as 1.4.0 and is lower. Text
    // that is no version never prompts.
    struct Case {
        const char* stored;
        bool prompt;
    };
    // The app runs 1.4.2; a part one side lacks counts as 0.
    const Case cases[] = {{"1.4.3", true},   {"1.4.2", false}, {"1.4", false},   {"1.4.2.0", false},
                          {"1.4.2.1", true}, {"1.10", true},   {"1.3.9", false}, {"banana", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The cases share one test, so the events of the previous round are cleared; otherwise the
        // count of opened links would add up.
        EventLog::ClearCaptured();
        static_cast<StandInVersionRecord&>(VersionRecord()).SetVersion(std::string(c.stored));
        driver.LoadScene("GameStart");
        driver.Step(3);
        EXPECT_EQ(Shown(kConfirm), c.prompt);
        if (c.prompt) {
            EXPECT_NE(Text(std::string(kConfirm) + "/Panel/Text").find(c.stored), std::string::npos);
            WaitOverlayOpen();
            ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
            ASSERT_EQ(driver.Events("link_opened").size(), 1u);
            EXPECT_EQ(driver.Events("link_opened")[0].value("url", ""),
                      "https://store.lanewarden.example/store/apps/details?id=com.lanewarden.game");
        }
    }
}

TEST_F(StartupTest, AVersionReadThatNeverEndsLetsGoOfTheBusyOverlay) {
    // The read stays open until Answer() is called, which keeps the busy overlay up.
    static_cast<StandInVersionRecord&>(VersionRecord()).SetHold(true);
    driver.LoadScene("GameStart");
    driver.Step(2);
    EXPECT_TRUE(GameLayout::IsProcessShown());
    driver.AdvanceRealSeconds(10.1);
    EXPECT_FALSE(GameLayout::IsProcessShown());
    // The answer comes after the wait has been given up and must not bring up a prompt any more.
    static_cast<StandInVersionRecord&>(VersionRecord()).Answer();
    EXPECT_FALSE(Shown(kConfirm));
}

TEST_F(StartupTest, TheDeveloperTestUserIsSignedInOnlyWhenTheSwitchIsOn) {
    EXPECT_FALSE(SignInService().IsSignedIn()) << "off by default";
    GameSettings s;
    s.testService = true;
    GameSettings::SetInstance(s);
    // The switch takes effect during this call, so the settings have to be installed before it.
    RegisterGameScenes();
#ifdef NDEBUG
    EXPECT_FALSE(SignInService().IsSignedIn()) << "refused in a release build";
#else
    ASSERT_TRUE(SignInService().IsSignedIn());
    EXPECT_EQ(SignInService().User()->id, "test-device-id");
    EXPECT_EQ(SignInService().User()->userName, "Test Phone");
#endif
}

} // namespace
} // namespace lw
