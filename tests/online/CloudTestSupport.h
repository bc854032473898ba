#pragma once
// The cloud half of the online layer in a test engine: the shell's popups and busy overlay,
// the cloud half of the layer installed over a data folder of the test's
// own, the persistent managers made, the local game services as the
// platform, and no network (the headless HTTP client).

#include "shell/GameSceneTestSupport.h"

#include "data/GameDatas.h"
#include "online/CancelScope.h"
#include "online/Downloader.h"
#include "online/LocalGameServices.h"
#include "online/OnlineInstall.h"
#include "online/Reachability.h"
#include "online/ServiceManager.h"
#include "online/SocialManager.h"
#include "platform/Assets.h"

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
};

} // namespace lw
