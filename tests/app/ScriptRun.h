#pragma once
// Whole battles run by the lanewarden binary from the scripts kept in
// tools/scripts, read back from the event log it prints.
#include "platform/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace lw::test {

inline const std::string kScripts = std::string(Assets::BuiltInRoot()) + "/../tools/scripts/";

// Runs `lanewarden --headless <args> --events --script <script>` on a data
// dir of its own (`<dirName>-<pid>-<script>` under $LANEWARDEN_TEST_TMP),
// after the `store` command lines in `store` have been run on that dir, and
// returns the events of the log in order; `status` gets the exit code. A
// store command that fails is a test failure and no battle is run.
inline std::vector<nlohmann::json> RunScript(const std::string& dirName, const std::string& args,
                                             const std::string& script, int* status,
                                             const std::vector<std::string>& store = {}) {
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    std::string dir = std::string(tmp ? tmp : "/tmp") + "/" + dirName + "-" + std::to_string(::getpid()) + "-" + script;
    for (const std::string& s : store) {
        std::string set = std::string(LANEWARDEN_BIN) + " --data-dir " + dir + " store " + s + " >/dev/null 2>&1";
        if (std::system(set.c_str()) != 0) {
            ADD_FAILURE() << "store " << s;
            return {};
        }
    }
    std::string cmd = std::string(LANEWARDEN_BIN) + " --headless " + args + " --events --script " + kScripts + script +
                      " --data-dir " + dir + " 2>/dev/null";
    std::vector<nlohmann::json> events;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return events;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    *status = WEXITSTATUS(pclose(p));
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        nlohmann::json e = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
        if (e.is_object())
            events.push_back(std::move(e));
        start = end + 1;
    }
    return events;
}

inline std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& events, const char* type) {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

} // namespace lw::test
