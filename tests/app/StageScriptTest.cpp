// Whole battles of stage 1 run by the binary from the scripts kept in
// tools/scripts, judged by what the event log says: archers built and
// upgraded win with every life kept, no towers lose.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kScripts = std::string(LW_ASSET_DIR) + "/../tools/scripts/";

std::vector<nlohmann::json> RunStage1(const std::string& script, int* status) {
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    std::string dir = std::string(tmp ? tmp : "/tmp") + "/stage-script-" + std::to_string(::getpid()) + "-" + script;
    std::string cmd = std::string(LANEWARDEN_BIN) + " --headless --battle 1 --seed 3 --events --script " + kScripts +
                      script + " --data-dir " + dir + " 2>/dev/null";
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

std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& events, const char* type) {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

TEST(StageScript, ArchersBuiltAndUpgradedWinStageOneWithThreeStars) {
    int status = -1;
    std::vector<nlohmann::json> events = RunStage1("stage1_archers.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["stars"], 3);
    EXPECT_EQ(ends[0]["lives"], 20);
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);

    std::vector<nlohmann::json> built = OfType(events, "tower_built");
    ASSERT_GE(built.size(), 3u);
    for (const auto& b : built) {
        EXPECT_EQ(b["kind"], "archer");
        EXPECT_EQ(b["level"], "(1,0,0)");
    }
    EXPECT_EQ(built[0]["point"], "TowerPoint4");
    std::vector<nlohmann::json> upgraded = OfType(events, "tower_upgraded");
    ASSERT_FALSE(upgraded.empty());
    bool reachedThree = false;
    for (const auto& u : upgraded)
        reachedThree = reachedThree || u["level"] == "(3,0,0)";
    EXPECT_TRUE(reachedThree);
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
    EXPECT_TRUE(OfType(events, "enemy_exit").empty());
}

TEST(StageScript, StageOneWithNoTowersIsLost) {
    int status = -1;
    std::vector<nlohmann::json> events = RunStage1("stage1_no_towers.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
    EXPECT_EQ(ends[0]["stars"], 0);
    EXPECT_TRUE(OfType(events, "tower_built").empty());
}

} // namespace
