// The enemy count rule over a run's log: the checker the won runs use, on
// small logs that hold it and logs that break it one way each, and on the
// golden logs of the won battles.
#include "app/GoldenLog.h"
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// Feeds event logs to the enemy count checker and compares what it reports with what each log
// deserves. Small logs are put together from the one-line events below, parsed here in order, and
// passed to EnemyCountFaults for an exact number of faults. The golden logs are read from disk,
// parsed line by line and held to the same rule through ExpectEnemyCountHolds, after a check that
// they are won battles with enemies in them.
std::vector<nlohmann::json> CountRuleEvents(const std::vector<const char*>& lines) {
    std::vector<nlohmann::json> events;
    for (const char* line : lines)
        events.push_back(nlohmann::json::parse(line));
    return events;
}

constexpr const char* kSpawn0 = R"({"type": "enemy_spawned", "enemy": "enemy0", "by": "wave"})";
constexpr const char* kSpawn1 = R"({"type": "enemy_spawned", "enemy": "enemy1", "by": "wave"})";
// Differs from kSpawn1 only in "by", which tells a successor's arrival from a wave's enemy of the
// same name.
constexpr const char* kSplit1 = R"({"type": "enemy_spawned", "enemy": "enemy1", "by": "split"})";
constexpr const char* kKill0 = R"({"type": "enemy_killed", "enemy": "enemy0", "gold": 5})";
constexpr const char* kKill1 = R"({"type": "enemy_killed", "enemy": "enemy1", "gold": 5})";
constexpr const char* kExit1 = R"({"type": "enemy_exit", "enemy": "enemy1", "lives": 19})";
constexpr const char* kReplace0 =
    R"({"type": "enemy_replaced", "enemy": "enemy0", "by": "split", "successors": ["enemy1"]})";
constexpr const char* kReplace0ByNothing =
    R"({"type": "enemy_replaced", "enemy": "enemy0", "by": "split", "successors": []})";

TEST(EnemyCountRule, HoldsWhenEveryEnemyLeftOnceAndEverySuccessorCame) {
    struct Case {
        const char* what;
        std::vector<const char*> log;
        // An exact number, so a single breach must be reported once and not show up again as a
        // second fault.
        size_t faults;
    };
    // Each faulty log breaks the rule in one place and balances elsewhere. In "a named successor
    // never came", enemy1 does spawn and die, but by "wave", so the split's promise stays unmet.
    // In "a successor came unnamed", two enemy1 arrive by "split" and both are killed, yet the
    // replacement names one, which leaves one arrival over.
    const Case cases[] = {
        {"killed and out", {kSpawn0, kSpawn1, kKill0, kExit1}, 0},
        {"split, its successor killed", {kSpawn0, kSplit1, kReplace0, kKill1}, 0},
        {"split into nothing", {kSpawn0, kReplace0ByNothing}, 0},
        {"nothing at all", {}, 0},
        {"one never left", {kSpawn0, kSpawn1, kKill0}, 1},
        {"killed twice", {kSpawn0, kKill0, kKill0}, 1},
        {"killed and replaced", {kSpawn0, kSplit1, kReplace0, kKill0, kKill1}, 1},
        {"a named successor never came", {kSpawn0, kSpawn1, kReplace0, kKill1}, 1},
        {"a successor came unnamed", {kSpawn0, kSplit1, kSplit1, kReplace0, kKill1, kKill1}, 1},
        {"an exit of an enemy never spawned", {R"({"type": "enemy_exit", "lives": 3})"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = EnemyCountFaults(CountRuleEvents(c.log));
        // The first fault is printed only if there is one, as front() on an empty vector is
        // undefined.
        EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
    }
}

// The won golden battles keep the rule (the tournament one is lost).
TEST(EnemyCountRule, HoldsOverTheWonGoldenLogs) {
    for (const char* name : {"stage1_archers", "stage2_andor"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(LW_GOLDEN_DIR) + "/" + name + ".jsonl");
        ASSERT_TRUE(in) << "no golden log";
        std::stringstream text;
        text << in.rdbuf();
        std::vector<nlohmann::json> events;
        for (const std::string& line : Lines(text.str()))
            events.push_back(nlohmann::json::parse(line));
        std::vector<nlohmann::json> ends = OfType(events, "battle_end");
        ASSERT_EQ(ends.size(), 1u);
        // A lost battle may end with enemies still on the map, which the rule would count as never
        // having left.
        ASSERT_TRUE(ends[0]["victory"].get<bool>());
        // A log without enemies keeps the rule trivially, as the "nothing at all" case shows, so
        // it would prove nothing here.
        ASSERT_FALSE(OfType(events, "enemy_spawned").empty());
        ExpectEnemyCountHolds(events);
        for (const nlohmann::json& e : OfType(events, "enemy_killed"))
            EXPECT_TRUE(e.contains("gold")) << e.dump();
    }
}

} // namespace
} // namespace lw::test
