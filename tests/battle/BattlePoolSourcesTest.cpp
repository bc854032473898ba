// The battle scene provides the pooled effects that units ask for by name:
// a name without a source shows nothing and only warns, so a template that
// names an effect the scene lacks is found here rather than by looking.

#include "BattleFlowTestSupport.h"

#include "shell/PoolingManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace lw::test {
namespace {

class BattlePoolSourcesTest : public BattleFlowTest {};

TEST_F(BattlePoolSourcesTest, EveryEffectTheUnitsNameIsASourceOfTheBattlesPool) {
    Install({{{kSitter, 1}}});
    StartBattle();
    driver.Step(2);
    PoolingManager* pool = PoolingManager::Instance();
    ASSERT_NE(pool, nullptr);

    // The pops and marks the combat code shows by fixed name, and every
    // heal effect a shipped unit template names.
    std::set<std::string> names{"Hit", "CritPop", "HeadshotPop", "GoldPop", "Immunity"};
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (auto h = j.find("healName"); h != j.end() && h->is_string() && !h->get<std::string>().empty())
                names.insert(h->get<std::string>());
            for (const auto& item : j.items())
                walk(item.value());
        } else if (j.is_array()) {
            for (const nlohmann::json& e : j)
                walk(e);
        }
    };
    for (const auto& e : std::filesystem::recursive_directory_iterator(TempAssets::Real() / "templates")) {
        if (e.path().extension() != ".json")
            continue;
        std::ifstream in(e.path());
        walk(nlohmann::json::parse(in, nullptr, false));
    }
    EXPECT_TRUE(names.count("Heal")) << "the shipped heroes and soldiers name their heal effect";
    for (const std::string& name : names)
        EXPECT_NE(pool->FindSource(name), nullptr) << name;
}

} // namespace
} // namespace lw::test
