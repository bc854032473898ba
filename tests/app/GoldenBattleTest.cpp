// The shipped scripted battles, run by the binary with a seed and compared
// event by event with their golden logs in tests/app/golden: a refactor must
// print the very same events, and a difference names the first events where
// the logs part.
//
// The runs do not depend on the machine: the settings that could change what
// a run does (a services file with real keys, a cloud, a time server, another
// assets folder, the time zone, the system language) are pinned for the
// binary. The wall-clock instants of the log are compared as their distance
// from the run's start (see GoldenLog.h).
//
// With LW_REGEN_GOLDEN=1 (tools/scripts/regen-golden) each battle is run
// twice instead and its golden log rewritten, if both runs ended their battle
// with exit code 0 and printed the same events; the test is then reported
// skipped, since it compared nothing.
#include "app/GoldenLog.h"
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace lw::test {
namespace {

struct GoldenBattle {
    const char* name;
    const char* args;
    const char* script;
    std::vector<std::string> store;
};

const GoldenBattle kBattles[] = {
    {"stage1_archers", "--battle 1 --seed 3", "stage1_archers.script", {kWithoutFirstMapLesson}},
    {"stage2_andor", "--battle 2 --level normal --seed 3", "stage2_andor.script", {kWithoutMap2Lesson}},
    {"tournament_items",
     "--mode tournament --battle 1 --seed 3",
     "tournament_items.script",
     {"set-string ItemsUsed '[1, 3]'", "set-int QuantityItemdynamicBox 2", "set-int QuantityItemstuny 3"}},
};

void PrintTo(const GoldenBattle& b, std::ostream* os) {
    *os << b.name;
}

bool Regenerating() {
    const char* v = std::getenv("LW_REGEN_GOLDEN");
    return v && std::string(v) == "1";
}

std::string GoldenPath(const GoldenBattle& b) {
    return std::string(LW_GOLDEN_DIR) + "/" + b.name + ".jsonl";
}

// The words of env(1) for every command of a golden run.
std::string PinnedEnvironment() {
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    // Empty services settings: the local services with their defaults, as in
    // CI, which has no settings/Services.json.
    const std::string services =
        std::string(tmp ? tmp : "/tmp") + "/golden-services-" + std::to_string(::getpid()) + ".json";
    if (!(std::ofstream(services, std::ios::trunc) << "{}\n"))
        ADD_FAILURE() << "could not write " << services;
    std::string env;
    for (const char* name : {"LANEWARDEN_ASSETS", "LANEWARDEN_CLOUD_URL", "LANEWARDEN_CLOUD_STORE",
                             "LANEWARDEN_CLOUD_TIMEOUT", "LANEWARDEN_CLOUD_OPERATORS", "LANEWARDEN_CLOUD_INSECURE",
                             "LANEWARDEN_CLOUD_PROBE", "LANEWARDEN_TIME_SERVER", "LC_ALL", "LC_MESSAGES"})
        env += std::string("-u ") + name + " ";
    return env + "LANEWARDEN_SERVICES=" + services + " TZ=UTC LANGUAGE=en LANG=C.UTF-8";
}

std::string Tail(const std::string& path, size_t count) {
    std::optional<std::vector<std::string>> lines = ReadLog(path);
    if (!lines)
        return "(no stderr kept)";
    std::string out;
    for (size_t i = lines->size() - std::min(lines->size(), count); i < lines->size(); ++i)
        out += "  " + (*lines)[i] + "\n";
    return out;
}

// One run of the battle, its wall-clock instants rewritten; a run that failed
// (an exit code other than 0, or no single end of its battle) is a test
// failure and comes back empty.
std::vector<std::string> RunGolden(const GoldenBattle& b) {
    const int64_t start =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    ScriptOutput run = RunScriptOutput("golden", b.args, b.script, b.store, PinnedEnvironment());
    std::vector<std::string> lines;
    size_t ends = 0;
    for (const std::string& line : Lines(run.out)) {
        nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        ends += e.is_object() && e.value("type", "") == "battle_end";
        lines.push_back(WithoutWallClock(line, start));
    }
    if (run.status != 0 || ends != 1) {
        ADD_FAILURE() << "the run of " << b.script << " failed: exit code " << run.status << ", " << ends
                      << " ends of battle in " << lines.size() << " events; its stderr ends with:\n"
                      << Tail(run.errPath, 20);
        return {};
    }
    return lines;
}

class GoldenBattleTest : public ::testing::TestWithParam<GoldenBattle> {};

TEST_P(GoldenBattleTest, MatchesItsGoldenLog) {
    const GoldenBattle& b = GetParam();
    const std::string path = GoldenPath(b);
    std::vector<std::string> actual = RunGolden(b);
    if (actual.empty())
        return;

    if (Regenerating()) {
        std::vector<std::string> again = RunGolden(b);
        if (again.empty())
            return;
        LogDiff twice = CompareLogs(actual, again);
        ASSERT_TRUE(twice.same) << "two runs of " << b.script
                                << " printed different events, so no golden log is written:\n"
                                << twice.report;
        ASSERT_TRUE(WriteLog(path, actual)) << "could not write " << path;
        GTEST_SKIP() << "regenerated " << path << " (" << actual.size() << " events); nothing was compared";
    }

    std::optional<std::vector<std::string>> expected = ReadLog(path);
    ASSERT_TRUE(expected) << "no golden log at " << path << "; create it from a build of the game as it should play:\n"
                          << "  tools/scripts/regen-golden " << b.name;
    LogDiff d = CompareLogs(*expected, actual);
    EXPECT_TRUE(d.same) << "the battle of " << b.script << " does not play as its golden log " << path << ": "
                        << d.report
                        << "A refactor must not change it. For a meant change of behaviour, regenerate the log with\n"
                        << "  tools/scripts/regen-golden " << b.name << "\n"
                        << "and say why in the commit message.";
}

INSTANTIATE_TEST_SUITE_P(Shipped, GoldenBattleTest, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<GoldenBattle>& info) { return info.param.name; });

} // namespace
} // namespace lw::test
