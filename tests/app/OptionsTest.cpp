/*
 * Checks the command line at two levels: ParseOptions called directly with lists of words, and the
 * built binary started through a shell and judged by its exit code, its output and what its store
 * holds afterwards. Runs of the binary that need a data folder get one named with the test's
 * process id, under LANEWARDEN_TEST_TMP or /tmp. Where a run depends on a player's progress, the
 * store command writes that into the folder first, as a separate process, and the run then reads
 * it. Event logs are read as one JSON object per line, and lines that do not parse are passed
 * over.
 */
#include "app/Options.h"
#include "app/App.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace lw {
namespace {

// Returns the command's stdout; stderr is included only when the command itself says 2>&1. *status
// is left alone if popen fails, so a caller's starting value of -1 then shows up as a failure.
std::string RunCommand(const std::string& cmd, int* status) {
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p)
        return out;
    // The pipe is read until it ends before pclose waits for the process, so output longer than
    // the pipe can hold does not block the child.
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    *status = WEXITSTATUS(pclose(p));
    return out;
}

TEST(Options, GoodCommandLines) {
    // Flags without a value stand between options that take one, so an option that took one word
    // too many or too few would upset those after it.
    ParseResult r = ParseOptions({"--headless", "--network", "--frames", "120", "--seed", "7", "--events", "--data-dir",
                                  "/tmp/x", "--script", "s.jsonl", "--screenshot", "out.png"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.network);
    EXPECT_EQ(r.options.frames, 120u);
    EXPECT_EQ(r.options.seed, 7u);
    // Kept apart from the number itself, so a seed that was asked for can be told from a default
    // one.
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_TRUE(r.options.events);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.script, "s.jsonl");
    EXPECT_EQ(r.options.screenshot, "out.png");
    // No option is required: an empty command line parses without error.
    EXPECT_TRUE(ParseOptions({}).error.empty());
}

TEST(Options, BattleCommandLines) {
    ParseResult r = ParseOptions({"--headless", "--battle", "3", "--mode", "tournament", "--level", "veryHard"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.battle, 3);
    EXPECT_EQ(r.options.battleMode, GameMode::tournament);
    EXPECT_EQ(r.options.battleLevel, GameLevel::veryHard);
    // With --battle alone, the mode and the level both fall back to normal.
    r = ParseOptions({"--battle", "1"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.battleMode, GameMode::normal);
    EXPECT_EQ(r.options.battleLevel, GameLevel::normal);
    // The stage is an optional, so "no battle asked for" is a state of its own and not a special
    // stage number.
    EXPECT_FALSE(ParseOptions({"--headless"}).options.battle.has_value());
}

TEST(Options, MenuCommandLines) {
    ParseResult r = ParseOptions({"--headless", "--scene", "GameMenu", "--board", "BoardSettingsMenu"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.scene, "GameMenu");
    EXPECT_EQ(r.options.board, "BoardSettingsMenu");
    // The start scene is accepted by itself and the board stays an empty string; asking for a
    // board with this scene is one of the bad command lines below.
    r = ParseOptions({"--scene", "GameStart"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.scene, "GameStart");
    EXPECT_TRUE(r.options.board.empty());
}

// --aspect: the headless screen of a phone (the default) or of a tablet.
TEST(Options, AspectSetsTheHeadlessScreen) {
    // Only the width differs between cases, as the height stays 720: 720 * 16 / 9 = 1280 and 720 *
    // 4 / 3 = 960.
    struct Case {
        std::vector<std::string> args;
        int width;
    };
    const Case cases[] = {
        {{"--headless"}, 1280}, {{"--headless", "--aspect", "16:9"}, 1280}, {{"--headless", "--aspect", "4:3"}, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        ParseResult r = ParseOptions(c.args);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.options.screenWidth, c.width);
        EXPECT_EQ(r.options.screenHeight, 720);
    }
}

// --now: a local date-time, in UTC or with the device's offset, as the
// instant in UTC and the offset.
TEST(Options, NowIsALocalDateTime) {
    // The instant is the local time minus the offset. 10:00 at +07:00 is 03:00 UTC, 25,200,000 ms
    // before 10:00 UTC, with 420 offset minutes; 10:00 at -03:30 is 13:30 UTC, with -210. Seconds
    // may be left out and count as zero, and a time with no offset is read as UTC.
    struct Case {
        const char* text;
        int64_t utcMillis;
        int offsetMinutes;
    };
    const Case cases[] = {
        {"2026-03-01T10:00:00", 1772359200000, 0},       {"2026-03-01T10:00", 1772359200000, 0},
        {"2026-03-01T10:00:00Z", 1772359200000, 0},      {"2026-03-01T10:00:00+07:00", 1772334000000, 420},
        {"2026-03-01T10:00-03:30", 1772371800000, -210}, {"2026-02-28T23:59:59", 1772323199000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult r = ParseOptions({"--headless", "--now", c.text});
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.options.nowUtcMillis, c.utcMillis);
        EXPECT_EQ(r.options.nowOffsetMinutes, c.offsetMinutes);
    }
    // Without --now the instant stays unset, so no date has to serve as a marker for "not given".
    EXPECT_FALSE(ParseOptions({"--headless"}).options.nowUtcMillis.has_value());
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        // Text the error has to contain: the option when its value is missing or empty, the
        // rejected word when the value is wrong, or the other option that is needed or in
        // conflict.
        const char* mention;
    };
    // Some cases guard less obvious rules. "--script --events" must not take the next option as a
    // file name, 99999999999 does not fit a 32-bit int, and names are matched with their case, so
    // "Arena" and "gamemenu" fail. --mode and --level need --battle, --board needs --scene
    // GameMenu, and --now and --aspect need --headless. A date must exist in the calendar, so 30
    // February is refused.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "-3"},
        {{"--seed", "1.5"}, "1.5"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets", ""}, "--assets"},
        {{"--script", ""}, "--script"},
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
        {{"--scene"}, "--scene"},
        {{"--scene", "GamePlay"}, "GamePlay"},
        {{"--scene", "gamemenu"}, "gamemenu"},
        {{"--board", "BoardRate"}, "--scene GameMenu"},
        {{"--scene", "GameStart", "--board", "BoardRate"}, "--scene GameMenu"},
        {{"--scene", "GameMenu", "--board"}, "--board"},
        {{"--scene", "GameMenu", "--battle", "1"}, "--battle"},
        {{"--headless", "--now"}, "--now"},
        {{"--headless", "--now", "2026-02-30T10:00:00"}, "2026-02-30T10:00:00"},
        {{"--headless", "--now", "2026-03-01"}, "2026-03-01"},
        {{"--headless", "--now", "2026-03-01T10:00:00.5"}, "10:00:00.5"},
        {{"--headless", "--now", "2026-03-01T10:00:00+15:00"}, "+15:00"},
        {{"--headless", "--now", "2026-03-01T10:00:00+0700"}, "+0700"},
        {{"--headless", "--now", "2026-03-01T25:00:00"}, "25:00"},
        {{"--now", "2026-03-01T10:00:00"}, "--headless"},
        {{"--headless", "--aspect"}, "--aspect"},
        {{"--headless", "--aspect", "21:9"}, "21:9"},
        {{"--aspect", "4:3"}, "--headless"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseOptions(c.args);
        EXPECT_FALSE(r.error.empty()) << c.args[0];
        // Searches for a part of the message only, so the wording around it can change without
        // touching the table.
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
    // Compares the raw text, so the order of the keys, the spacing and the form of the numbers in
    // an event line are held fixed too.
    EXPECT_NE(out.find("{\"frame\":0,\"t\":0.0,\"type\":\"scene_loaded\",\"name\":\"GameStart\"}"), std::string::npos)
        << out;
    // std::system gives back a wait status, not the exit code, so WEXITSTATUS has to unpack it.
    int bad = std::system((std::string(bin) + " --no-such-option 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

// --scene GameMenu: the start scene, the start button's sign-in, then the
// menu; --board of a board the menu does not hold is a failed run.
TEST(Binary, HeadlessMenuRunSignsInFirstThenOpensTheBoardAsked) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/menu-run-" + std::to_string(::getpid());
    // All three runs below share this folder, so the second and third start from whatever store
    // the first one left.
    const std::string base = std::string(LANEWARDEN_BIN) + " --headless --seed 3 --events --data-dir " + dir;
    int status = -1;
    std::string out = RunCommand(base + " --frames 30 --scene GameMenu", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> order;
    // Steps from newline to newline; text after the last newline is not looked at.
    for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        // The final false turns off exceptions, so a line that is not JSON comes back as discarded
        // and is skipped.
        nlohmann::json e = nlohmann::json::parse(out.substr(at, end - at), nullptr, false);
        if (e.is_discarded())
            continue;
        if (e["type"] == "scene_loaded")
            order.push_back(e["name"].get<std::string>());
        else if (e["type"] == "service_call" && e["call"] == "Authenticate")
            order.push_back("SignIn");
    }
    // The whole list is compared, so a repeated scene load or a second sign-in fails as well as a
    // wrong order.
    EXPECT_EQ(order, (std::vector<std::string>{"GameStart", "SignIn", "GameMenu"})) << out;

    out = RunCommand(base + " --frames 30 --scene GameMenu --board BoardNoSuch 2>&1", &status);
    // The name is well formed as far as the options go, so this is a failed run with exit code 1,
    // not the 2 of a bad command line.
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("BoardNoSuch"), std::string::npos) << out;

    // A board of the menu opens over what the start sequence opened.
    out = RunCommand(base + " --frames 30 --scene GameMenu --board BoardSettingsMenu", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find(R"("type":"board_opened","name":"BoardSettingsMenu")"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

// --now: the menu-start step of stage 20 books the equipment introduction
// 15 minutes ahead on the device's clock, which started at the asked local
// time, in the asked time zone, a few frames before.
TEST(Binary, HeadlessClockStartsAtTheAskedDateTime) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/now-run-" + std::to_string(::getpid());
    const std::string bin = std::string(LANEWARDEN_BIN) + " --data-dir " + dir;
    int status = -1;
    // The stage has to be in the store before the menu run starts, because that run reads it from
    // the same folder.
    RunCommand(bin + " store set-int StageCurrent 20", &status);
    ASSERT_EQ(status, 0);
    RunCommand(bin + " --headless --seed 3 --frames 60 --scene GameMenu --now 2026-03-01T10:00:00+07:00 2>/dev/null",
               &status);
    EXPECT_EQ(status, 0);
    std::string stored = RunCommand(bin + " store get TimePopBoardIntroduceEquipment", &status);
    EXPECT_EQ(status, 0);
    // 10:00:00 plus 15 minutes is 10:15:00. The compared text stops before the last digit of the
    // seconds, so 10:15:00 to 10:15:09 all pass and the few frames before the booking do not
    // matter. The leading quote is there because the value is printed as a quoted string.
    EXPECT_EQ(stored.rfind("\"2026-03-01T10:15:0", 0), 0u) << stored;
    EXPECT_NE(stored.find("+07:00\""), std::string::npos) << stored;
    std::filesystem::remove_all(dir);
}

// A whole battle from outside: stage 1 (played as a plain stage, without
// the first battle's lesson) with nothing to kill its enemies is lost, and
// the event log tells the battle from its start to its end.
TEST(Binary, HeadlessBattleRunsToItsEnd) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/battle-run-" + std::to_string(::getpid());
    int status = -1;
    // Prepares two folders alike, one for the first battle and one for its repeat, so the second
    // does not start from a store the first has changed.
    for (const std::string& d : {dir, dir + "-again"}) {
        std::filesystem::remove_all(d);
        RunCommand(std::string(LANEWARDEN_BIN) + " --data-dir " + d + " store set-int TutorialMap1 1 >/dev/null 2>&1",
                   &status);
        ASSERT_EQ(status, 0);
    }
    // The folder is the last word of the command on purpose: adding "-again" to the string further
    // down turns it into the second folder.
    std::string cmd = std::string(LANEWARDEN_BIN) + " --headless --battle 1 --seed 3 --events --data-dir " + dir;
    status = -1;
    std::string out = RunCommand(cmd + " 2>/dev/null", &status);
    EXPECT_EQ(status, 0);

    // The battle's own events, in order (the start-up's service calls and
    // network time are left out: they depend on the machine).
    auto battleEvents = [](const std::string& text) {
        static const std::set<std::string> kinds = {"battle_start",  "wave_announced", "wave_called",
                                                    "enemy_spawned", "enemy_killed",   "enemy_exit",
                                                    "gold",          "lives",          "battle_end"};
        // Unlike the loop in the menu test, this one also takes a last line that has no newline:
        // the end is then set to the text's size, and the step past it ends the loop.
        std::vector<nlohmann::json> list;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start) {
                nlohmann::json e = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
                // The is_object check comes first because value() throws on JSON that is not an
                // object, such as a bare number.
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
    // A type that never occurs gives events.size(), past every real index, so it fails when it
    // stands on the left of the comparisons below. enemy_exit stands only on the right; the count
    // of exits further down covers it.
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
    // Nobody taps, so the countdown calls the wave, and a wave called that way earns no bonus
    // gold.
    EXPECT_EQ(called[0]["by"], "timeout");
    EXPECT_EQ(called[0]["bonus"], 0);
    for (const auto& e : ofType("enemy_spawned")) {
        EXPECT_TRUE(e["enemy"].is_string());
        EXPECT_EQ(e["road"], 0);
        // Lanes count from zero, so the road's three lanes are 0, 1 and 2.
        EXPECT_GE(e["lane"].get<int>(), 0);
        EXPECT_LT(e["lane"].get<int>(), 3);
    }

    // Every leak costs lives until none are left; then the battle ends once, lost.
    std::vector<nlohmann::json> lives = ofType("lives");
    // Going from 20 lives to 0 one at a time passes through 21 values. The check is an ASSERT
    // because back() below needs a list that is not empty.
    ASSERT_GE(lives.size(), 21u);
    // Equal neighbours are allowed: lives may be reported again unchanged, but may not go up.
    for (size_t i = 1; i < lives.size(); ++i)
        EXPECT_LE(lives[i]["lives"].get<int>(), lives[i - 1]["lives"].get<int>());
    EXPECT_EQ(lives.back()["lives"], 0);
    EXPECT_GE(ofType("enemy_exit").size(), 20u);
    // With no towers built, a single kill would mean that something else is hurting the enemies.
    EXPECT_TRUE(ofType("enemy_killed").empty());
    std::vector<nlohmann::json> end = ofType("battle_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["victory"], false);
    EXPECT_EQ(end[0]["stars"], 0);
    EXPECT_EQ(events.back()["type"], "battle_end");

    // The same seed plays the same battle.
    int again = -1;
    // Only the filtered battle events are compared, field by field, including their frames and
    // times.
    EXPECT_EQ(battleEvents(RunCommand(cmd + "-again 2>/dev/null", &again)), events);

    int bad = std::system(
        (std::string(LANEWARDEN_BIN) + " --headless --battle 99 --data-dir " + dir + " >/dev/null 2>&1").c_str());
    // A stage number that parses but has no battle ends with 2, the same code as a bad option.
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

// Support repairs a player's store through the scrambled store, in the data folder given.
TEST(Binary, StoreCommandRoundTrip) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/store-cmd-" + std::to_string(::getpid());
    std::string base = std::string(LANEWARDEN_BIN) + " --data-dir " + dir + " store ";
    int status = -1;
    // Each store command is a process of its own, so the value read back below must have reached
    // the disk.
    RunCommand(base + "set-int Gem 1234", &status);
    EXPECT_EQ(status, 0);
    // The value is printed bare with one newline, which lets a script use the output directly.
    EXPECT_EQ(RunCommand(base + "get Gem", &status), "1234\n");
    EXPECT_EQ(status, 0);
    std::string dump = RunCommand(base + "dump", &status);
    EXPECT_NE(dump.find("\"Gem\""), std::string::npos) << dump;
    // An unknown subcommand is quoted back to the user and counts as wrong usage, exit code 2,
    // while a store that cannot be used gives 1 in the next test.
    EXPECT_NE(RunCommand(base + "frobnicate 2>&1", &status).find("'frobnicate'"), std::string::npos);
    EXPECT_EQ(status, 2);
}

// The store command works on the player's store or fails: a folder where no
// store can be, or one that holds none, is said so with a non-zero exit, and
// the reading commands make no store.
TEST(Binary, StoreCommandFailsWithoutAStore) {
    namespace fs = std::filesystem;
    fs::path tmp = std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp";
    fs::path root = tmp / ("store-fail-" + std::to_string(::getpid()));
    // "missing" is deliberately not created: it is there to show that a reading command does not
    // make the folder either.
    fs::create_directories(root / "empty");
    { std::ofstream(root / "file") << "x"; }
    struct Case {
        std::string dir, command, mention;
    };
    // The first two cases fail because a plain file stands where a folder is needed, once as the
    // parent and once as the data folder itself. The other three only read, from a folder without
    // a store or from no folder at all.
    const Case cases[] = {
        {(root / "file" / "sub").string(), "set-int Gem 100", "cannot be opened"},
        {(root / "file").string(), "set-string Language French", "cannot be opened"},
        {(root / "empty").string(), "dump", "no store"},
        {(root / "empty").string(), "get Gem", "no store"},
        {(root / "missing").string(), "get Gem", "no store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir + " " + c.command);
        int status = -1;
        std::string out = RunCommand(
            std::string(LANEWARDEN_BIN) + " --data-dir '" + c.dir + "' store " + c.command + " 2>&1", &status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(c.mention), std::string::npos) << out;
    }
    // Checked after all the cases, so a file left behind by any of them is caught.
    EXPECT_TRUE(fs::is_empty(root / "empty"));
    EXPECT_FALSE(fs::exists(root / "missing"));
    fs::remove_all(root);
}

// A headless run without the network gets every answer on a fixed frame:
// the same seed, data folder and script give the same event log, line by
// line, and a script that waits for the start button taps it every time.
TEST(Binary, AHeadlessRunIsTheSameEveryTime) {
    namespace fs = std::filesystem;
    fs::path tmp = std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp";
    fs::path root = tmp / ("same-run-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const fs::path script = root / "start.script";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely on disk before the first run opens it.
    std::ofstream(script) << "{\"waitFor\": \"StartScreen/Canvas/Start\"}\n"
                             "{\"tap\": \"StartScreen/Canvas/Start\"}\n";
    std::vector<std::string> logs;
    for (int run = 0; run < 4; ++run) {
        // Every run starts from the same data folder: a returning player's.
        fs::path data = root / ("data-" + std::to_string(run));
        int status = -1;
        RunCommand(std::string(LANEWARDEN_BIN) + " --data-dir " + data.string() + " store set-int StageCurrent 2",
                   &status);
        ASSERT_EQ(status, 0);
        // Only stdout is kept, so what is compared is the event log without any messages written
        // to stderr.
        logs.push_back(RunCommand(std::string(LANEWARDEN_BIN) +
                                      " --headless --frames 400 --seed 11 --events --script " + script.string() +
                                      " --data-dir " + data.string() + " 2>/dev/null",
                                  &status));
        EXPECT_EQ(status, 0);
    }
    // Four runs that all failed in the same way would still be equal, so the first log is also
    // checked for having done its job: no failed script step, and the menu reached.
    EXPECT_EQ(logs[0].find("script_failed"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("\"scene_loaded\",\"name\":\"GameMenu\""), std::string::npos)
        << "the tap on Start took the player to the menu:\n"
        << logs[0];
    // Comparing each later log with the first is enough to show that all four are the same.
    for (int run = 1; run < 4; ++run)
        EXPECT_EQ(logs[run], logs[0]) << "run " << run;
    fs::remove_all(root);
}

// The builds of the presets are developer builds: windowed runs carry the log console.
TEST(Binary, ThePresetBuildsAreDeveloperBuilds) {
    // Asks the function linked into this test program; the binary is not started here.
    EXPECT_TRUE(IsDeveloperBuild());
}

// The refused battle names the mode that was asked for.
TEST(Binary, AMissingBattleStageNamesItsMode) {
    std::string dir = std::string(std::getenv("LANEWARDEN_TEST_TMP") ? std::getenv("LANEWARDEN_TEST_TMP") : "/tmp") +
                      "/arena-stage-" + std::to_string(::getpid());
    int status = -1;
    // stderr is joined to the output so that the refusal can be searched for its text.
    std::string out = RunCommand(
        std::string(LANEWARDEN_BIN) + " --headless --battle 21 --mode arena --data-dir " + dir + " 2>&1", &status);
    EXPECT_EQ(status, 2);
    // The message must carry both the mode and the number, since the same stage number can exist
    // in one mode and not in another.
    EXPECT_NE(out.find("no arena stage 21"), std::string::npos) << out;
}

} // namespace
} // namespace lw
