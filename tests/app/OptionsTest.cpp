#include "app/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
    ParseResult r = ParseOptions({"--headless", "--frames", "120", "--seed", "7", "--events", "--data-dir", "/tmp/x",
                                  "--script", "s.jsonl", "--screenshot", "out.png"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120u);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_TRUE(r.options.events);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.script, "s.jsonl");
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_TRUE(ParseOptions({}).error.empty());
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* mention;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},       {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},   {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "-3"},     {{"--seed", "1.5"}, "1.5"},
        {{"--data-dir"}, "--data-dir"}, {{"--script", "--events"}, "--script"},
        {{"headless"}, "headless"},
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
    std::string dir =
        std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") + "/binary-run";
    std::string cmd = std::string(bin) + " --headless --frames 120 --seed 3 --events --data-dir " + dir;
    int status = -1;
    std::string out = RunCommand(cmd, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("{\"frame\":0,\"t\":0.0,\"type\":\"scene_loaded\",\"name\":\"GameStart\"}"), std::string::npos)
        << out;
    int bad = std::system((std::string(bin) + " --no-such-option 2>/dev/null").c_str());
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
