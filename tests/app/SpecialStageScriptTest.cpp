// The stages of the special enemies (8: archers and the attack kits; 9:
// bombers, kamikazes, splitters and chests), each won by its scripted run
// with the enemy count rule held, and lost without towers.
//
// Stages must run 1 to N in the pack. Until the pack lists stages 8 and 9
// in their places, the runs play a copy of the pack whose index lists them
// after two stand-ins for stages 6 and 7 (stage 5's map, waves and rewards
// under those numbers); once it does, they play the pack itself.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lw::test {
namespace {

namespace fs = std::filesystem;

nlohmann::json SpecialStagesJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

bool PackListsStage(const nlohmann::json& index, int stage) {
    const std::string map = "stages/map" + std::to_string(stage) + ".json";
    for (const auto& entry : index["mapDatabases"])
        if (entry == map)
            return true;
    return false;
}

// The assets folder the runs play (empty: the built-in one).
std::string SpecialStagesAssets() {
    const fs::path real = Assets::BuiltInRoot();
    const nlohmann::json index = SpecialStagesJson(real / "content" / "ResourcesData.json");
    if (!index.is_object()) {
        ADD_FAILURE() << "the pack's index does not read";
        return {};
    }
    if (PackListsStage(index, 8) && PackListsStage(index, 9))
        return {};
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    const fs::path root = fs::path(tmp ? tmp : "/tmp") / ("special-stages-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directories(root / "content" / "standins");
    fs::create_directories(root / "localization");
    for (const fs::directory_entry& e : fs::directory_iterator(real))
        if (e.path().filename() != "content" && e.path().filename() != "localization")
            fs::create_directory_symlink(fs::absolute(e.path()), root / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(real / "content"))
        if (e.path().filename() != "ResourcesData.json")
            fs::create_symlink(fs::absolute(e.path()), root / "content" / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(real / "localization"))
        if (e.path().filename() != "Content.tsv")
            fs::create_symlink(fs::absolute(e.path()), root / "localization" / e.path().filename());

    nlohmann::json grown = index;
    std::stringstream texts;
    texts << std::ifstream(real / "localization" / "Content.tsv").rdbuf();
    for (int stage = int(grown["mapDatabases"].size()) + 1; stage < 8; ++stage) {
        nlohmann::json map = SpecialStagesJson(real / "content" / "stages" / "map5.json");
        map["stage"] = stage;
        const std::string file = "standins/map" + std::to_string(stage) + ".json";
        std::ofstream(root / "content" / file) << map.dump();
        grown["mapDatabases"].push_back(file);
        grown["rewardsVictories"].push_back("rewards/victory5.json");
        grown["dataSpawnEnemiesNormal"].push_back("waves/normal5.json");
        texts << "name_map" << stage << "\tStand-in\tSuppléant\n";
        texts << "describe_map" << stage << "\tStand-in\tSuppléant\n";
    }
    for (int stage : {8, 9}) {
        grown["mapDatabases"].push_back("stages/map" + std::to_string(stage) + ".json");
        grown["rewardsVictories"].push_back("rewards/victory" + std::to_string(stage) + ".json");
        grown["dataSpawnEnemiesNormal"].push_back("waves/normal" + std::to_string(stage) + ".json");
    }
    std::ofstream(root / "content" / "ResourcesData.json") << grown.dump(2);
    std::ofstream(root / "localization" / "Content.tsv") << texts.str();
    return root.string();
}

const std::string& SpecialStagePack() {
    static const std::string pack = SpecialStagesAssets();
    return pack;
}

std::string SpecialStageArgs(int stage) {
    return (SpecialStagePack().empty() ? std::string() : "--assets " + SpecialStagePack() + " ") + "--battle " +
           std::to_string(stage) + " --level normal --seed 3";
}

// The pack the runs play passes the content check, its new stages included.
TEST(SpecialStages, ThePackPassesTheContentCheck) {
    const std::string cmd = std::string(LANEWARDEN_BIN) +
                            (SpecialStagePack().empty() ? "" : " --assets " + SpecialStagePack()) +
                            " content-check >/dev/null 2>&1";
    EXPECT_EQ(ExitCode(std::system(cmd.c_str())), 0) << cmd;
}

class SpecialStageScript : public ::testing::TestWithParam<int> {};

// Stage 8 carries the angel crystal, whose board these runs do not close: they
// play where the angel has been won already and the crystal stays away (the
// gimmicks' own run, GimmickScriptTest, plays it).
std::vector<std::string> SpecialStageStore(int stage) {
    if (stage == 8)
        return {"set-int PetUnlockedangel 1"};
    return {};
}

TEST_P(SpecialStageScript, IsWonByItsRunAndLostWithoutTowers) {
    const int stage = GetParam();
    const std::string name = "stage" + std::to_string(stage) + "_normal.script";
    int status = -1;
    std::vector<nlohmann::json> events =
        RunScript("special-stage", SpecialStageArgs(stage), name, &status, SpecialStageStore(stage));
    EXPECT_EQ(status, 0);
    ExpectWonToTheLastWave(events);
    std::vector<nlohmann::json> starts = OfType(events, "battle_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["stage"], stage);
    EXPECT_FALSE(OfType(events, "tower_upgraded").empty());
    // The stage brings its special kinds, and they fall (or burst) on the field.
    const std::set<std::string> kinds =
        stage == 8 ? std::set<std::string>{"enemy14", "enemy15", "enemy16", "enemy17", "enemy18"}
                   : std::set<std::string>{"enemy19", "enemy20", "enemy21", "enemy22", "enemy23"};
    std::set<std::string> killed;
    for (const char* type : {"enemy_killed", "enemy_replaced"})
        for (const nlohmann::json& e : OfType(events, type))
            killed.insert(e["enemy"].get<std::string>());
    for (const std::string& kind : kinds)
        EXPECT_TRUE(killed.count(kind)) << kind;
    if (stage == 9) {
        EXPECT_FALSE(OfType(events, "enemy_replaced").empty()) << "the splitters burst";
        // The Vermando on its spot stands up at the fifth wave and leaves one enemy in its place.
        EXPECT_EQ(OfType(events, "vermando_standup").size(), 1u);
        size_t replacements = 0;
        for (const nlohmann::json& e : OfType(events, "enemy_spawned"))
            replacements += e["by"] == "vermando";
        EXPECT_EQ(replacements, 1u);
    }

    status = -1;
    events = RunScript("special-stage-none", SpecialStageArgs(stage), "stage1_no_towers.script", &status,
                       SpecialStageStore(stage));
    EXPECT_EQ(status, 0);
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle with no towers did not end";
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, SpecialStageScript, ::testing::Values(8, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "stage_" + std::to_string(info.param) + "_normal";
                         });

} // namespace
} // namespace lw::test
