/*
 * Checks the hero Andor in a running scene: how he picks attacks, whom the whirl and the slash
 * hit, how crit, buff and stun combine, what reduces damage taken, and when his first intrinsic
 * fires. SetUpHero installs the numbers, unlocks intrinsics and walks him in; the tests then place
 * foes and step frames until health changes. Chances are mostly set to certain, so a single blow
 * proves a rule.
 */
#include "HeroTestSupport.h"

#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/heroes/Hero_Healthy.h"
#include "allies/heroes/andor/Andor_Attack.h"
#include "allies/heroes/andor/Andor_Intrinsic1.h"
#include "battle/core/IStun.h"
#include "shell/BaseAnimate.h"

namespace lw::test {
namespace {

class AndorTest : public HeroTest {
protected:
    // The unlocks come before StartScene, so the hero's parts start with them in place.
    void SetUpHero(const AndorSpec& spec = {}, std::vector<int> intrinsics = {}) {
        Install(spec);
        for (int i : intrinsics)
            Andor()->UnlockIntrinsic(i);
        StartScene();
        ASSERT_TRUE(WalkIn());
    }
    Andor_Attack* Attack() const { return HeroPart<Andor_Attack>(); }
    // Engages a foe at (1, 0.3) and waits for the first blow on it.
    GameObject* FirstBlow(float maxHp = 100000) {
        // The large default health lets the foe outlive many blows. EXPECT is used because gtest's
        // ASSERT cannot stand in a function that returns a value.
        GameObject* foe = Foe({1.0f, 0.3f, 0}, maxHp);
        EXPECT_TRUE(driver.RunUntil([&] { return Hp(foe) < maxHp; }, 120));
        return foe;
    }
};

TEST_F(AndorTest, IntrinsicRollsChooseTheWhirlThenTheSlashThenANormalAttack) {
    AndorSpec spec;
    spec.percentageIntrinsic2 = 10;
    spec.percentageIntrinsic3 = 10;
    struct Case {
        std::vector<int> unlocked;
        double whirl;
        double slash;
    };
    // The slash is rolled only when the whirl has missed: 0.9 x 0.10 = 0.09 with both unlocked,
    // and the full 0.10 with the slash alone.
    for (const Case& c : {Case{{2, 3}, 0.10, 0.09}, Case{{3}, 0, 0.10}, Case{{}, 0, 0}}) {
        SCOPED_TRACE(c.unlocked.size());
        // Each case gets an empty store, so nothing kept for the previous case's intrinsics counts
        // here.
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero(spec, c.unlocked);
        int whirl = 0, slash = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            const std::string& s = Attack()->ChooseAttack();
            whirl += s == "whirl";
            slash += s == "slash";
        }
        // Over 20000 draws the standard deviation at 0.10 is about 0.002, so a tolerance of 0.01
        // rarely fails by chance yet still catches a wrong rate.
        EXPECT_NEAR(whirl / double(n), c.whirl, 0.01);
        EXPECT_NEAR(slash / double(n), c.slash, 0.01);
    }
}

TEST_F(AndorTest, TheWhirlHitsEveryEnemyStrictlyWithinTwiceTheRange) {
    AndorSpec spec;
    spec.percentageIntrinsic2 = 100;
    SetUpHero(spec, {2});
    GameObject* target = Foe({1.0f, 0.3f, 0});
    // Wait until the hero has stopped and holds the target: the two foes below are placed from his
    // position, which must no longer change.
    ASSERT_TRUE(driver.RunUntil([&] { return !HeroPart<Ally_Attack>()->moveToAttack() && Held(target); }, 120));
    Vector3 here = HeroPos();
    // 2 x range 0.6, measured from Andor (depth included), outside the stand point's leash.
    GameObject* inside = Foe(here + Vector3{1.19f, 0, 0});
    GameObject* outside = Foe(here + Vector3{1.21f, 0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(target) < 1000; }, 120));
    // All three foes start at 1000 and a whirl takes 100; the one at 1.21 lies past the limit of
    // 1.2 and keeps everything.
    EXPECT_FLOAT_EQ(Hp(target), 900);
    EXPECT_FLOAT_EQ(Hp(inside), 900);
    EXPECT_FLOAT_EQ(Hp(outside), 1000);
}

TEST_F(AndorTest, TheSlashFliesFromItsPointAndCutsTheTargetAndWhatLiesBeyondItOnItsLine) {
    AndorSpec spec;
    spec.percentageIntrinsic3 = 100;
    SetUpHero(spec, {3});
    GameObject* foe = Foe({1.0f, 0.3f, 0}, 100000);
    ASSERT_TRUE(
        driver.RunUntil([&] { return Hero()->GetComponentInChildren<BaseAnimate>()->IsAnimation("slash", 1); }, 120));
    const Vector3 from = Hero()->Find("Visual/SlashPoint")->transform().position();
    const Vector3 aim = foe->transform().position();
    // Three units past the target, on the line from the slash point through it.
    const Vector3 beyond = aim + (aim - from).Normalized() * 3;
    GameObject* behind = Foe({beyond.x, beyond.y, beyond.y}, 100000);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(behind) < 100000; }, 120)) << "the slash flies on past its target";
    // A loss of exactly 100 also shows that the slash cuts each foe once, not on every frame it
    // overlaps.
    EXPECT_FLOAT_EQ(Hp(foe), 100000 - 100);
    EXPECT_FLOAT_EQ(Hp(behind), 100000 - 100);
}

TEST_F(AndorTest, CritsDoubleTheBlowTheBuffDoublesItAgainAndStunsRollPerHit) {
    SetUpHero();
    Hero_Data* data = HeroPart<Hero_Data>();
    // A ratio of 1 makes the crit and the stun certain, so the first blow must show both.
    data->abilities.increaseRatioCrit = 1;
    data->abilities.increaseRatioStun = 1;
    HeroPart<Hero_BuffDamage>()->Buff(2.5f);
    HeroPart<Hero_BuffDamage>()->Buff(1);
    EXPECT_TRUE(HeroPart<Hero_BuffDamage>()->buffObj.Get()->activeSelf());
    GameObject* foe = FirstBlow();
    // x2 for the crit, x2 for the buff (two buffs double once).
    EXPECT_FLOAT_EQ(Hp(foe), 100000 - 400);
    EXPECT_TRUE(foe->GetComponent<IStun>()->IsStun());
    ASSERT_TRUE(driver.RunUntil([&] { return !HeroPart<Hero_BuffDamage>()->IsBuffDamage(); }, 60 * 3));
    EXPECT_FALSE(HeroPart<Hero_BuffDamage>()->buffObj.Get()->activeSelf());
    float hp = Hp(foe);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < hp; }, 120));
    // With the buff over only the crit is left: 100 x 2 = 200.
    EXPECT_FLOAT_EQ(hp - Hp(foe), 200);
}

TEST_F(AndorTest, DamageTakenPassesTheHerosReductionsInOrder) {
    SetUpHero();
    Hero_Healthy* health = HeroPart<Hero_Healthy>();
    Hero_Data* data = HeroPart<Hero_Data>();
    struct Case {
        int stage;
        float reduce;
        float expected;
    };
    // Stage 1 takes off a fifth and the ability then works on the rest: 100 x 0.8 x 0.8 = 64. A
    // reduction of 1.5 stops at 0 and does not turn into healing.
    for (const Case& c : {Case{2, 0, 100}, Case{1, 0, 80}, Case{1, 0.2f, 64}, Case{2, 1.5f, 0}}) {
        GameSetup::stageSelect = c.stage;
        data->abilities.reduceDamageReceived = c.reduce;
        EXPECT_FLOAT_EQ(health->Reduced(100), c.expected) << c.stage << " " << c.reduce;
    }
    // Both reductions are switched off, so only the prevention can keep the hit of 300 from
    // lowering the health to 700.
    GameSetup::stageSelect = 2;
    data->abilities.reduceDamageReceived = 0;
    // A prevented hit lands with no damage.
    data->abilities.increaseRatioPreventDamageReceived = 1;
    health->TakeDamage(nullptr, Damager(300));
    EXPECT_FLOAT_EQ(health->currentHp(), 1000);
}

TEST_F(AndorTest, TheFirstIntrinsicShieldsAndHealsAlliesOnItsLayerNowAndThen) {
    AndorSpec spec;
    // The first buff comes after the walk-in (3 s).
    spec.timeIntrinsic1 = {4, 4};
    SetUpHero(spec, {1});
    Andor_Intrinsic1* buff = HeroPart<Andor_Intrinsic1>();
    ASSERT_TRUE(buff->running());
    Base_Healthy* health = Hero()->GetComponent<Base_Healthy>();
    // Health starts well below the maximum of 1000, so two heals of 100 show in full and are not
    // cut off at the top.
    health->SetCurrentHp(500);
    Base_Affect* affect = Hero()->GetComponent<Base_Affect>();
    EXPECT_FALSE(affect->IsShield());
    ASSERT_TRUE(driver.RunUntil([&] { return affect->IsShield(); }, 60 * 2));
    EXPECT_NEAR(Time::time(), 4.3, 0.1);
    // 10 % of the maximum, once per buff.
    EXPECT_FLOAT_EQ(health->currentHp(), 600);
    ASSERT_TRUE(driver.RunUntil([&] { return health->currentHp() > 600; }, 60 * 5));
    EXPECT_FLOAT_EQ(health->currentHp(), 700);
    // The next wait starts when the buff animation starts.
    EXPECT_NEAR(Time::time(), 8.3, 0.1);
}

TEST_F(AndorTest, TheFirstIntrinsicStaysOffWhileLocked) {
    AndorSpec spec;
    spec.timeIntrinsic1 = {1, 1};
    SetUpHero(spec);
    EXPECT_FALSE(HeroPart<Andor_Intrinsic1>()->running());
    // Three seconds cover several waits of 1 s, so an unlocked intrinsic would have shielded him
    // by now.
    driver.AdvanceSeconds(3);
    EXPECT_FALSE(Hero()->GetComponent<Base_Affect>()->IsShield());
}

} // namespace
} // namespace lw::test
