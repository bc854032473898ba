// Whole battles run by the binary from the scripts kept in tools/scripts,
// judged by what the event log says: Andor and a barracks win stage 2; the
// tournament battle, whose lineup carries items (the normal stages of the
// content pack carry none), uses them from the item bar.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kScripts = std::string(LW_ASSET_DIR) + "/../tools/scripts/";

// `store` holds `store` command lines run on the battle's data dir first.
std::vector<nlohmann::json> RunBattle(const std::string& args, const std::string& script, int* status,
                                      const std::vector<std::string>& store = {}) {
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    std::string dir =
        std::string(tmp ? tmp : "/tmp") + "/hero-stage-script-" + std::to_string(::getpid()) + "-" + script;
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

std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& events, const char* type) {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

TEST(HeroStageScript, AndorAndABarracksWinStageTwo) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunBattle("--battle 2 --level normal --seed 3", "stage2_andor.script", &status);
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);

    std::vector<nlohmann::json> spawned = OfType(events, "hero_spawned");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["hero"], "andor");
    std::vector<nlohmann::json> skills = OfType(events, "hero_skill");
    ASSERT_FALSE(skills.empty());
    for (const auto& s : skills)
        EXPECT_EQ(s["hero"], "andor");

    bool barracks = false;
    for (const auto& b : OfType(events, "tower_built"))
        barracks = barracks || b["kind"] == "trooper";
    EXPECT_TRUE(barracks);
}

TEST(HeroStageScript, TournamentItemsAreUsedFromTheItemBarAndSpendTheirStock) {
    int status = -1;
    std::vector<nlohmann::json> events =
        RunBattle("--mode tournament --battle 1 --seed 3", "tournament_items.script", &status,
                  {"set-string ItemsUsed '[1, 3]'", "set-int QuantityItemdynamicBox 2", "set-int QuantityItemstuny 3"});
    EXPECT_EQ(status, 0);
    ASSERT_EQ(OfType(events, "battle_end").size(), 1u);
    ASSERT_EQ(OfType(events, "hero_spawned").size(), 1u);
    // Four drags of the dynamic box with two in stock: the second comes while it
    // reloads and the fourth finds it spent.
    std::vector<nlohmann::json> used = OfType(events, "item_used");
    ASSERT_EQ(used.size(), 2u);
    for (const auto& u : used) {
        EXPECT_EQ(u["item"], "dynamicBox");
        EXPECT_EQ(u["x"], -5.0);
        EXPECT_EQ(u["y"], 0.0);
    }
}

} // namespace
