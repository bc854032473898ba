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

#include <gtest/gtest.h>

#include <string>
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
        m_logListener = Log::AddListener([this](const LogMessage& m) {
            if (m.level != LogLevel::Info)
                logged.push_back(std::string(m.text));
        });
    }
    ~ShellTest() override {
        Log::RemoveListener(m_logListener);
        Input::SetTouchSupported(false);
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        LanguageManager::Reload();
        LanguageManager::SetSystemLanguage("Unknown");
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    TestDriver driver;
    std::vector<std::string> logged;

private:
    int m_logListener = 0;
};

} // namespace lw
