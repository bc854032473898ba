/*
 * Checks what installing the cloud half changes: which objects answer behind the shared service
 * accessors, when the persistent managers are made, and what a scene change cancels. The fixture
 * has already installed the layer and made the managers, so the tests start from that state and
 * take parts away to see them come back. GameOnlineServices is one shared object with slots that a
 * test can fill, so these are emptied again at the end.
 */
#include "CloudTestSupport.h"

#include "data/IOnlineServices.h"
#include "online/CloudVersionRecord.h"
#include "online/GameOnlineServices.h"
#include "online/GameTournamentSetup.h"
#include "online/ServiceSignIn.h"
#include "platform/services/SignInService.h"
#include "platform/services/VersionRecord.h"

#include <cmath>

namespace lw {
namespace {

class CloudInstallTest : public CloudServicesTest {};

TEST_F(CloudInstallTest, TheInstallPutsTheOnlineAnswersInPlaceAndTheUninstallPutsBackTheStandIns) {
    EXPECT_NE(dynamic_cast<ServiceSignIn*>(&SignInService()), nullptr);
    EXPECT_NE(dynamic_cast<CloudVersionRecord*>(&VersionRecord()), nullptr);
    EXPECT_EQ(&OnlineServices(), &GameOnlineServices::instance());
    EXPECT_NE(CloudDatabaseManager::Database(), nullptr) << "the local store by default";
    EXPECT_NE(dynamic_cast<LocalGameServices*>(ServiceManager::Platform()), nullptr);

    UninstallCloudServices();
    EXPECT_NE(dynamic_cast<StandInSignIn*>(&SignInService()), nullptr);
    EXPECT_NE(dynamic_cast<StandInVersionRecord*>(&VersionRecord()), nullptr);
    EXPECT_NE(&OnlineServices(), &GameOnlineServices::instance());
    EXPECT_EQ(CloudDatabaseManager::Database(), nullptr);
    EXPECT_EQ(ServiceManager::Platform(), nullptr);
    // Installs again so that the fixture's destructor, which uninstalls, finds the layer in place.
    InstallCloudServices();
}

TEST_F(CloudInstallTest, TheManagersAreMadeAtTheFirstSceneOnceAndOutliveSceneChanges) {
    // The fixture's managers have to go first; otherwise the checks after the scene load could
    // find those and not ones made by the scene.
    Destroy(ServiceManager::Instance()->gameObject());
    Destroy(Downloader::Instance()->gameObject());
    Destroy(CloudDatabaseManager::Instance()->gameObject());
    driver.Step();
    TestDriver fresh;
    RegisterGameScenes();
    InstallCloudServices();
    fresh.LoadScene("GameStart");
    ServiceManager* service = ServiceManager::Instance();
    CloudDatabaseManager* cloud = CloudDatabaseManager::Instance();
    ASSERT_NE(service, nullptr);
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(Downloader::Instance(), nullptr);
    ASSERT_NE(SocialManager::Instance(), nullptr);

    // Duplicates go; the first stay, across a scene change too.
    ServiceManager::CreateInstance();
    CreateObject(ServiceManager::kObjectName)->AddComponent<ServiceManager>();
    CreateObject(CloudDatabaseManager::kObjectName)->AddComponent<CloudDatabaseManager>();
    fresh.Step();
    fresh.LoadScene("GameMenu");
    fresh.Step();
    EXPECT_EQ(ServiceManager::Instance(), service);
    EXPECT_EQ(CloudDatabaseManager::Instance(), cloud);
    std::vector<ServiceManager*> services;
    fresh.engine().FindObjectsOfType(services);
    EXPECT_EQ(services.size(), 1u);
}

TEST_F(CloudInstallTest, ASceneChangeSilencesWhatTheSceneStarted) {
    UseStore();
    driver.LoadScene("GameStart");
    int calls = 0;
    CloudDatabaseManager::DownloadDatabase(CloudPath::Literal("Version/Android/"),
                                           [&](const CloudSnapshot*) { ++calls; });
    Downloader::Download("https://flags.example/vn.png", nullptr, [&](std::optional<HttpResponse>) { ++calls; });
    // Passing an empty CancelToken takes this read out of the scene's scope; the two calls above
    // pass none and so end with the scene.
    CloudDatabaseManager::DownloadDatabase(
        CloudPath::Literal("Version/Android/"), [&](const CloudSnapshot*) { ++calls; }, CancelToken());
    driver.LoadScene("GameMenu");
    EXPECT_TRUE(Wait([&] { return calls == 1; })) << "only the call that outlives scenes answers";
    // More frames, so that a late second answer would still be counted.
    driver.Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(CloudInstallTest, TheDataLayerGetsTheSignedInUserTheTournamentKindAndTheFilledSlots) {
    GameOnlineServices& online = GameOnlineServices::instance();
    EXPECT_FALSE(online.IsSignInService());
    EXPECT_EQ(online.GetUser(), std::nullopt);
    std::string id = SignIn();
    // This test never calls UseStore, so the user has to reach the database through the sign-in
    // itself.
    EXPECT_EQ(CloudDatabaseManager::Database()->Auth().uid, id) << "the database speaks for the signed-in player";
    EXPECT_TRUE(online.IsSignInService());
    EXPECT_EQ(online.GetUser()->id, id);

    GameTournamentSetup::tournamentType = TournamentType::legend;
    EXPECT_EQ(online.tournamentType(), TournamentType::legend);
    // The type is static and would otherwise stay at legend after this test.
    GameTournamentSetup::tournamentType = TournamentType::normal;

    // Empty slots: the event is recorded, the discount is none.
    online.AttributionLogEvent("tok1");
    EXPECT_EQ(CountService("GameAnalytics", "AttributionLogEvent"), 1u);
    EXPECT_EQ(online.percentageReducePriceUnlockHero(), 0);

    std::vector<std::string> sent;
    online.attributionLogEvent = [&](std::string_view t) { sent.emplace_back(t); };
    online.AttributionLogEvent("tok2");
    EXPECT_EQ(sent, (std::vector<std::string>{"tok2"}));

    struct Case {
        float remote, applied;
    };
    // Finite values are clamped to 0 through 100, so 150 gives 100 and -20 gives 0. NaN and
    // infinity count as no discount: infinity gives 0, not 100.
    const Case cases[] = {{25, 25}, {0, 0}, {100, 100}, {150, 100}, {-20, 0}, {NAN, 0}, {INFINITY, 0}};
    for (const Case& c : cases) {
        online.reducePriceUnlockHero = [v = c.remote] { return v; };
        EXPECT_EQ(online.percentageReducePriceUnlockHero(), c.applied) << c.remote;
    }
    // The first slot holds a reference to the local list above, and the object outlives this test,
    // so both slots are emptied before returning.
    online.attributionLogEvent = nullptr;
    online.reducePriceUnlockHero = nullptr;
}

} // namespace
} // namespace lw
