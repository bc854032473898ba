#include "TutorialTestSupport.h"

#include "battle/flow/DirectManager.h"
#include "platform/Time.h"
#include "scripts/GamePlay_Tutorials_NextWave.h"

#include <string>

namespace lw::test {
namespace {

class TutorialNextWaveTest : public TutorialBattleTest {
protected:
    TutorialNextWaveTest() { nextWave = tutorial->GetComponent<GamePlay_Tutorials_NextWave>(); }
    GamePlay_Tutorials_NextWave* nextWave = nullptr;
};

// A touch away from the indicator ends only the unforced step; the wave
// call ends both, and game time runs again after either.
TEST_F(TutorialNextWaveTest, AnyTouchEndsTheUnforcedStepOnlyTheCallEndsTheForcedOne) {
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced" : "unforced");
        ASSERT_TRUE(driver.RunUntil([] { return DirectManager::IsAction(); }, 600));
        const std::size_t called = Events("wave_called").size();
        bool ended = false;
        Run(nextWave->NextWave(force), ended);
        ASSERT_TRUE(driver.RunUntil([&] { return hand->gameObject()->activeSelf(); }, 300));
        EXPECT_EQ(Time::timeScale(), 0.f);
        const std::string indicator = Events("tutorial_hint").back()["path"].get<std::string>();

        driver.TapScreen({20, 20}); // a corner of the map, far from the indicator
        driver.Step(2);
        EXPECT_EQ(ended, !force);
        if (force) {
            ASSERT_TRUE(driver.Tap(indicator));
            driver.Step();
            ASSERT_TRUE(driver.Tap(indicator));
            ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 60));
            EXPECT_EQ(Events("wave_called").size(), called + 1);
        } else {
            EXPECT_EQ(Events("wave_called").size(), called);
        }
        EXPECT_FALSE(hand->gameObject()->activeSelf());
        EXPECT_GT(Time::timeScale(), 0.f);
    }
}

} // namespace
} // namespace lw::test
