/*
 * Checks what a wizard ball does on landing: the hit on its target, the burn around it, the burst,
 * and the lava pool it may leave. The fixture builds one source ball; Armed takes a ball from it
 * and sets its shot fields, and the test then fires it and runs until it goes off. Balls are
 * reused, so fields a test changes have to be set between Armed and Fire.
 */
#include "towers/projectiles/ProjectileTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "shell/TargetMove.h"
#include "towers/PooledShots.h"
#include "towers/projectiles/Lava.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/WizardBall.h"

namespace lw::test {
namespace {

class WizardBallTest : public ProjectileTest {
protected:
    static constexpr const char* kBurst = "WizardBallExplosion_wizard";
    static size_t Bursts() { return PoolingManager::Instance()->CountActive(ProjectileSources::Get(kBurst)); }

    WizardBallTest() {
        ball = CreateObject("WizardBall", sources);
        ball->AddComponent<TargetMove>()->speed = 8;
        ball->AddComponent<WizardBall>()->explosive = kBurst;
    }

    // Sets the fields that differ between shots and clears the movement kinds and the lava, so a
    // reused ball starts plain. With no kinds listed a road unit burns. Speed and lavaSource are
    // left as they are.
    WizardBall* Armed(Vector3 at, float damage, float burn) {
        auto* shot = Take<WizardBall>(ball, at);
        shot->damager = Damager(damage);
        shot->damageBurn = burn;
        shot->timeBurn = 3;
        shot->layerOpponent = kEnemyMask;
        shot->TypeTargets.clear();
        shot->lavaAbilityData = {};
        return shot;
    }
    // Turns seconds into steps at 60 a second: the default 5 allows 300 steps. False means the
    // object was still active at the end.
    bool RunUntilOff(GameObject* o, double seconds = 5) {
        return driver.RunUntil([&] { return !o->activeSelf(); }, int(seconds * 60));
    }
    // The unit must carry a Base_Affect, since the component is used unchecked.
    static bool Burning(GameObject* unit) { return unit->GetComponent<Base_Affect>()->IsBurn(); }

    GameObject* ball = nullptr;
};

TEST_F(WizardBallTest, TheTargetTakesTheHitAndEverythingWithinOneOfTheLandingOnlyTheBurn) {
    struct Case {
        float targetHp;
        float targetAfter;
        bool targetBurns;
    };
    // A target that survives the hit burns too; one that it kills does not.
    for (Case c : {Case{100, 100 - 30 - 5, true}, Case{20, 0, false}}) {
        SCOPED_TRACE(c.targetHp);
        GameObject* target = Spawn({.name = "target", .position = At(3, 0), .maxHp = c.targetHp});
        // With the ball landing at x = 3, this unit is 0.8 away and the next one 1.6, on either
        // side of the radius of 1.
        GameObject* near = Spawn({.name = "near", .position = At(3.8f, 0), .maxHp = 100});
        GameObject* far = Spawn({.name = "far", .position = At(4.6f, 0), .maxHp = 100});
        WizardBall* shot = Armed(At(0, 0), 30, 5);
        shot->Fire(target);
        ASSERT_TRUE(RunUntilOff(shot->gameObject()));
        EXPECT_EQ(Bursts(), 1u) << "the ball bursts where it lands";
        EXPECT_FLOAT_EQ(Hp(target), c.targetAfter);
        EXPECT_EQ(Burning(target), c.targetBurns);
        EXPECT_FLOAT_EQ(Hp(near), 95) << "within 1: the burn's first tick, no hit";
        EXPECT_TRUE(Burning(near));
        EXPECT_FLOAT_EQ(Hp(far), 100) << "beyond 1: nothing";
        EXPECT_FALSE(Burning(far));
        for (GameObject* o : {target, near, far})
            o->SetActive(false);
        // Gives this pass's burst time to leave play: the next pass again expects exactly one
        // active burst.
        driver.AdvanceSeconds(0.5);
    }
}

TEST_F(WizardBallTest, ABallThatHasNotArrivedWithinThreeSecondsBurstsWithoutDamage) {
    GameObject* target = Spawn({.name = "target", .position = At(8, 0), .maxHp = 100});
    WizardBall* shot = Armed(At(-8, 0), 30, 5);
    // At speed 1 the 16 units from x = -8 to x = 8 cannot be covered in three seconds. Armed does
    // not touch the speed, so it is set on this ball.
    shot->targetMove->speed = 1;
    shot->Fire(target);
    // 2.9 seconds is just short of the limit; the further 0.2 makes 3.1, just past it.
    driver.AdvanceSeconds(2.9);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_EQ(Bursts(), 1u);
    EXPECT_FLOAT_EQ(Hp(target), 100);
    EXPECT_FALSE(Burning(target));
}

TEST_F(WizardBallTest, ABallWithLavaLeavesAPoolThatHurtsWhatWalksInAndGoesOffAfterItsTime) {
    // Health of 1000 lets the target outlive both the hit and the lava, so the later checks still
    // have a living unit in the pool.
    GameObject* target = Spawn({.name = "target", .position = At(3, 0), .maxHp = 1000, .boxWidth = 0.4f});
    // A burn of 0 keeps burn ticks out of the sums: 1000 - 10 - 70 = 920.
    WizardBall* shot = Armed(At(0, 0), 10, 0);
    shot->lavaSource = "Lava_wizard";
    // The 70 reaches the pool as its damage and the 2 is its time in seconds: still there after
    // one second, gone after a little over two.
    shot->lavaAbilityData = {true, 70, 2};
    shot->Fire(target);
    ASSERT_TRUE(RunUntilOff(shot->gameObject()));
    std::vector<Lava*> pools = ActiveShots<Lava>("Lava_wizard");
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_FLOAT_EQ(pools[0]->damager.damage, 70);
    EXPECT_EQ(pools[0]->layerTarget, kEnemyMask);
    driver.Step(2);
    EXPECT_FLOAT_EQ(Hp(target), 1000 - 10 - 70) << "the target in the pool takes its hit once";
    // A second later the target still stands in the pool, so an unchanged 920 shows that staying
    // inside does not hurt it again.
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Hp(target), 1000 - 10 - 70);
    driver.AdvanceSeconds(1.1);
    EXPECT_TRUE(ActiveShots<Lava>("Lava_wizard").empty()) << "off after the lava's time";
}

// A pooled ball keeps its last shot's fields: the second shot must burn by
// its own movement kinds, not by the first one's.
TEST_F(WizardBallTest, TheSamePooledBallFiredTwiceBurnsByEachShotsOwnArming) {
    GameObject* first = Spawn({.name = "first", .position = At(3, 0), .maxHp = 100});
    WizardBall* shot = Armed(At(0, 0), 10, 5);
    // Has to come after Armed, which clears the kinds.
    shot->TypeTargets = {MovementType::air};
    shot->Fire(first);
    ASSERT_TRUE(RunUntilOff(shot->gameObject()));
    // The kinds limit the burn, not the hit: 100 - 10 = 90, without the 5 of a first tick.
    EXPECT_FLOAT_EQ(Hp(first), 90);
    EXPECT_FALSE(Burning(first)) << "a road unit is not of the kinds the first shot burns";

    // Placed on the other side, six units from the first unit, so that one is out of reach of this
    // landing.
    GameObject* second = Spawn({.name = "second", .position = At(-3, 0), .maxHp = 100});
    WizardBall* again = Armed(At(0, 0), 20, 5);
    // With a different ball the test would say nothing about fields left over from the first shot.
    ASSERT_EQ(again, shot) << "the pool hands out the same ball";
    again->Fire(second);
    ASSERT_TRUE(RunUntilOff(again->gameObject()));
    EXPECT_FLOAT_EQ(Hp(second), 100 - 20 - 5);
    EXPECT_TRUE(Burning(second));
}

} // namespace
} // namespace lw::test
