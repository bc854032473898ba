/*
 * Resets the shell's shared state in the constructor and again in the destructor, so a test
 * neither inherits settings from an earlier one nor leaves its own behind. Derived fixtures build
 * their objects, advance frames and send touches through the driver, and use Logged() to ask
 * whether a message was recorded.
 */
#pragma once
// A fresh engine with the shell's components registered, and the shell's
// process-wide state (time factors, language) put back around each test.

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/testing/TestDriver.h"
#include "shell/LanguageManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lw {

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        RegisterShellComponents();
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        LanguageManager::Reload();
        Input::SetTouchSupported(false);
        LanguageManager::SetSystemLanguage("Unknown");
        // Listening starts last, so messages from the set-up above do not count as the test's own.
        m_log.Listen(LogLevel::Warning);
    }
    ~ShellTest() override {
        // Stopped first, so the resets below are not recorded.
        m_log.Stop();
        Input::SetTouchSupported(false);
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        LanguageManager::Reload();
        LanguageManager::SetSystemLanguage("Unknown");
    }

    bool Logged(const std::string& part) const { return m_log.Contains(part); }

    // Installs a language asset made of these sheets, with `languageDefault` as its default.
    static void UseSheets(std::vector<std::string> sheets, std::string languageDefault = "A",
                          std::vector<LanguageAssets::RegionDefault> regions = {}) {
        auto assets = std::make_unique<LanguageAssets>();
        // Sheets are named by their place in the list: sheet0, sheet1 and so on.
        for (size_t i = 0; i < sheets.size(); ++i)
            assets->textAssets.push_back({"sheet" + std::to_string(i), std::move(sheets[i])});
        assets->languageDefault = std::move(languageDefault);
        assets->regionDefaults = std::move(regions);
        LanguageManager::SetLanguageAssets(std::move(assets));
    }

    TestDriver driver;
    // Has to be declared before m_log, which is built on it; members are constructed in order of
    // declaration and destroyed in reverse.
    std::vector<std::string> logged;

private:
    test::LogRecorder m_log{logged};
};

} // namespace lw
