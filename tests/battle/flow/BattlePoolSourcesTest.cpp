// The battle scene provides the pooled effects that units ask for by name:
// a name without a source shows nothing and only warns, so a template that
// names an effect the scene lacks is found here rather than by looking.

#include "battle/BattleFlowTestSupport.h"

#include "shell/PoolingManager.h"
#include "support/ContentStrings.h"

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
    test::VisitContentStrings(TempAssets::Real() / "templates",
                              [&](const std::string&, const std::string& field, const std::string& text) {
                                  if (field == "healName" && !text.empty())
                                      names.insert(text);
                              });
    EXPECT_TRUE(names.count("Heal")) << "the shipped heroes and soldiers name their heal effect";
    for (const std::string& name : names)
        EXPECT_NE(pool->FindSource(name), nullptr) << name;
}

} // namespace
} // namespace lw::test
