#include "app/Options.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace lw {
namespace {

std::string RunCommand(const std::string& cmd, int* status) {
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    *status = WEXITSTATUS(pclose(p));
    return out;
}

TEST(Options, GoodCommandLines) {
    ParseResult r = ParseOptions({"--headless", "--network", "--frames", "120", "--seed", "7", "--events", "--data-dir",
                                  "/tmp/x", "--script", "s.jsonl", "--screenshot", "out.png"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.network);
    EXPECT_EQ(r.options.frames, 120u);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_TRUE(r.options.events);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.script, "s.jsonl");
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_TRUE(ParseOptions({}).error.empty());
}

TEST(Options, BattleCommandLines) {
    ParseResult r = ParseOptions({"--headless", "--battle", "3", "--mode", "tournament", "--level", "veryHard"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.battle, 3);
    EXPECT_EQ(r.options.battleMode, GameMode::tournament);
    EXPECT_EQ(r.options.battleLevel, GameLevel::veryHard);
    r = ParseOptions({"--battle", "1"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.battleMode, GameMode::normal);
    EXPECT_EQ(r.options.battleLevel, GameLevel::normal);
    EXPECT_FALSE(ParseOptions({"--headless"}).options.battle.has_value());
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* mention;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "-3"},
        {{"--seed", "1.5"}, "1.5"},
        {{"--data-dir"}, "--data-dir"},
        {{"--script", "--events"}, "--script"},
        {{"headless"}, "headless"},
        {{"--battle"}, "--battle"},
        {{"--battle", "0"}, "--battle"},
        {{"--battle", "two"}, "two"},
        {{"--battle", "99999999999"}, "99999999999"},
        {{"--battle", "1", "--mode", "none"}, "none"},
        {{"--battle", "1", "--mode", "Arena"}, "Arena"},
        {{"--battle", "1", "--level", "hell"}, "hell"},
        {{"--battle", "1", "--level"}, "--level"},
        {{"--mode", "arena"}, "--battle"},
        {{"--level", "hard"}, "--battle"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseOptions(c.args);
        EXPECT_FALSE(r.error.empty()) << c.args[0];
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << r.error;
    }
}

// The binary itself: a headless run prints its scene events and a bad option exits 2.
TEST(Binary, HeadlessRunAndBadOption) {
    const char* bin = LANEWARDEN_BIN;
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/binary-run-" + std::to_string(::getpid());
    std::string cmd = std::string(bin) + " --headless --frames 120 --seed 3 --events --data-dir " + dir;
    int status = -1;
    std::string out = RunCommand(cmd, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("{\"frame\":0,\"t\":0.0,\"type\":\"scene_loaded\",\"name\":\"GameStart\"}"), std::string::npos)
        << out;
    int bad = std::system((std::string(bin) + " --no-such-option 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

// A whole battle from outside: stage 1 with nothing to kill its enemies is
// lost, and the event log tells the battle from its start to its end.
TEST(Binary, HeadlessBattleRunsToItsEnd) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/battle-run-" + std::to_string(::getpid());
    std::string cmd = std::string(LANEWARDEN_BIN) + " --headless --battle 1 --seed 3 --events --data-dir " + dir;
    int status = -1;
    std::string out = RunCommand(cmd + " 2>/dev/null", &status);
    EXPECT_EQ(status, 0);

    // The battle's own events, in order (the start-up's service calls and
    // network time are left out: they depend on the machine).
    auto battleEvents = [](const std::string& text) {
        static const std::set<std::string> kinds = {"battle_start",  "wave_announced", "wave_called",
                                                    "enemy_spawned", "enemy_killed",   "enemy_exit",
                                                    "gold",          "lives",          "battle_end"};
        std::vector<nlohmann::json> list;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start) {
                nlohmann::json e = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
                if (e.is_object() && kinds.count(e.value("type", "")))
                    list.push_back(e);
            }
            start = end + 1;
        }
        return list;
    };
    std::vector<nlohmann::json> events = battleEvents(out);
    auto ofType = [&](const char* type) {
        std::vector<nlohmann::json> list;
        for (const auto& e : events)
            if (e["type"] == type)
                list.push_back(e);
        return list;
    };
    auto firstIndex = [&](const char* type) {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i]["type"] == type)
                return i;
        return events.size();
    };

    std::vector<nlohmann::json> begin = ofType("battle_start");
    ASSERT_EQ(begin.size(), 1u) << out;
    EXPECT_EQ(begin[0]["gold"], 300);
    EXPECT_EQ(begin[0]["lives"], 20);
    EXPECT_EQ(begin[0]["stage"], 1);
    EXPECT_EQ(begin[0]["mode"], "normal");

    // Announced, then called (nobody taps: by the countdown), then spawned.
    EXPECT_LT(firstIndex("battle_start"), firstIndex("wave_announced"));
    EXPECT_LT(firstIndex("wave_announced"), firstIndex("wave_called"));
    EXPECT_LT(firstIndex("wave_called"), firstIndex("enemy_spawned"));
    EXPECT_LT(firstIndex("enemy_spawned"), firstIndex("enemy_exit"));
    std::vector<nlohmann::json> called = ofType("wave_called");
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(called[0]["wave"], 1);
    EXPECT_EQ(called[0]["by"], "timeout");
    EXPECT_EQ(called[0]["bonus"], 0);
    for (const auto& e : ofType("enemy_spawned")) {
        EXPECT_TRUE(e["enemy"].is_string());
        EXPECT_EQ(e["road"], 0);
        EXPECT_GE(e["lane"].get<int>(), 0);
        EXPECT_LT(e["lane"].get<int>(), 3);
    }

    // Every leak costs lives until none are left; then the battle ends once, lost.
    std::vector<nlohmann::json> lives = ofType("lives");
    ASSERT_GE(lives.size(), 21u);
    for (size_t i = 1; i < lives.size(); ++i)
        EXPECT_LE(lives[i]["lives"].get<int>(), lives[i - 1]["lives"].get<int>());
    EXPECT_EQ(lives.back()["lives"], 0);
    EXPECT_GE(ofType("enemy_exit").size(), 20u);
    EXPECT_TRUE(ofType("enemy_killed").empty());
    std::vector<nlohmann::json> end = ofType("battle_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["victory"], false);
    EXPECT_EQ(end[0]["stars"], 0);
    EXPECT_EQ(events.back()["type"], "battle_end");

    // The same seed plays the same battle.
    int again = -1;
    EXPECT_EQ(battleEvents(RunCommand(cmd + "-again 2>/dev/null", &again)), events);

    int bad = std::system(
        (std::string(LANEWARDEN_BIN) + " --headless --battle 99 --data-dir " + dir + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

// Support repairs a player's store through the scrambled store, in the data folder given.
TEST(Binary, StoreCommandRoundTrip) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/store-cmd-" + std::to_string(::getpid());
    std::string base = std::string(LANEWARDEN_BIN) + " --data-dir " + dir + " store ";
    int status = -1;
    RunCommand(base + "set-int Gem 1234", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(RunCommand(base + "get Gem", &status), "1234\n");
    EXPECT_EQ(status, 0);
    std::string dump = RunCommand(base + "dump", &status);
    EXPECT_NE(dump.find("\"Gem\""), std::string::npos) << dump;
    RunCommand(base + "frobnicate 2>/dev/null", &status);
    EXPECT_EQ(status, 2);
}

} // namespace
} // namespace lw
