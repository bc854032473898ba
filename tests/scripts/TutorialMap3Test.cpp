#include "allies/HeroTestSupport.h"

#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/state/GamePlay_State.h"
#include "scripts/GamePlay_Tutorial_Map3.h"
#include "scripts/ScriptComponents.h"

namespace lw::test {
namespace {

// The bear's stage lesson on the heroes' fixture, which has the hero column
// but no battle controller, wave spawner, roads, bush or lesson mark: every
// step past the wait finds its piece missing.
class TutorialMap3Test : public HeroTest {
protected:
    void SetUp() override {
        RegisterScriptComponents();
        assets().LinkFolder("templates/scripts");
        Install();
        StartScene();
        ASSERT_TRUE(WalkIn());
        state = CreateObject("State")->AddComponent<GamePlay_State>();
        GameSetup::gameMode = GameMode::normal;
        GameSetup::stageSelect = GamePlay_Tutorial_Map3::kStage;
        CreateObject("Lesson")->AddComponent<GamePlay_Tutorial_Map3>();
        driver.Step();
    }

    GamePlay_State* state = nullptr;
};

// The lesson waits for slot 2 and starts nothing before; once a hero fills
// it, each missing piece is skipped with a log line and the lesson ends
// with the battle running.
TEST_F(TutorialMap3Test, WaitsForTheSecondSlotThenSkipsWhatIsMissing) {
    driver.AdvanceSeconds(10);
    EXPECT_TRUE(Events("tutorial_step").empty());
    EXPECT_TRUE(Events("tutorial_done").empty());
    EXPECT_TRUE(Events("enemy_spawned").empty());

    HeroUI* slot = HeroTable::GetHeroUI(GamePlay_Tutorial_Map3::kHeroSlot);
    ASSERT_NE(slot, nullptr);
    slot->Setup(Andor());
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("tutorial_done").empty(); }, 60 * 30));
    EXPECT_FALSE(state->IsTutorial());
    EXPECT_TRUE(Events("enemy_spawned").empty()) << "no road, no enemies";
    size_t skillSteps = 0;
    for (const nlohmann::json& e : Events("tutorial_step"))
        skillSteps += e["step"] == 4 ? 1 : 0;
    EXPECT_EQ(skillSteps, 0u) << "with no enemy alive the skill step is skipped";
    errors.clear(); // the missing pieces are logged
}

} // namespace
} // namespace lw::test
