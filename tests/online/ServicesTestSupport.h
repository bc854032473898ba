/*
 * Gives the service tests a shared fixture that sets up process-wide state in its constructor and
 * restores it in its destructor. Tests steer the engine through the driver, feed the network
 * through the HTTP client and read results from the data folder, the captured log lines or the
 * event log. Much of the state is static and outlives a single test, so anything a derived fixture
 * changes beyond this has to be put back by that fixture.
 */
#pragma once
// A fresh engine with a fixed wall clock, a data folder of the test's own,
// the headless HTTP client and the hosted services put back around each test.

#include "data/EventDispatcher.h"
#include "online/MediationAds.h"
#include "online/Reachability.h"
#include "platform/Assets.h"
#include "platform/EventLog.h"
#include "platform/HeadlessHttpClient.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "platform/services/HostedServices.h"
#include "platform/services/Notifications.h"
#include "platform/testing/TestDriver.h"
#include "shell/StartConfig.h"
#include "shell/TimeGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lw::test {

class ServicesTest : public ::testing::Test {
protected:
    // 2026-03-10T12:00:00Z, local time UTC+2.
    static constexpr int64_t kNowMillis = 1773144000000;
    // The offset is in minutes: 120 makes noon UTC read as 14:00 local time. SetWallClock receives
    // the address of this member, so the destructor must detach it before the member goes.
    FixedWallClock clock{kNowMillis, 120};
    TestDriver driver;
    // Borrowed from the client given to SetHttp; it is valid until another client is installed.
    HeadlessHttpClient* http = nullptr;
    std::string dataDir;
    std::vector<std::string> logged;

    ServicesTest() {
        SetWallClock(&clock);
        auto client = std::make_unique<HeadlessHttpClient>();
        http = client.get();
        SetHttp(std::move(client));
        const char* base = std::getenv("LANEWARDEN_TEST_TMP");
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests have slashes in their names, which would otherwise split the folder
        // name into nested folders.
        for (char& c : name)
            if (c == '/')
                c = '_';
        // The process id keeps test programs that run side by side out of each other's folders,
        // and the test name does the same within one process.
        dataDir =
            (std::filesystem::path(base ? base : "/tmp") / ("online-" + std::to_string(getpid())) / name).string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Assets::SetDataDir(dataDir);
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        EventDispatcher::Clear();
        Reachability::SetSource(nullptr);
        ConfigValues::percentageReducePriceUnlockHero = 0;
        InterstitialSettings::TimeOutShowAds = 48;
        InterstitialSettings::TimeDelayShowAds = 10;
        // The listener captures this fixture and stores its own copy of each text, so lines can be
        // searched after the message is gone.
        m_listener = Log::AddListener([this](const LogMessage& m) { logged.push_back(std::string(m.text)); });
    }

    // The listener goes first because it writes into this fixture's vector. The ad network is
    // released through the live instance before the network itself is set to null. A new client
    // then replaces the one http points to, and the clock is detached last.
    ~ServicesTest() override {
        Log::RemoveListener(m_listener);
        if (MediationAds* m = MediationAds::Instance())
            m->ReleaseNetwork();
        MediationAds::SetNetwork(nullptr, {});
        ResetHostedServices();
        SetNotifications(nullptr);
        Reachability::SetSource(nullptr);
        TimeGame::SetTimeScaleAds(1);
        SetHttp(std::make_unique<HeadlessHttpClient>());
        Assets::SetDataDir("");
        SetWallClock(nullptr);
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Expects one JSON value on each line; a blank or malformed line throws and fails the test. A
    // file that cannot be opened gives an empty list.
    static std::vector<nlohmann::json> ReadLines(const std::string& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line))
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of this statement, so the whole text is written
        // before a test reads the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

private:
    int m_listener = 0;
};

} // namespace lw::test
