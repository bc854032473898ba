// The shipped barracks soldiers against a stand-in barracks: stats rebuilt
// at every spawn, the tower's multipliers and hell fire, the preference for
// their own attackers, the blow on the animation event and the strong
// soldiers' stance.

#include "SoldierTestSupport.h"

#include "allies/soldiers/Soldier_Attack.h"
#include "allies/soldiers/Soldier_Infomation.h"
#include "allies/soldiers/Soldier_StrongAction.h"
#include "allies/soldiers/Soldier_StrongAttack.h"

namespace lw::test {
namespace {

using SoldierTest = SoldierFixture;

// A ratio of 1.2 on the record's 1000 hp gives 1200. The soldier is then hurt by 500, knocked down
// and despawned, so its second life begins with worn state. If the respawn scaled the already
// scaled value, maxHp would read 1440; if it kept the old hp, currentHp would fall short of 1200.
TEST_F(SoldierTest, EverySpawnRebuildsTheStatsFromTheLevelsRecord) {
    barracks->healthRatio = 1.2f;
    GameObject* s = Soldier("Soldier_trooper_normals1");
    auto* data = s->GetComponent<Soldier_Data>();
    auto* health = s->GetComponent<Base_Healthy>();
    EXPECT_FLOAT_EQ(health->maxHp(), 1200);
    EXPECT_FLOAT_EQ(health->currentHp(), 1200);
    health->TakeDamage(nullptr, Damager(500));
    health->KnockedDown();
    s->GetComponent<ObjectInit>()->DestroyObject();

    // Back from the pool for the next soldier of the same level.
    s->SetActive(true);
    // Spawn binds the tower again before Init, the same order as the first life had.
    Spawn(s);
    EXPECT_FLOAT_EQ(health->maxHp(), 1200) << "a respawned soldier is as strong as a fresh one, not scaled twice";
    EXPECT_FLOAT_EQ(health->currentHp(), 1200);
    EXPECT_FLOAT_EQ(data->current<AttackData>()->damage, 100);
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The soldier is spawned once and the barracks' fields are changed afterwards, so the attack has
// to ask its tower at the time of the call; a value cached at spawn would fail the later cases.
TEST_F(SoldierTest, TheTowersMultipliersAndHellFireSetTheAttackPeriod) {
    struct Case {
        float xSpeed;
        bool hellFire;
        float period;
    };
    GameObject* s = Soldier("Soldier_trooper_normals1");
    auto* attack = s->GetComponent<Soldier_Attack>();
    // The 1 s period is divided by xSpeed, and by 5 more under hell fire: 1 / 2 / 5 = 0.1 s in the
    // last case.
    for (Case c : {Case{1, false, 1}, Case{2, false, 0.5f}, Case{1, true, 0.2f}, Case{2, true, 0.1f}}) {
        barracks->multiplySpeed = c.xSpeed;
        barracks->hellFire = c.hellFire;
        EXPECT_FLOAT_EQ(attack->timeAttack(), c.period) << c.xSpeed << " " << c.hellFire;
    }
    // Back to the plain speed, so that only hell fire shortens the period in the swing checked
    // below. The damage is 100 * 1.5 = 150.
    barracks->multiplySpeed = 1;
    barracks->multiplyDamage = 1.5f;
    EXPECT_FLOAT_EQ(attack->damager().damage, 150);

    // Under hell fire a 1 s soldier swings at speed 5.
    barracks->hellFire = true;
    GameObject* foe = Foe({0.5f, 0, 0});
    attack->Attack(foe);
    // The period is 1 / 5 = 0.2 s, and the animation on track 1 speeds up by the inverse of it.
    EXPECT_FLOAT_EQ(TrackSpeed(s, 1), 5);
}

TEST_F(SoldierTest, ASoldierPrefersTheEnemiesThatFightIt) {
    GameObject* s = Soldier("Soldier_trooper_normals1");
    auto* attack = s->GetComponent<Soldier_Attack>();
    GameObject* free = Foe({0.3f, 0, 0});
    GameObject* busy = Foe({0.3f, 0.1f, 0.1f});
    GameObject* mine = Foe({0.3f, -0.1f, -0.1f});
    // The busy enemy needs a real soldier to fight, placed 3 units off, so its target is neither
    // null nor the soldier under test.
    GameObject* other = Soldier("Soldier_trooper_normals1", {3, 0, 0});
    busy->GetComponent<Base_Attack>()->target(other);
    mine->GetComponent<Base_Attack>()->target(s);
    EXPECT_FALSE(attack->AcceptTargetCondition(busy));
    EXPECT_TRUE(attack->AcceptTargetCondition(mine));
    // An enemy with an attack that fights nobody is not one of its attackers.
    EXPECT_FALSE(attack->AcceptTargetCondition(free));
}

// The foe stands at 0.6, the range the fake tower hands out. The loss is exactly 100 * 2 = 200
// because that tower's critical ratio is 0.
TEST_F(SoldierTest, TheBlowLandsOnTheAnimationEventWithTheTowersDamage) {
    barracks->multiplyDamage = 2;
    GameObject* s = Soldier("Soldier_trooper_normals1");
    GameObject* foe = Foe({0.6f, 0, 0});
    auto* foeHealth = foe->GetComponent<Base_Healthy>();
    float before = foeHealth->currentHp();
    ASSERT_TRUE(driver.RunUntil([&] { return foeHealth->currentHp() < before; }, 600));
    EXPECT_FLOAT_EQ(before - foeHealth->currentHp(), 200);
    EXPECT_EQ(s->GetComponent<Base_Attack>()->target(), foe);
}

// Uses a branch soldier, whose attack component is the strong one. Attack is called by hand so the
// count is exact: nine calls leave the stance off and the tenth turns it on, resets the counter
// and blocks further attacks.
TEST_F(SoldierTest, TheTenthAttackStartsTheStrongStanceAndAMoveOrderEndsIt) {
    GameObject* s = Soldier("Soldier_trooper_branch21");
    auto* attack = s->GetComponent<Soldier_StrongAttack>();
    ASSERT_NE(attack, nullptr);
    auto* health = s->GetComponent<Base_Healthy>();
    auto* affect = s->GetComponent<Base_Affect>();
    GameObject* foe = Foe({0.6f, 0, 0});
    for (int i = 0; i < 9; ++i)
        attack->Attack(foe);
    EXPECT_FALSE(attack->IsStrong());
    attack->Attack(foe);
    ASSERT_TRUE(attack->IsStrong());
    EXPECT_EQ(attack->countAttack, 0);
    EXPECT_FALSE(attack->canAttack());

    // In the stance 500 / 5 = 100 is lost, leaving 900, and the stun does not take hold. The same
    // stun is tried again after the stance to show that the immunity ends with it.
    health->TakeDamage(nullptr, Damager(500));
    EXPECT_FLOAT_EQ(health->currentHp(), 1000 - 100) << "a fifth of the hit";
    affect->Stun(2);
    EXPECT_FALSE(affect->IsStun());

    driver.AdvanceSeconds(8.1);
    EXPECT_FALSE(attack->IsStrong()) << "the stance lasts 8 s";

    // The counter restarted from 0 with the first stance, so ten more attacks are needed, not
    // fewer.
    for (int i = 0; i < 10; ++i)
        attack->Attack(foe);
    ASSERT_TRUE(attack->IsStrong());
    // No step of the driver follows the order, so the stance has to end inside SetDestination
    // itself.
    s->GetComponent<IMovement>()->SetDestination({1, 1, 1}, nullptr, 1);
    EXPECT_FALSE(attack->IsStrong());
    EXPECT_EQ(attack->countAttack, 0);
    affect->Stun(2);
    EXPECT_TRUE(affect->IsStun());
}

// The numbers are the fake barracks' defaults, so changing those defaults changes what is expected
// here.
TEST_F(SoldierTest, TheInformationNamesTheTrooper) {
    GameObject* s = Soldier("Soldier_trooper_normals1");
    CharacterInfo info = s->GetComponent<Soldier_Infomation>()->GetInformation();
    EXPECT_EQ(info.name, "Trooper");
    EXPECT_EQ(info.describe, "Brave soldiers");
    EXPECT_EQ(info.icon, "soldier_trooper_avatar");
    EXPECT_FLOAT_EQ(info.maxHp, 1000);
    EXPECT_FLOAT_EQ(info.damage, 100);
    EXPECT_FLOAT_EQ(info.speedAttack, 1);
}

} // namespace
} // namespace lw::test
