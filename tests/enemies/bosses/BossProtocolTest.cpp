// A stage boss in the wave loop: one enemy while it fights, the waves go on
// while it is alone, and at the last wave the kill-the-boss deadline.
#include "BossTestSupport.h"

#include "battle/hud/GamePlay_UIs.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/Timer.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/Eyestone.h"
#include "enemies/bosses/EyestoneHead.h"

namespace lw::test {
namespace {

class BossProtocolTest : public BossBattleTest {
protected:
    // The Eyestone above the road, waking at `waveAction`.
    GameObject* Eyestone(int waveAction) {
        GameObject* boss = Templates::Instantiate("Boss_Eyestone", Vector3{0, 5, 5});
        EXPECT_NE(boss, nullptr) << (errors.empty() ? "" : errors.back());
        if (boss)
            boss->GetComponent<lw::Eyestone>()->waveAction = waveAction;
        driver.Step(2); // on the map before the first call, as a stage's boss is
        return boss;
    }
    static Base_Healthy* Head(GameObject* boss) { return Health(boss->Find("Head")); }
    // Frames until the boss has risen (its appearance lasts 2.5 s).
    void WaitWake() {
        ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    }
};

// With the boss, two sitters make 3; one knocked down leaves 2 and the next
// wave waits; the second leaves the boss alone and the next wave is prepared.
TEST_F(BossProtocolTest, ALivingBossAloneDoesNotHoldBackTheNextWave) {
    Install({{{kSitter, 2}}, {{kSitter, 1}}, {{kSitter, 1}}});
    StartBattle();
    GameObject* boss = Eyestone(1);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0) << "asleep, the boss is not counted";
    spawner()->CallNextWave();
    driver.Step(2);
    WaitWake();
    EXPECT_EQ(Phases(), std::vector<std::string>{"woke"});
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 3);
    KnockDownEnemies(1);
    driver.AdvanceSeconds(5);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 2);
    EXPECT_EQ(Events("wave_announced").size(), 1u) << "the count at 2 holds the next wave";
    KnockDownEnemies();
    driver.Step(3);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
    EXPECT_EQ(Events("wave_announced").size(), 2u) << "the boss alone lets the next wave come";
    EXPECT_TRUE(Head(boss)->IsLife());
}

// The Eyestone wakes at the last wave and its deadline starts at the same
// call: the notice comes once the boss is the only enemy left, and the
// defeat 123 s after it, unless the count has reached 0 before. The head
// leaves the count 6 s plus its 2 s death clip after its knock-down. (The
// last wave brings two sitters: with one, a single enemy would be left
// before the rising boss counts, and no deadline would follow.)
TEST_F(BossProtocolTest, TheLastWaveEndsInDefeat123SecondsAfterTheNoticeUnlessTheBossIsGoneFirst) {
    struct Case {
        float killAfter; // seconds after the notice; < 0 for never
        bool victory;
    };
    for (Case c : {Case{-1, false}, Case{114, true}, Case{116, false}}) {
        SCOPED_TRACE(c.killAfter);
        EventLog::ClearCaptured();
        Install({{{kPopper, 1}}, {{kSitter, 2}}});
        StartBattle();
        GameObject* boss = Eyestone(2);
        CallWaves(60 * 3);
        ASSERT_EQ(GamePlay_Data::WaveCurrent(), 2);
        WaitWake();
        EXPECT_EQ(GamePlay_Data::CountEnemies(), 3);
        KnockDownEnemies(1);
        driver.AdvanceSeconds(1);
        EXPECT_EQ(Phases(), std::vector<std::string>{"woke"}) << "no notice while another enemy lives";
        KnockDownEnemies();
        ASSERT_TRUE(driver.RunUntil([this] { return Phases().size() == 2; }, 10));
        EXPECT_EQ(Phases().back(), "deadline");
        ASSERT_NE(Timer::Instance(), nullptr);
        EXPECT_TRUE(Timer::Instance()->gameObject()->activeSelf()) << "the countdown shows";
        GameObject* notify = GamePlay_UIs::Instance()->notifyKillBoss.Get();
        EXPECT_TRUE(notify && notify->activeSelf()) << "the kill-the-boss notice shows";
        const double notice = Time::time();
        if (c.killAfter >= 0) {
            driver.AdvanceSeconds(c.killAfter);
            Head(boss)->KnockedDown();
        }
        ASSERT_TRUE(driver.RunUntil([] { return GamePlay_Controller::Instance()->callEndGame; }, 60 * 200));
        const double called = Time::time();
        ASSERT_TRUE(RunToEnd());
        ASSERT_EQ(Events("battle_end").size(), 1u);
        EXPECT_EQ(Events("battle_end")[0]["victory"], c.victory);
        if (!c.victory) {
            EXPECT_NEAR(called - notice, BossDeadline::kDeadline + BossDeadline::kGrace, 0.05);
        }
    }
}

// A boss killed before the last wave is out never shows the notice, and the
// battle is won once the last enemies are gone.
TEST_F(BossProtocolTest, ABossKilledBeforeTheLastWaveSetsNoDeadline) {
    Install({{{kSitter, 1}}, {{kPopper, 1}}});
    StartBattle();
    GameObject* boss = Eyestone(1);
    spawner()->CallNextWave();
    driver.Step(2);
    WaitWake();
    Head(boss)->KnockedDown();
    driver.AdvanceSeconds(9);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"woke", "dead"}));
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
    KnockDownEnemies();
    CallWaves(60 * 3);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Events("battle_end")[0]["victory"], true);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"woke", "dead"}));
}

} // namespace
} // namespace lw::test
