/*
 * Follows sign-in through its layers: the platform that authenticates, ServiceManager with its
 * time-out and tokens, and GameService with its popup, retry and notice. The platform's answer is
 * set to succeed, fail or never come, or the platform is replaced by a small class defined here.
 * Failures known beforehand answer inside the call, while answers from the platform arrive on a
 * later frame, so tests step the driver before checking those. The player id handed to the game
 * depends on both a signed-in user and a network connection.
 */
#include "CloudTestSupport.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "online/GameService.h"
#include "online/TestUser.h"
#include "platform/MainThread.h"
#include "platform/services/SignInService.h"
#include "shell/GameLayout.h"
#include "shell/StreamingAssets.h"

namespace lw {
namespace {

class SignInTest : public CloudServicesTest {
protected:
    // Counts the calls that reached the platform's Authenticate, which tells an attempt refused
    // beforehand from one that was made and failed.
    size_t Attempts() const { return CountService("GameServices", "Authenticate"); }
    std::string SigninText() { return Text(std::string(kSignin) + "/Panel/Text"); }
};

// A platform that reports success but knows no user (as a platform may).
class NoIdServices final : public IGameServices {
public:
    // Lets a test count attempts directly, because this class replaces the platform whose calls
    // the fixture looks up.
    int asked = 0;
    std::optional<GameServicesUser> LocalUser() const override { return std::nullopt; }
    void Authenticate(std::function<void(bool)> done) override {
        ++asked;
        // Posted and not called directly, so the answer comes after Authenticate has returned, as
        // the callers expect.
        MainThread::Post([done] { done(true); });
    }
};

TEST_F(SignInTest, TheLocalPlayerIsMadeOnceAndKeptInTheDataFolder) {
    GameServicesUser first = LocalGameServices::Identity();
    EXPECT_EQ(first.id.size(), 32u);
    EXPECT_TRUE(LocalGameServices::IsPlainId(first.id));
    // The name is built from the first six characters of the id: an id starting with 0a1b2c gives
    // "Player-0a1b2c".
    EXPECT_EQ(first.userName, "Player-" + first.id.substr(0, 6));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "GameServices" / "LocalPlayer.json"));
    EXPECT_EQ(LocalGameServices::Identity().id, first.id);

    // A later run (a fresh platform) signs in as the same player.
    ServiceManager::SetPlatform(std::make_unique<LocalGameServices>());
    bool done = false, ok = false;
    ServiceManager::SignInService([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(StepUntil(done));
    EXPECT_TRUE(ok);
    EXPECT_EQ(GameDatas::playerID(), first.id);
    EXPECT_EQ(GameDatas::playerName(), first.userName);
}

TEST_F(SignInTest, AnUnsoundKeptPlayerFileIsReplacedByANewPlayer) {
    // Each text fails in its own way: no JSON at all, an empty id, an id with a slash, a number in
    // place of a string, and an id with a dot. A file that parses is therefore not enough; the id
    // must be well formed too.
    const char* files[] = {"not json", R"({"id": ""})", R"({"id": "a/b"})", R"({"id": 12})",
                           R"({"id": "ArenaVer3.x"})"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(StreamingAssets::SaveDatas("GameServices", "LocalPlayer.json", file));
        GameServicesUser user = LocalGameServices::Identity();
        // No kept id above has 32 characters, so this length shows that a new one was made.
        EXPECT_EQ(user.id.size(), 32u);
        EXPECT_EQ(LocalGameServices::Identity().id, user.id) << "the new player is kept";
    }
}

TEST_F(SignInTest, FailuresAnswerFalseAtOnceWithoutAskingThePlatform) {
    struct Case {
        const char* name;
        // Each flag describes the state before the call: whether the manager exists, the network
        // is down and a platform is set. Each case departs from the working state in one of them.
        bool manager, offline, platform;
    };
    const Case cases[] = {
        {"no manager", false, false, true}, {"offline", true, true, true}, {"no platform", true, false, false}};
    int notSetup = 0;
    // Adds 1 for each matching line across the three cases; the total of 1 at the end means that
    // just one of them reports it.
    int listener = Log::AddListener([&](const LogMessage& m) { notSetup += m.text == "Not Setup"; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        if (!c.manager)
            Destroy(ServiceManager::Instance()->gameObject());
        GoOffline(c.offline);
        if (!c.platform)
            ServiceManager::SetPlatform(nullptr);
        int calls = 0;
        // Starts as true, so the check for false proves that the callback delivered a failure.
        bool result = true;
        ServiceManager::SignInService([&](bool r) { ++calls, result = r; });
        EXPECT_EQ(calls, 1) << "answered inside the call";
        EXPECT_FALSE(result);
        // Extra frames would bring out a second answer left in a queue; the count must stay at 1.
        driver.Step(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Attempts(), 0u);
        EXPECT_FALSE(ServiceManager::IsSignInService());
        EXPECT_EQ(GameDatas::playerID(), std::nullopt);
        // Put things back for the next case.
        GoOffline(false);
        ServiceManager::SetPlatform(std::make_unique<LocalGameServices>());
        // Lets a frame pass so that a destroyed manager is really gone before a new one is
        // created.
        driver.Step();
        ServiceManager::CreateInstance();
        driver.Step();
    }
    EXPECT_EQ(notSetup, 1);
    // The listener refers to a local counter, so it has to be removed before this function
    // returns.
    Log::RemoveListener(listener);
}

TEST_F(SignInTest, ASuccessIsReportedOnALaterFrameAndGivesTheIdentityToTheDatabaseListener) {
    std::optional<GameServicesUser> handed;
    ServiceManager::SetOnSignedIn([&](const GameServicesUser& u) { handed = u; });
    int calls = 0;
    bool result = false;
    ServiceManager::SignInService([&](bool r) { ++calls, result = r; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    ASSERT_TRUE(driver.RunUntil([&] { return calls > 0; }, 10));
    EXPECT_TRUE(result);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->id, LocalGameServices::Identity().id);
    EXPECT_TRUE(ServiceManager::IsSignInService());
    EXPECT_TRUE(SignInService().IsSignedIn()) << "the start screen asks the same manager";
    EXPECT_EQ(SignInService().User()->id, handed->id);

    // Signed in, then the network goes: not signed in for the callers, no id.
    GoOffline();
    // IsSignInService asks for a connection as well, while isSignin keeps reporting the finished
    // sign-in. The player id follows the first of the two, so it disappears while offline.
    EXPECT_FALSE(ServiceManager::IsSignInService());
    EXPECT_TRUE(ServiceManager::isSignin());
    EXPECT_EQ(GameDatas::playerID(), std::nullopt);
    // The callback holds a reference to the local variable handed, so it is cleared before that
    // variable goes.
    ServiceManager::SetOnSignedIn(nullptr);
}

TEST_F(SignInTest, APlatformThatNeverAnswersFailsAfterTheTimeOut) {
    local().answer = LocalSignInAnswer::never;
    bool done = false, result = true;
    ServiceManager::SignInService([&](bool r) { done = true, result = r; });
    // Stops one second short of the limit, where no answer may come yet; the next 1.1 seconds pass
    // it by 0.1. Real seconds are advanced because the wait does not depend on game time.
    driver.AdvanceRealSeconds(ServiceManager::kSignInTimeoutSeconds - 1);
    EXPECT_FALSE(done);
    driver.AdvanceRealSeconds(1.1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(result);
    EXPECT_TRUE(Logged("no answer in time"));
}

// A platform that answers when told to and bounds its own wait.
class SelfBoundedServices final : public IGameServices {
public:
    // Holds the manager's callback until the test chooses to answer.
    std::function<void(bool)> pending;
    std::optional<GameServicesUser> LocalUser() const override { return std::nullopt; }
    void Authenticate(std::function<void(bool)> done) override { pending = std::move(done); }
    // Tells ServiceManager not to end the attempt with its own time-out.
    bool BoundsItsOwnWait() const override { return true; }
};

TEST_F(SignInTest, APlatformThatBoundsItsOwnWaitIsWaitedFor) {
    auto services = std::make_unique<SelfBoundedServices>();
    // SetPlatform takes over ownership, so this plain pointer is kept to reach the pending
    // callback later.
    SelfBoundedServices* platform = services.get();
    ServiceManager::SetPlatform(std::move(services));
    bool done = false, result = true;
    ServiceManager::SignInService([&](bool r) { done = true, result = r; });
    // Three times the limit that ends an ordinary attempt, yet nothing is answered.
    driver.AdvanceRealSeconds(ServiceManager::kSignInTimeoutSeconds * 3);
    EXPECT_FALSE(done);
    ASSERT_TRUE(platform->pending);
    MainThread::Post([platform] { platform->pending(false); });
    driver.Step(3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(result);
}

TEST_F(SignInTest, ACancelledTokenSilencesTheAnswer) {
    CancelScope board;
    int calls = 0;
    ServiceManager::SignInService([&](bool) { ++calls; }, board.Token());
    // Cancelling silences the tokens already handed out. The scope gives a live token again
    // afterwards, so the second attempt answers and the count ends at 1, not 0 or 2.
    board.Cancel();
    ServiceManager::SignInService([&](bool) { ++calls; }, board.Token());
    driver.Step(5);
    EXPECT_EQ(calls, 1) << "only the attempt started after the cancel answers";

    // The scene's token goes with the scene.
    ServiceManager::SignInService([&](bool) { ++calls; });
    CancelScope::CancelScene();
    driver.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SignInTest, TheDeveloperTestUserIsSignedInWithoutAnAttemptInDeveloperBuildsOnly) {
    GameSettings s;
    s.testService = true;
    GameSettings::SetInstance(s);
#ifdef NDEBUG
    EXPECT_FALSE(ServiceManager::IsSignInService()) << "refused in a release build";
    EXPECT_EQ(GameDatas::playerID(), std::nullopt);
#else
    EXPECT_TRUE(ServiceManager::IsSignInService());
    EXPECT_EQ(GameDatas::playerID(), "test-device-id");
    EXPECT_EQ(GameDatas::playerName(), "Test Phone");
    // The user has an id and a name but an empty token, so it exists for the game on this device
    // without standing for a cloud account.
    EXPECT_TRUE(ServiceManager::GetUser()->token.empty()) << "the cloud does not take it for anybody";
    GoOffline();
    EXPECT_FALSE(ServiceManager::IsSignInService());
#endif
    // Holds in both kinds of build: the developer user is reported without asking the platform,
    // and a refusal does not start an attempt either.
    EXPECT_EQ(Attempts(), 0u);
}

TEST_F(SignInTest, ARetryThatFailsAtOnceShowsThePopupAgainAndOnlyCancelEnds) {
    // Collects callbacks and events in one list, so the checks cover their order as well as their
    // number.
    std::vector<std::string> ran;
    EventDispatcher::AddEvent(EventID::ServiceChanged, [&](const std::any&) { ran.push_back("ServiceChanged"); });
    local().answer = LocalSignInAnswer::fail;
    GameService::SignInService([&] { ran.push_back("success"); }, [&] { ran.push_back("fail"); });
    EXPECT_TRUE(GameLayout::IsProcessShown());
    driver.Step(3);
    EXPECT_FALSE(GameLayout::IsProcessShown());
    ASSERT_TRUE(Shown(kSignin));

    // Offline: the retry fails inside OK's action; the popup is shown again.
    GoOffline();
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Ok"));
    EXPECT_TRUE(Shown(kSignin));
    // A failed attempt or retry runs neither callback while the popup is open; the outcome stays
    // undecided until a retry succeeds or the player cancels.
    EXPECT_TRUE(ran.empty());

    GoOffline(false);
    local().answer = LocalSignInAnswer::succeed;
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Ok"));
    driver.Step(3);
    EXPECT_FALSE(Shown(kSignin));
    // The caller's success callback runs before the event is sent, and each appears once despite
    // the two failed attempts before it.
    EXPECT_EQ(ran, (std::vector<std::string>{"success", "ServiceChanged"}));

    ran.clear();
    local().answer = LocalSignInAnswer::fail;
    GameService::SignInService([&] { ran.push_back("success"); }, [&] { ran.push_back("fail"); });
    driver.Step(3);
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    // Cancelling runs the fail callback and sends no ServiceChanged, since nothing about the
    // service changed.
    EXPECT_EQ(ran, (std::vector<std::string>{"fail"}));
}

TEST_F(SignInTest, AnOperationKeyedByTheIdGetsItOnceAndAnEmptyIdIsRetriedOnlyOnce) {
    // Already signed in: the id at once, no attempt.
    bool done = false;
    ServiceManager::SignInService([&](bool) { done = true; });
    ASSERT_TRUE(StepUntil(done));
    // A list and not a single value, so that a missing answer, a second answer and an answer
    // without an id can all be told apart.
    std::vector<std::optional<std::string>> got;
    GameService::SignInForPlayerID([&](std::optional<std::string> id) { got.push_back(id); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], LocalGameServices::Identity().id);

    // A platform that reports success with no identifier: one more attempt,
    // then the notice, and no id.
    auto noId = std::make_unique<NoIdServices>();
    NoIdServices* platform = noId.get();
    ServiceManager::SetPlatform(std::move(noId));
    got.clear();
    GameService::SignInForPlayerID([&](std::optional<std::string> id) { got.push_back(id); });
    // Twenty frames leave room for both attempts and for a third that must not come. The platform
    // reports success each time without an id, so retrying until an id appears would never end.
    driver.Step(20);
    EXPECT_EQ(platform->asked, 2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::nullopt);
    EXPECT_TRUE(Shown(kNotice));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), LanguageManager::GetText("notice_signIn"));
}

TEST_F(SignInTest, AnOperationKeyedByTheIdEndsWithoutOneWhenTheRetryIsCancelled) {
    local().answer = LocalSignInAnswer::fail;
    std::vector<std::optional<std::string>> got;
    GameService::SignInForPlayerID([&](std::optional<std::string> id) { got.push_back(id); });
    driver.Step(3);
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::nullopt);
    // A player who cancels gets no notice, unlike the case where the platform signed in but gave
    // no id.
    EXPECT_FALSE(Shown(kNotice));
}

} // namespace
} // namespace lw
