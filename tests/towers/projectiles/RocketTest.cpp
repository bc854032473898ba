/*
 * Launches pooled rockets at placed enemies, steps the game until they burst, then reads health,
 * active copies and sound counts to tell what was hit. A test puts damage, range and targets on
 * the rocket before it calls Fire, because Fire starts the flight. For the chasing and arc
 * rockets, bursting and switching off are two moments: the burst moves the rocket far away in z
 * while it stays active, and only later does it go off. Tests that loop over cases share one
 * scene, so they compare sounds with a count taken before launch and put enemies and rockets away
 * before the next pass.
 */
#include "towers/projectiles/HeavyShotTestSupport.h"

#include "towers/projectiles/RocketChase.h"
#include "towers/projectiles/RocketPointer.h"
#include "towers/projectiles/RocketTwisted.h"
#include "towers/projectiles/Rocket_Bloon_Skill.h"

namespace lw::test {
namespace {

class RocketTest : public HeavyShotTest {
protected:
    // Arms the rocket with 100 damage, so one hit takes an enemy from 1000 to 900. It can return
    // null, so callers check the result before they fire.
    RocketChase* Rocket(Vector3 at = At(0, -2)) {
        RocketChase* r = Shot<RocketChase>("RocketChase_turret", at);
        if (r)
            r->damager = Damager(100);
        return r;
    }
    // Steps until the rocket has burst (moved out of sight); false after `seconds`.
    bool RunUntilBurst(RocketChase* r, double seconds = 7) {
        // Watches the position and not the active flag, since a burst rocket stays active while
        // hidden. The limit is counted in steps at 60 a second: the default 7 s gives 420.
        return driver.RunUntil([&] { return r->transform().position().z < -500; }, int(seconds * 60));
    }
};

// The area hit is centred on the target's feet, wherever the rocket is when
// it arrives; the rocket then hides and goes off 2 s later.
TEST_F(RocketTest, AChasingRocketBurstsOnItsTargetsFeetAndHidesBeforeItGoesOff) {
    GameObject* target = Enemy("target", At(3, 1));
    // Stands 0.6 from the target, so its centre is outside the 0.5 radius and only its box reaches
    // in. The one at 4.5 is 1.5 away and stays clear.
    GameObject* beside = Enemy("beside", At(3.6f, 1));
    GameObject* away = Enemy("away", At(4.5f, 1));
    RocketChase* rocket = Rocket();
    ASSERT_NE(rocket, nullptr);
    rocket->Fire(target);
    EXPECT_EQ(sound.Count("rocket"), 1);
    ASSERT_TRUE(RunUntilBurst(rocket));
    EXPECT_FLOAT_EQ(Hp(target), 900);
    EXPECT_FLOAT_EQ(Hp(beside), 900) << "within 0.5 and half its box of the target's feet";
    EXPECT_FLOAT_EQ(Hp(away), 1000);
    EXPECT_EQ(Active("RocketBurst_turret"), 1u);
    EXPECT_TRUE(rocket->gameObject()->activeSelf()) << "hidden while its trail fades";
    driver.AdvanceSeconds(2.1);
    EXPECT_FALSE(rocket->gameObject()->activeSelf());
}

// Without a target at launch, or once its target is lost with no other to
// turn to, the rocket still ends: it bursts harmlessly where it arrives or
// at its time-out. With a new target it turns to that one.
TEST_F(RocketTest, ARocketWithoutATargetOrLosingItEndsAllTheSame) {
    struct Case {
        const char* what;
        bool targetAtLaunch;
        bool newTarget;
    };
    const Case cases[] = {
        {"no target at launch", false, false},
        {"target lost, none to turn to", true, false},
        {"target lost, another found", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* first = Enemy("first", At(5, 2));
        GameObject* other = Enemy("other", At(-4, 2));
        RocketChase* rocket = Rocket();
        ASSERT_NE(rocket, nullptr);
        // Static, so the lambda below can read it without a capture. It is initialised only once
        // for the whole loop, which is why each case assigns it again.
        static GameObject* s_other = nullptr;
        s_other = c.newTarget ? other : nullptr;
        rocket->findNewTarget = [] { return s_other; };
        const int sounds = sound.Count("rocket");
        rocket->Fire(c.targetAtLaunch ? first : nullptr);
        EXPECT_EQ(sound.Count("rocket") - sounds, c.targetAtLaunch ? 1 : 0);
        if (c.targetAtLaunch) {
            // Lets the rocket fly for 10 steps first, so the target is lost in mid-flight and not
            // at launch.
            driver.Step(10);
            first->GetComponent<Base_Healthy>()->KnockedDown();
        }
        ASSERT_TRUE(RunUntilBurst(rocket)) << "the time-out ends every flight";
        // The rocket has to be off, not merely hidden, before the next case takes one from the
        // pool.
        ASSERT_TRUE(RunUntilOff(rocket->gameObject(), 3));
        EXPECT_FLOAT_EQ(Hp(other), c.newTarget ? 900 : 1000);
        // The next case places new enemies on the same spots; these would otherwise stand there
        // too and could be hit.
        first->SetActive(false);
        other->SetActive(false);
    }
}

// A target hidden at launch counts as hidden for the whole flight: the
// rocket turns to the shooter's choice at once.
TEST_F(RocketTest, ATargetHiddenAtLaunchIsGivenUpForTheShootersNextChoice) {
    GameObject* hidden = Spawn({.name = "hidden", .position = At(3, 1), .maxHp = 1000, .hidden = true});
    // Six units from the hidden enemy, so no single burst can reach both and the two health checks
    // tell which one was chosen.
    GameObject* other = Enemy("other", At(-3, 1));
    RocketChase* rocket = Rocket();
    static GameObject* s_other = nullptr;
    s_other = other;
    rocket->findNewTarget = [] { return s_other; };
    rocket->Fire(hidden);
    ASSERT_TRUE(RunUntilBurst(rocket));
    EXPECT_FLOAT_EQ(Hp(other), 900);
    EXPECT_FLOAT_EQ(Hp(hidden), 1000);
}

// A pooled rocket fired twice carries each launch's own arming.
TEST_F(RocketTest, TheSamePooledRocketFiredTwiceCarriesEachLaunchsArming) {
    GameObject* first = Enemy("first", At(3, 1));
    RocketChase* rocket = Rocket();
    // The two launches use very different damage: the second enemy ends at 1000 - 20 = 980, while
    // 300 left over from the first launch would give 700.
    rocket->damager = Damager(300);
    rocket->Fire(first);
    ASSERT_TRUE(RunUntilBurst(rocket));
    ASSERT_TRUE(RunUntilOff(rocket->gameObject(), 3));
    first->SetActive(false);
    GameObject* second = Enemy("second", At(-3, 1));
    RocketChase* again = Rocket();
    ASSERT_EQ(again, rocket) << "the pool hands out the same rocket";
    again->damager = Damager(20);
    again->Fire(second);
    ASSERT_TRUE(RunUntilBurst(again));
    EXPECT_FLOAT_EQ(Hp(second), 980);
}

// The burst in the air does no harm by itself, which the case without arc rockets shows: the
// victim keeps 1000. With one arc rocket the victim takes its 100. With three, only their number
// and that each one bursts are checked.
TEST_F(RocketTest, TheSkillRocketSplitsInTheAirIntoItsCountOfArcRockets) {
    struct Case {
        int split;
    };
    for (Case c : {Case{0}, Case{1}, Case{3}}) {
        SCOPED_TRACE(c.split);
        GameObject* victim = Enemy("victim", At(3, -2));
        Rocket_Bloon_Skill* skill = Shot<Rocket_Bloon_Skill>("Rocket_Bloon_Skill", At(0, -2));
        ASSERT_NE(skill, nullptr);
        skill->damager = Damager(100);
        skill->Range = 1;
        skill->LayerOpponent = kEnemyMask;
        skill->split = c.split;
        const int bursts = sound.Count("explosive_type2");
        skill->Fire(At(3, -2));
        ASSERT_TRUE(RunUntilOff(skill->gameObject()));
        EXPECT_EQ(sound.Count("explosive_type2") - bursts, 1);
        // The point aimed at lies at y = -2, so a burst above 0.5 cannot have happened on the
        // ground.
        EXPECT_GT(Copies("RocketBurst_turret").front()->transform().position().y, 0.5f) << "in the air";
        std::vector<GameObject*> rockets = Copies("RocketTwisted_bloon");
        ASSERT_EQ(rockets.size(), size_t(c.split));
        for (GameObject* r : rockets)
            ASSERT_TRUE(driver.RunUntil([&] { return r->transform().position().z < -500; }, 600));
        if (c.split == 1) {
            EXPECT_NEAR(rockets[0]->transform().position().x, 3, 0.05f) << "the one rocket lands on the point";
            EXPECT_FLOAT_EQ(Hp(victim), 900);
        }
        if (c.split == 0) {
            EXPECT_FLOAT_EQ(Hp(victim), 1000);
        }
        // Outlasts the 2 s for which burst rockets stay active. Without it the next case would
        // count this case's arc rockets among its own.
        driver.AdvanceSeconds(2.5);
        victim->SetActive(false);
    }
}

// An arc rocket bounces at most once: the bounce rocket goes for the second
// target and bounces no more.
TEST_F(RocketTest, AnArcRocketBouncesOnceToItsSecondTarget) {
    GameObject* first = Enemy("first", At(2, 0));
    GameObject* second = Enemy("second", At(5, 1));
    RocketTwisted* rocket = Shot<RocketTwisted>("RocketTwisted_bloon", At(-2, 0));
    ASSERT_NE(rocket, nullptr);
    rocket->damager = Damager(100);
    rocket->Range = 0.5f;
    rocket->bounceTarget = ObjectHandle(second);
    rocket->Fire(first);
    // Waits for the damage and not for the switch-off, so the first rocket is still active, though
    // hidden, when the copies are counted.
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(first) < 1000; }, 600));
    std::vector<GameObject*> rockets = Copies("RocketTwisted_bloon");
    ASSERT_EQ(rockets.size(), 2u) << "the first, hidden, and its bounce";
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(second) < 1000; }, 600));
    // Checked after the second hit, so it also shows that the bounce rocket did not hurt the first
    // enemy again.
    EXPECT_FLOAT_EQ(Hp(first), 900);
    EXPECT_FLOAT_EQ(Hp(second), 900);
    driver.AdvanceSeconds(2.5);
    EXPECT_TRUE(Copies("RocketTwisted_bloon").empty()) << "no third rocket";
}

// The marker is a pooled object of its own: one is active from launch and none once the rocket is
// off. With a range of 2 around (0, 0), the enemy at 1.5 is hit and the one at 2.5 is not.
TEST_F(RocketTest, AMarkedRocketShowsItsMarkerUntilItBurstsOnThePoint) {
    GameObject* inside = Enemy("inside", At(1.5f, 0));
    GameObject* outside = Enemy("outside", At(2.5f, 0));
    RocketPointer* rocket = Shot<RocketPointer>("RocketPointer_boss", At(-3, 2));
    ASSERT_NE(rocket, nullptr);
    rocket->damager = Damager(100);
    rocket->Range = 2;
    rocket->Fire(At(0, 0));
    EXPECT_EQ(sound.Count("rocket"), 1);
    ASSERT_EQ(Active("RocketHint_boss"), 1u);
    ASSERT_TRUE(RunUntilOff(rocket->gameObject()));
    EXPECT_EQ(Active("RocketHint_boss"), 0u);
    EXPECT_FLOAT_EQ(Hp(inside), 900);
    EXPECT_FLOAT_EQ(Hp(outside), 1000);
}

} // namespace
} // namespace lw::test
