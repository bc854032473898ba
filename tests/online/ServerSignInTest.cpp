/*
 * Checks sign-in with a key kept on the device against a cloud server, and the probe that reports
 * each step of such a session as events. The key tests read the file in the data folder directly,
 * while the sign-in tests go through ServiceManager as the game does. The probe is switched on by
 * an environment variable, created as an object, and followed through its four "cloud_probe"
 * events, whose order the tests rely on.
 */
#include "CloudTestSupport.h"

#include "online/CloudProbe.h"
#include "online/ServerGameServices.h"
#include "shell/StreamingAssets.h"

#include <cstdlib>

namespace lw {
namespace {

class ServerSignInTest : public CloudServicesTest {
protected:
    // The environment belongs to the whole process, so a variable left set would switch the probe
    // on for the tests that follow.
    ~ServerSignInTest() override { ::unsetenv("LANEWARDEN_CLOUD_PROBE"); }

    // Replaces the platform, signs in and waits for the answer. ok starts as true, so false can
    // come only from the callback and not from an attempt that never answered.
    bool SignInAt(const std::string& url) {
        CloudSettings s;
        s.url = url;
        s.timeoutSeconds = 5;
        ServiceManager::SetPlatform(std::make_unique<ServerGameServices>(s));
        bool done = false, ok = true;
        ServiceManager::SignInService([&](bool r) { done = true, ok = r; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return ok;
    }
};

TEST_F(ServerSignInTest, TheDeviceKeyIsMadeOnceAndKeptForTheOwnerOnly) {
    std::string key = ServerGameServices::DeviceKey();
    EXPECT_TRUE(CloudSignIn::IsValidDeviceKey(key));
    EXPECT_EQ(ServerGameServices::DeviceKey(), key);
    auto file = std::filesystem::path(dataDir) / "GameServices" / "DeviceKey";
    // Masking with perms::all drops the set-id and sticky bits; what remains must be exactly read
    // and write for the owner, 0600.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A kept key that is not one is replaced.
    ASSERT_TRUE(StreamingAssets::SaveDatas("GameServices", "DeviceKey", "short"));
    std::string fresh = ServerGameServices::DeviceKey();
    EXPECT_TRUE(CloudSignIn::IsValidDeviceKey(fresh));
    EXPECT_NE(fresh, key);
}

TEST_F(ServerSignInTest, AServerThatCannotBeReachedOrTrustedFailsTheSignInAndLeaksNothing) {
    // A plain-http server off this machine is refused before any request;
    // nothing listens on the loopback port.
    for (const char* url : {"http://cloud.example", "http://127.0.0.1:1"}) {
        SCOPED_TRACE(url);
        // Drops the events of the previous address, so the search below covers this attempt.
        EventLog::ClearCaptured();
        EXPECT_FALSE(SignInAt(url));
        EXPECT_FALSE(ServiceManager::IsSignInService());
        EXPECT_EQ(GameDatas::playerID(), std::nullopt);
        // Repeated calls return the kept key, so the text searched for is the key this device
        // signs in with.
        std::string key = ServerGameServices::DeviceKey();
        for (const auto& e : driver.AllEvents())
            EXPECT_EQ(e.dump().find(key), std::string::npos) << "the key is never logged";
        for (const std::string& line : logged)
            EXPECT_EQ(line.find(key), std::string::npos);
    }
}

TEST_F(ServerSignInTest, TheProbeSignsInAndReadsTheVersionAndTheBanList) {
    UseStore({"operator-1"});
    // The version and the ban list must be in the store before the probe is created, since it
    // starts reading as soon as it runs.
    ASSERT_TRUE(Seed(CloudPath::Literal("Version/Android/"), "1.4.2"));
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned/").Child("cheater"), true));
    EXPECT_FALSE(CloudProbe::Enabled());
    ::setenv("LANEWARDEN_CLOUD_PROBE", "1", 1);
    CloudProbe::CreateInstance();
    // One event for each step, in order: sign-in, version, ban list, the player's own ban. Index 0
    // to 3 below depends on that order.
    ASSERT_TRUE(Wait([&] { return driver.Events("cloud_probe").size() == 4; }));
    std::vector<nlohmann::json> steps = driver.Events("cloud_probe");
    EXPECT_EQ(steps[0]["step"], "signIn");
    EXPECT_EQ(steps[0]["ok"], true);
    EXPECT_EQ(steps[0]["id"], LocalGameServices::Identity().id);
    EXPECT_EQ(steps[1]["version"], "1.4.2");
    EXPECT_EQ(steps[2]["banned"], nlohmann::json::array({"cheater"}));
    EXPECT_EQ(steps[3]["banned"], false);
    // The object outlives its fourth event by up to a frame, so one more step is needed before
    // looking for it.
    driver.Step();
    EXPECT_EQ(driver.Find(CloudProbe::kObjectName), nullptr) << "it goes when done";
}

TEST_F(ServerSignInTest, WithTheCloudDownEveryReadStepOfTheProbeReportsItsFailure) {
    // Signed in on this device, but nothing listens where the cloud should be.
    CloudSettings down;
    // Port 1 on this machine has no listener, so requests fail without leaving the device.
    down.url = "http://127.0.0.1:1";
    down.timeoutSeconds = 2;
    std::unique_ptr<ICloudDatabase> db = MakeCloudDatabase(down);
    ASSERT_TRUE(db);
    CloudDatabaseManager::SetDatabase(std::move(db));
    ::setenv("LANEWARDEN_CLOUD_PROBE", "1", 1);
    CloudProbe::CreateInstance();
    ASSERT_TRUE(Wait([&] { return driver.Events("cloud_probe").size() == 4; }));
    std::vector<nlohmann::json> steps = driver.Events("cloud_probe");
    EXPECT_EQ(steps[0]["ok"], true) << "the sign-in is the device's own";
    // Starts at 1 because step 0, the sign-in, is answered locally and succeeds.
    for (size_t i = 1; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].dump());
        EXPECT_EQ(steps[i]["ok"], false);
    }
    EXPECT_EQ(steps[3]["step"], "ownBan");
    EXPECT_TRUE(steps[3]["banned"].is_null()) << "unknown, not \"not banned\"";
}

} // namespace
} // namespace lw
