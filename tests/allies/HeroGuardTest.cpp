#include "HeroTestSupport.h"

#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

class HeroGuardTest : public HeroTest {};

TEST_F(HeroGuardTest, WalksInFromTheHeroStartToItsHeroPoint) {
    Install();
    StartScene();
    ASSERT_NE(Hero(), nullptr);
    ASSERT_EQ(Events("hero_spawned").size(), 1u);
    EXPECT_EQ(Events("hero_spawned")[0]["hero"], "andor");
    EXPECT_LT(HeroPos().x, -5.5f);
    EXPECT_TRUE(HeroPart<Ally_Motor>()->forceMoving);
    // The lineup of stage 2 is Andor alone: the other slots are hidden with their skill panels.
    EXPECT_FALSE(Slot(2)->gameObject()->activeSelf());
    EXPECT_FALSE(Slot(3)->gameObject()->activeSelf());
    EXPECT_EQ(Charges()->count(), 2);

    double start = Time::time();
    ASSERT_TRUE(WalkIn());
    // 6 units at speed 2.
    EXPECT_NEAR(Time::time() - start, 3.0, 0.1);
    EXPECT_NEAR(HeroPos().x, 0, 1e-3);
    EXPECT_NEAR(HeroPos().y, 0, 1e-3);
    Vector3 stand = HeroPart<Ally_Attack>()->posStand;
    EXPECT_NEAR(stand.x, 0, 1e-3);
    EXPECT_NEAR(stand.z, stand.y, 1e-6);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HeroGuardTest, EngagesAnEnemyInReachHoldsItStrikesItAndWalksHome) {
    Install();
    StartScene();
    ASSERT_TRUE(WalkIn());
    GameObject* foe = Foe({1.0f, 0.3f, 0}, 250);
    ASSERT_TRUE(driver.RunUntil([&] { return Held(foe); }, 60));
    // Melee: range 0.6 on the hero's own side of the enemy, 0.1 below it.
    ASSERT_TRUE(driver.RunUntil([&] { return !HeroPart<Ally_Attack>()->moveToAttack(); }, 120));
    EXPECT_NEAR(HeroPos().x, 0.4f, 0.02f);
    EXPECT_NEAR(HeroPos().y, 0.2f, 0.02f);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 250; }, 120));
    EXPECT_FLOAT_EQ(Hp(foe), 150);
    // Three blows of 100 fell it; the hero goes back to its stand point.
    ASSERT_TRUE(driver.RunUntil([&] { return !foe->activeSelf(); }, 60 * 4));
    ASSERT_TRUE(driver.RunUntil([&] { return Vector3::Distance(HeroPos(), {0, 0, 0}) < 1e-3f; }, 60 * 2));
    EXPECT_EQ(HeroPart<Ally_Attack>()->target(), nullptr);
}

TEST_F(HeroGuardTest, LeavesEnemiesBeyondTheLeashAlone) {
    Install();
    StartScene();
    ASSERT_TRUE(WalkIn());
    // Reach from the stand point: range 0.6 + extent 0.4 + half the enemy's box 0.2.
    GameObject* far = Foe({1.3f, 0, 0});
    GameObject* near = Foe({-1.1f, 0, 0}, 1000);
    driver.AdvanceSeconds(3);
    EXPECT_FALSE(Held(far));
    EXPECT_FLOAT_EQ(Hp(far), 1000);
    EXPECT_TRUE(Held(near));
    EXPECT_LT(Hp(near), 1000);
}

TEST_F(HeroGuardTest, StopsAWalkingEnemyThatComesWithinReach) {
    Install();
    StartScene();
    ASSERT_TRUE(WalkIn());
    GameObject* foe = Foe({5, 0.3f, 0}, 5000, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return Held(foe); }, 60 * 6));
    float x = foe->transform().position().x;
    // Within reach of the stand point (3D distance, depth = y), found at the next 0.2 s search.
    EXPECT_LT(x, 1.13f);
    EXPECT_GT(x, 0.9f);
    driver.AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(foe->transform().position().x, x);
    EXPECT_LT(Hp(foe), 5000);
}

TEST_F(HeroGuardTest, AMoveOrderReleasesTheHeldEnemyAndMovesTheStandPoint) {
    Install();
    StartScene();
    ASSERT_TRUE(WalkIn());
    GameObject* foe = Foe({1.0f, 0.3f, 0}, 5000, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return Held(foe); }, 60));
    IMovement* movement = Hero()->GetComponent<IMovement>();
    ASSERT_NE(movement, nullptr);
    ASSERT_TRUE(movement->CanMove());
    int arrived = -1;
    movement->SetDestination(
        {-3, -1, 0}, [&](bool ok) { arrived = ok; }, 1);
    EXPECT_FALSE(Held(foe));
    EXPECT_EQ(HeroPart<Ally_Attack>()->target(), nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return arrived != -1; }, 60 * 4));
    EXPECT_EQ(arrived, 1);
    Vector3 stand = HeroPart<Ally_Attack>()->posStand;
    EXPECT_NEAR(stand.x, -3, 1e-3);
    EXPECT_NEAR(stand.y, -1, 1e-3);
    EXPECT_FLOAT_EQ(stand.z, stand.y);
    // The enemy walks on; the hero guards its new stand point.
    float x = foe->transform().position().x;
    driver.AdvanceSeconds(0.5);
    EXPECT_LT(foe->transform().position().x, x);
}

TEST_F(HeroGuardTest, AMoveOrderToWhereTheHeroStandsReportsAtOnce) {
    Install();
    StartScene();
    ASSERT_TRUE(WalkIn());
    int arrived = -1;
    Hero()->GetComponent<IMovement>()->SetDestination(
        HeroPos(), [&](bool ok) { arrived = ok; }, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(HeroPart<Ally_Motor>()->forceMoving);
}

} // namespace
} // namespace lw::test

namespace lw::test {
namespace {

class HeroSteadyTest : public HeroTest {};

TEST_F(HeroSteadyTest, AHeroFightingHeldEnemiesAllocatesNothingOnceWarm) {
    AndorSpec spec;
    spec.percentageIntrinsic2 = 30;
    spec.percentageIntrinsic3 = 30;
    spec.timeIntrinsic1 = {1, 2};
    Install(spec);
    for (int i = 1; i <= 3; ++i)
        Andor()->UnlockIntrinsic(i);
    StartScene();
    ASSERT_TRUE(WalkIn());
    HeroPart<Hero_Data>()->abilities.increaseRatioCrit = 0.5f;
    GameObject* a = Foe({1.0f, 0.3f, 0}, 1e9f, 0, 10, 0.5f);
    GameObject* b = Foe({-1.0f, 0.2f, 0}, 1e9f, 0, 10, 0.5f);
    // Warm: every attack kind, a buff, regeneration and the hp bars have run.
    driver.AdvanceSeconds(12);
    ASSERT_TRUE(Held(a) || Held(b));
    AllocationCounter::Begin();
    driver.Step(240);
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0);
    EXPECT_LT(Hp(a) + Hp(b), 2e9f);
}

} // namespace
} // namespace lw::test
