#include "battle/BattleFlowTestSupport.h"

#include "battle/state/GamePlay_SpeedGame.h"
#include "platform/ui/Image.h"

namespace lw::test {
namespace {

class TimeScaleTest : public BattleFlowTest {
protected:
    void SetUp() override {
        Install({{{kSitter, 1}}});
        StartBattle();
        driver.Step();
        ASSERT_NE(state(), nullptr);
    }
};

// The engine's time scale is the product of every battle flag and the ads
// factor, whatever order the flags were set in.
TEST_F(TimeScaleTest, EngineTimeScaleIsTheProductOfTheFlagsAndTheAdsFactor) {
    struct Case {
        const char* what;
        bool pause, slow, tutorial, watchVideo, gunIntroduce, pickGun;
        float speed, multiply, ads;
        float expected;
    };
    const Case cases[] = {
        {"nothing set", false, false, false, false, false, false, 1, 1, 1, 1},
        {"double speed", false, false, false, false, false, false, 2, 1, 1, 2},
        {"slow motion", false, true, false, false, false, false, 1, 1, 1, 0.2f},
        {"slow motion at double speed", false, true, false, false, false, false, 2, 1, 1, 0.4f},
        {"pause", true, false, false, false, false, false, 1, 1, 1, 0},
        {"pause during slow motion at double speed", true, true, false, false, false, false, 2, 1, 1, 0},
        {"tutorial freeze", false, false, true, false, false, false, 1, 1, 1, 0},
        {"extra-life prompt", false, false, false, true, false, false, 1, 1, 1, 0},
        {"gun introduction", false, false, false, false, true, false, 1, 1, 1, 0},
        {"picking a gun", false, false, false, false, false, true, 1, 1, 1, 0.3f},
        {"scripted slow-down", false, false, false, false, false, false, 2, 0.5f, 1, 1},
        {"rewarded ad", false, false, false, false, false, false, 2, 1, 0, 0},
        {"rewarded ad and pause", true, false, false, false, false, false, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        GamePlay_State* s = state();
        s->SetIsPauseGame(c.pause);
        s->SetIsSlowMotion(c.slow);
        s->SetIsTutorial(c.tutorial);
        s->SetIsShowWatchVideoPushHealthy(c.watchVideo);
        s->SetIsShowGunIntroduce(c.gunIntroduce);
        s->SetIsPickGun(c.pickGun);
        s->SetSpeedGame(c.speed);
        s->SetTimeScaleMultiply(c.multiply);
        TimeGame::SetTimeScaleAds(c.ads);
        EXPECT_NEAR(Time::timeScale(), c.expected, 1e-6) << c.what;
        TimeGame::SetTimeScaleAds(1);
    }
}

// Clearing one flag never clears another: a speed chosen while paused, and
// slow motion under a pause, come back on resume; each of two pauses (an ad
// and the battle's) holds time until both are lifted.
TEST_F(TimeScaleTest, FlagsAreIndependentAndResumeRestoresTheRest) {
    GamePlay_State* s = state();
    s->SetIsSlowMotion(true);
    s->SetIsPauseGame(true);
    s->SetSpeedGame(2);
    EXPECT_EQ(Time::timeScale(), 0);
    s->SetIsPauseGame(false);
    EXPECT_NEAR(Time::timeScale(), 0.4f, 1e-6);
    s->SetIsSlowMotion(false);
    EXPECT_EQ(Time::timeScale(), 2);

    TimeGame::SetTimeScaleAds(0);
    s->SetIsPauseGame(true);
    TimeGame::SetTimeScaleAds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    s->SetIsPauseGame(false);
    EXPECT_EQ(Time::timeScale(), 2);

    // Writing a field and applying it by hand is the same as the setter.
    s->isTutorial = true;
    s->ApplyTimeScale();
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(TimeScaleTest, AfterFreeTheFlagsNoLongerReachTheTimeScale) {
    GamePlay_State* s = state();
    s->SetSpeedGame(2);
    s->Free();
    EXPECT_EQ(Time::timeScale(), 1);
    s->SetIsPauseGame(true);
    EXPECT_EQ(Time::timeScale(), 1);
}

// The HUD's speed button, pressed through the input path: 1 → 2 → 1, the
// sprite following; pressed while paused, the speed waits for the resume.
TEST_F(TimeScaleTest, SpeedButtonTogglesAndIsRememberedUnderAPause) {
    auto* speed = driver.FindComponent<GamePlay_SpeedGame>("GamePlay");
    auto* image = driver.FindComponent<Image>("GamePlay/HUD/ButtonSpeed");
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(driver.Tap("GamePlay/HUD/ButtonSpeed"));
    EXPECT_EQ(state()->SpeedGame(), 2);
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_EQ(speed->spriteIndex(), 1);
    EXPECT_EQ(image->sprite, "button_speed2");
    ASSERT_TRUE(driver.Tap("GamePlay/HUD/ButtonSpeed"));
    EXPECT_EQ(state()->SpeedGame(), 1);
    EXPECT_EQ(image->sprite, "button_speed1");

    state()->SetIsPauseGame(true);
    ASSERT_TRUE(driver.Tap("GamePlay/HUD/ButtonSpeed"));
    EXPECT_EQ(Time::timeScale(), 0);
    state()->SetIsPauseGame(false);
    EXPECT_EQ(Time::timeScale(), 2);
}

// Slow motion lasts its time in real time from the last call, so a pause
// does not stretch it and a second call restarts it.
TEST_F(TimeScaleTest, SlowMotionRunsInRealTimeAndRestartsOnASecondCall) {
    controller()->SlowMotion(2);
    EXPECT_NEAR(Time::timeScale(), 0.2f, 1e-6);
    driver.AdvanceRealSeconds(1);
    controller()->SlowMotion(2);
    driver.AdvanceRealSeconds(1.5);
    EXPECT_TRUE(state()->IsSlowMotion());
    driver.AdvanceRealSeconds(0.6);
    EXPECT_FALSE(state()->IsSlowMotion());
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
} // namespace lw::test
