#pragma once
// The online layer in a test engine: the shell's popups and busy overlay,
// the cloud half of the layer installed over a data folder of the test's
// own, the persistent managers made, the local game services as the
// platform, and no network (the headless HTTP client).

#include "shell/GameSceneTestSupport.h"

#include "online/CancelScope.h"
#include "online/Downloader.h"
#include "online/LocalGameServices.h"
#include "online/OnlineInstall.h"
#include "online/Reachability.h"
#include "online/ServiceManager.h"
#include "online/SocialManager.h"
#include "platform/Assets.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace lw {

class OnlineTest : public GameSceneTest {
protected:
    OnlineTest() {
        const char* base = std::getenv("LANEWARDEN_TEST_TMP");
        // Tests run as parallel processes: each has a folder of its own.
        dataDir = (std::filesystem::path(base ? base : "/tmp") /
                   ("online-" + std::to_string(::getpid()) + "-" +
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
    ~OnlineTest() override {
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
    // Steps until the flag is set (bounded).
    bool StepUntil(const bool& flag, int frames = 120) {
        return driver.RunUntil([&] { return flag; }, frames);
    }

    std::string dataDir;
};

} // namespace lw
