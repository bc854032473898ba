#pragma once
// Helpers that tests of the platform and of the layers above it share: a
// recorder of log messages and a scratch folder for the running test.

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lw::test {

// Log messages while it lives.
struct LogSpy {
    std::vector<std::pair<LogLevel, std::string>> messages;
    int id;
    LogSpy() {
        id = Log::AddListener([this](const LogMessage& m) { messages.emplace_back(m.level, std::string(m.text)); });
    }
    ~LogSpy() { Log::RemoveListener(id); }
    LogSpy(const LogSpy&) = delete;
    LogSpy& operator=(const LogSpy&) = delete;
    int Count(LogLevel level) const {
        int n = 0;
        for (auto& [l, text] : messages)
            n += l == level;
        return n;
    }
};

// A new, empty folder of this process and test under $LANEWARDEN_TEST_TMP
// (else /tmp): "<what>.<suite>.<test>.<pid>", with the '/' of parameterised
// names replaced. Anything left there by an earlier run is removed.
inline std::filesystem::path TestFolder(const std::string& what) {
    const char* base = std::getenv("LANEWARDEN_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = what + "." + (info ? std::string(info->test_suite_name()) + "." + info->name() : "none") + "." +
                       std::to_string(getpid());
    for (char& c : name)
        if (c == '/')
            c = '_';
    std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace lw::test
