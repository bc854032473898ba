/*
 * Plays a battle through the test driver and reads back what the HUD shows: texts found by scene
 * path, panel visibility and recorded sounds. Gold, lives and the wave number are set through
 * GamePlay_Data, and their counters are read with no step in between, so the widgets have to
 * update inside the setter call. The countdown's progress, the wave banner's hiding and the gold
 * pop's end need the driver's clock advanced first. Wave texts and star draws are checked through
 * static functions, with no battle started.
 */
#include "battle/ControlsTestSupport.h"

#include "battle/hud/CharacterInformation.h"
#include "battle/hud/CoinPop.h"
#include "battle/hud/EquipmentPop.h"
#include "battle/hud/WaveDisplay.h"
#include "battle/state/Timer.h"
#include "battle/state/WaveObject.h"
#include "platform/ui/Text.h"

namespace lw::test {
namespace {

class BattleHudTest : public ControlsTest {
protected:
    // A missing widget gives a placeholder holding its path, so the failed comparison names the
    // path instead of dereferencing null.
    std::string TextAt(std::string_view path) const {
        Text* t = driver.FindComponent<Text>(path);
        return t ? t->text : "<no text at " + std::string(path) + ">";
    }
    // Counts over the whole recorded list, so an unchanged number later in a test means no new
    // sound was played.
    int Count(const char* sound) const { return int(std::count(boards.sounds.begin(), boards.sounds.end(), sound)); }
};

TEST(WaveTexts, CounterAndBanner) {
    struct Case {
        int wave, max;
        const char* counter;
        const char* banner;
    };
    // The two texts differ only for a maximum of 0: the counter shows "***", while the banner
    // treats wave 0 of 0 as the last. A wave past the maximum, 11 of 10, still reads as the last
    // one.
    const Case cases[] = {
        {0, 0, "***", "Last wave"},   {0, 10, "0/10", "Wave 0/10"},       {3, 10, "3/10", "Wave 3/10"},
        {9, 10, "9/10", "Wave 9/10"}, {10, 10, "Last wave", "Last wave"}, {11, 10, "Last wave", "Last wave"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaveDisplay::TextFor(c.wave, c.max), c.counter) << c.wave << "/" << c.max;
        EXPECT_EQ(WaveObject::TextFor(c.wave, c.max), c.banner) << c.wave << "/" << c.max;
    }
}

// The counters follow the battle data; a lost life sounds, a won one not.
TEST_F(BattleHudTest, TheCountersShowGoldLivesWaveAndStage) {
    GameSetup::stageSelect = 1;
    StartPlayable({{{kSitter, 1}}, {{kSitter, 1}}, {{kSitter, 1}}});
    const std::string hud = "GamePlay/HUD/Widgets/";
    EXPECT_EQ(TextAt(hud + "Gold/Text"), std::to_string(GamePlay_Data::Money()));
    EXPECT_EQ(TextAt(hud + "Lives/Text"), std::to_string(GamePlay_Data::Healthy()));
    EXPECT_EQ(TextAt(hud + "Stage/Text"), "1");
    EXPECT_EQ(TextAt(hud + "WaveCounter/Text"), "0/3");

    GamePlay_Data::SetMoney(1234);
    EXPECT_EQ(TextAt(hud + "Gold/Text"), "1234");
    const int lives = GamePlay_Data::Healthy();
    // Two lives go in one change and the sound is counted once: it follows the fall, not the
    // number of lives lost.
    GamePlay_Data::SetHealthy(lives - 2);
    EXPECT_EQ(TextAt(hud + "Lives/Text"), std::to_string(lives - 2));
    EXPECT_EQ(Count("healthy_broken"), 1);
    GamePlay_Data::SetHealthy(lives - 1);
    EXPECT_EQ(TextAt(hud + "Lives/Text"), std::to_string(lives - 1));
    EXPECT_EQ(Count("healthy_broken"), 1);

    GamePlay_Data::SetWaveCurrent(2);
    EXPECT_EQ(TextAt(hud + "WaveCounter/Text"), "2/3");
    // The banner is read only after ActiveWave, and the wave number is set before it.
    GamePlay_UIs::Instance()->ActiveWave();
    EXPECT_EQ(TextAt("GamePlay/HUD/Wave"), "Wave 2/3");
    GamePlay_Data::SetWaveCurrent(3);
    GamePlay_UIs::Instance()->ActiveWave();
    EXPECT_EQ(TextAt("GamePlay/HUD/Wave"), "Last wave");
    EXPECT_EQ(TextAt(hud + "WaveCounter/Text"), "Last wave");
    driver.AdvanceRealSeconds(3);
    EXPECT_FALSE(driver.Find("GamePlay/HUD/Wave")->activeSelf());
}

// A countdown of 1 min 5 s shows 00:01:05, then each second down to
// 00:00:01, and calls back 65 s after it started; Stop ends one silently.
TEST_F(BattleHudTest, ACountdownCountsDownAndCallsBackOnce) {
    StartPlayable();
    GameObject* panel = driver.Find("GamePlay/HUD/Widgets/Timer");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    const std::string text = "GamePlay/HUD/Widgets/Timer/Text";
    int calls = 0;
    const double started = Time::time();
    double calledAt = -1;
    Timer::CountDown(65, [&] {
        ++calls;
        calledAt = Time::time();
    });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextAt(text), "00:01:05");
    // The display rounds up: 63.99 s are left here and show as 64. After 63 s more, 0.99 s are
    // left and still show as 1, with no call yet.
    driver.AdvanceSeconds(1.01);
    EXPECT_EQ(TextAt(text), "00:01:04");
    driver.AdvanceSeconds(63);
    EXPECT_EQ(TextAt(text), "00:00:01");
    EXPECT_EQ(calls, 0);
    driver.AdvanceSeconds(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt - started, 65, 0.05);
    // Running out leaves the panel on screen; Stop, further down, hides it.
    EXPECT_TRUE(panel->activeSelf());
    driver.AdvanceSeconds(3);
    EXPECT_EQ(calls, 1);

    // A countdown of 0 calls back before CountDown returns, with no step needed.
    Timer::CountDown(0, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    Timer::CountDown(10, [&] { ++calls; });
    Timer::Stop();
    EXPECT_FALSE(panel->activeSelf());
    // 12 s is longer than the stopped countdown's 10 s, so a callback still pending would have
    // raised the count.
    driver.AdvanceSeconds(12);
    EXPECT_EQ(calls, 2);
}

// The unit information panel fills from the unit and closes at the next touch.
TEST_F(BattleHudTest, TheInformationPanelShowsAUnitAndClosesOnTheNextTouch) {
    StartPlayable();
    GameObject* panel = driver.Find("GamePlay/HUD/Widgets/CharacterInformation");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    CharacterInfo info{"icon_archer", "Archer", "Shoots", 12500, 1.25f, 3.5f, 2500};
    CharacterInformation::ShowInfo(info);
    EXPECT_TRUE(panel->activeSelf());
    const std::string p = "GamePlay/HUD/Widgets/CharacterInformation/";
    EXPECT_EQ(TextAt(p + "Name"), "Archer");
    EXPECT_EQ(TextAt(p + "Damage"), "10 - 14");
    // Speed and range are written with two decimals, so 3.5 becomes 3.50, and 2500 hp is shortened
    // to 2.5k.
    EXPECT_EQ(TextAt(p + "Speed"), "1.25");
    EXPECT_EQ(TextAt(p + "Range"), "3.50");
    EXPECT_EQ(TextAt(p + "Hp"), "2.5k");
    // Steps without a touch leave the panel open.
    driver.Step(2);
    EXPECT_TRUE(panel->activeSelf());
    driver.TapScreen({100, 400});
    EXPECT_FALSE(panel->activeSelf());
}

// Calling a wave early pops the gold won at the indicator, which then goes
// back to its pool.
TEST_F(BattleHudTest, AnEarlyCallPopsItsGold) {
    StartPlayable({{{kSitter, 1}}, {{kSitter, 1}}});
    ASSERT_EQ(Indicators().size(), 1u);
    driver.AdvanceSeconds(5);
    const std::string path = Indicators()[0]->gameObject()->Path();
    ASSERT_TRUE(driver.Tap(path));
    // Both taps go to the same indicator, and together they make one wave_called event.
    ASSERT_TRUE(driver.Tap(path));
    driver.Step();
    ASSERT_EQ(Events("wave_called").size(), 1u);
    // The amount is taken from the event, so the test holds whatever the early call pays.
    const int bonus = Events("wave_called")[0]["bonus"];
    std::vector<CoinPop*> pops;
    driver.engine().FindObjectsOfType(pops);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_TRUE(pops[0]->gameObject()->activeInHierarchy());
    EXPECT_EQ(pops[0]->countText.Get()->text, "+" + std::to_string(bonus));
    driver.AdvanceRealSeconds(1.2);
    // The pointer may still be used here because the finished pop is switched off, not destroyed.
    EXPECT_FALSE(pops[0]->gameObject()->activeInHierarchy());
}

// An equipment drop is star 1 before stage 30 and star 3 a quarter of the
// time from stage 30 on.
TEST(EquipmentDrop, StarsByStage) {
    // A fixed seed makes the draws repeat from run to run.
    Random::SeedAll(11);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(EquipmentPop::DrawStar(29), 1);
    int threes = 0;
    for (int i = 0; i < 4000; ++i)
        threes += EquipmentPop::DrawStar(30) == 3;
    // About 1000 threes are expected in 4000 draws; the tolerance lets 880 to 1120 pass.
    EXPECT_NEAR(threes / 4000.0, 0.25, 0.03);
}

} // namespace
} // namespace lw::test
