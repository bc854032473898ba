#pragma once
// The cloud half of the online layer in a test engine: the shell's popups and busy overlay,
// the cloud half of the layer installed over a data folder of the test's
// own, the persistent managers made, the local game services as the
// platform, and no network (the headless HTTP client).

#include "shell/GameSceneTestSupport.h"

#include "data/GameDatas.h"
#include "online/CancelScope.h"
#include "online/CloudDatabaseManager.h"
#include "online/Downloader.h"
#include "online/LocalGameServices.h"
#include "online/OnlineInstall.h"
#include "online/Reachability.h"
#include "online/ServiceManager.h"
#include "online/SocialManager.h"
#include "platform/Assets.h"
#include "platform/cloud/CloudSettings.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lw {

class CloudServicesTest : public GameSceneTest {
protected:
    CloudServicesTest() {
        const char* base = std::getenv("LANEWARDEN_TEST_TMP");
        // Tests run as parallel processes: each has a folder of its own.
        dataDir = (std::filesystem::path(base ? base : "/tmp") /
                   ("online-cloud-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        Assets::SetDataDir(dataDir);
        InstallCloudServices();
        Templates::Instantiate("shell/Cameras");
        Templates::Instantiate("shell/Popups");
        CloudDatabaseManager::Init();
        ServiceManager::CreateInstance();
        Downloader::CreateInstance();
        driver.Step();
    }
    ~CloudServicesTest() override {
        UninstallCloudServices();
        Reachability::SetSource(nullptr);
        Assets::SetDataDir("");
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    LocalGameServices& local() { return static_cast<LocalGameServices&>(*ServiceManager::Platform()); }
    void GoOffline(bool offline = true) {
        Reachability::SetSource(offline ? std::function<bool()>([] { return false; }) : nullptr);
    }
    // The game's client on the local store of the test's data folder, with
    // these operators.
    ICloudDatabase& UseStore(std::vector<std::string> operators = {}) {
        storeOperators = std::move(operators);
        std::unique_ptr<ICloudDatabase> db = MakeCloudDatabase(StoreSettings());
        EXPECT_TRUE(db);
        ICloudDatabase& ref = *db;
        db->SetReachability(&Reachability::IsReachable);
        if (std::optional<GameServicesUser> user = ServiceManager::GetUser())
            db->SetAuth(CloudAuth{user->id, user->token});
        CloudDatabaseManager::SetDatabase(std::move(db));
        return ref;
    }
    CloudSettings StoreSettings() const {
        CloudSettings s;
        s.storePath = (std::filesystem::path(dataDir) / "cloud" / "cloud.db").string();
        s.operators = storeOperators;
        return s;
    }
    // Another device on the same store, signed in as `uid`.
    std::unique_ptr<ICloudDatabase> Device(std::string uid) {
        std::unique_ptr<ICloudDatabase> db = MakeCloudDatabase(StoreSettings());
        db->SetAuth(CloudAuth{std::move(uid), ""});
        return db;
    }
    // Writes as an operator ("operator-1", who must be among the operators).
    bool Seed(const CloudPath& path, nlohmann::json value) {
        std::unique_ptr<ICloudDatabase> op = Device("operator-1");
        bool done = false, ok = false;
        op->Set(path, std::move(value), [&](const CloudResult& r) { done = true, ok = r.ok; });
        Wait([&] { return done; });
        return ok;
    }
    // Signs in through the manager; the player's id.
    std::string SignIn() {
        bool done = false;
        ServiceManager::SignInService([&](bool) { done = true; });
        Wait([&] { return done; });
        return GameDatas::playerID().value_or("");
    }

    // Steps frames until pred holds. The cloud clients answer from worker
    // threads, so this waits real time too: at most kWaitSeconds.
    static constexpr double kWaitSeconds = 10;
    bool Wait(const std::function<bool()>& pred) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            driver.Step();
            if (!pred())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Steps until the flag is set (bounded).
    bool StepUntil(const bool& flag, int frames = 120) {
        return driver.RunUntil([&] { return flag; }, frames);
    }

    std::string dataDir;
    std::vector<std::string> storeOperators;
};

} // namespace lw
