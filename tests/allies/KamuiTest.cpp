/*
 * Tests the Kamui kit: the skill that raises roots, the thrown cloves, the heal and the slash, and
 * last that a warmed-up fight allocates nothing. KamuiSpec carries the values a test wants to
 * vary, and SetUpHero writes them into the hero's data and opens the listed intrinsics. Most tests
 * then place foes at chosen distances and step until the first effect shows, while the cloves are
 * also fired by hand without a throw. Chances are set to 0 or 100 where a result must be exact,
 * and are measured over many rolls where the chance itself is tested.
 */
#include "KitTestSupport.h"

#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/heroes/kamui/Clove.h"
#include "allies/heroes/kamui/Clove_Attack.h"
#include "allies/heroes/kamui/Kamui_ActiveSkill.h"
#include "allies/heroes/kamui/Kamui_Attack.h"
#include "allies/heroes/kamui/Kamui_Intrinsic2.h"
#include "allies/units/Roots_Life.h"
#include "data/KamuiDatabase.h"
#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

// Both chances are 0 by default, so neither slashes nor cloves disturb a test that does not ask
// for them.
struct KamuiSpec {
    float damageMainSkill = 500;
    float percentageIntrinsic1 = 0;
    float xDamageIntrinsic1 = 5;
    float timeIntrinsic2 = 4;
    float healIntrinsic2 = 300;
    int percentageIntrinsic3 = 0;
};

class KamuiTest : public KitTest {
protected:
    // The base fixture does not link these templates. Doing it in the constructor has them in
    // place before a test body builds its scene.
    KamuiTest() { LinkTemplates({"Hero_kamui", "Roots", "Clove", "Explosion_bomb"}); }
    void SetUpHero(const KamuiSpec& spec = {}, std::vector<int> intrinsics = {}) {
        StartKit<KamuiData>(
            HeroID::kamui, "kamui",
            [&spec](KamuiData& data) {
                data.damageMainSkill = spec.damageMainSkill;
                data.percentageIntrinsic1 = spec.percentageIntrinsic1;
                data.xDamageIntrinsic1 = spec.xDamageIntrinsic1;
                data.timeIntrinsic2 = spec.timeIntrinsic2;
                data.healIntrinsic2 = spec.healIntrinsic2;
                data.percentageIntrinsic3 = spec.percentageIntrinsic3;
            },
            intrinsics);
    }
    Kamui_ActiveSkill* Skill() const { return HeroPart<Kamui_ActiveSkill>(); }
    size_t Roots() { return Live<Roots_Life>().size(); }
};

TEST_F(KamuiTest, TheSkillHitsTheAreaAndRaisesRootsUnderTheHitThenAtRandom0_05SApart) {
    SetUpHero();
    const Vector3 point{3, 0, 0};
    std::vector<GameObject*> hit;
    // All four lie within 1 unit of the point; the one at 1.5 stays outside.
    for (float dx : {-0.5f, -0.2f, 0.2f, 0.5f})
        hit.push_back(Foe(point + Vector3{dx, 0, 0}));
    GameObject* outside = Foe(point + Vector3{1.5f, 0, 0});
    ASSERT_TRUE(Slot()->UseSkill(point));
    // Unlike Andor's charge, this skill is paid for at once, before the roots appear.
    EXPECT_EQ(Charges()->count(), 1);
    ASSERT_TRUE(driver.RunUntil([&] { return Roots() > 0; }, 120));
    for (GameObject* f : hit)
        EXPECT_FLOAT_EQ(Hp(f), 500);
    EXPECT_FLOAT_EQ(Hp(outside), 1000);
    // The four under the enemies and the first random one in the same frame.
    EXPECT_EQ(Roots(), 5u);
    for (GameObject* f : hit) {
        bool under = false;
        // Any root will do, as the random ones lie among those raised under foes. Depth is left
        // out of the comparison.
        for (Roots_Life* r : Live<Roots_Life>())
            under |= Vector3::Distance(r->transform().position().XY(), f->transform().position().XY()) < 1e-3f;
        EXPECT_TRUE(under);
    }
    driver.AdvanceSeconds(0.06);
    EXPECT_EQ(Roots(), 6u);
    // Random roots at 0, 0.05 and so on up to 0.25 s make six, and with the four under the foes
    // that is ten. At 0.36 s that pace would already have given twelve, so the skill has stopped.
    driver.AdvanceSeconds(0.3);
    EXPECT_EQ(Roots(), 10u);
    for (Roots_Life* r : Live<Roots_Life>())
        EXPECT_LE(Vector3::Distance(r->transform().position().XY(), point.XY()), 1.0f + 1e-3f);
}

TEST_F(KamuiTest, AUseTheBaseStepRefusesSpendsNothingAndRaisesNothing) {
    SetUpHero();
    Skill()->fixPositionData = {true, {-3, 0, 0}};
    // Goes past the slot straight to the skill, with a point 6 units from the centre of the fixed
    // area. The callback is what would spend the charge, so reaching it fails the test.
    Skill()->Action({3, 0, 0}, [](float) { ADD_FAILURE() << "a refused use spent a charge"; });
    driver.AdvanceSeconds(2);
    EXPECT_FALSE(Playing("skill", 2));
    EXPECT_EQ(Roots(), 0u);
}

TEST_F(KamuiTest, ACloveWaitsASecondBlowsUpOnItsFirstEnemyAndIsGoneAfterItsBlow) {
    SetUpHero();
    GameObject* clove = Templates::Instantiate("Clove");
    clove->transform().SetPosition({2, 0, 0});
    // Enough hp to live through the blow of 3000, so that a second one would still show.
    GameObject* foe = Foe({2.5f, 0, 0}, 100000);
    clove->GetComponent<Clove>()->Fire({2.2f, 0, 0});
    driver.AdvanceSeconds(0.9);
    EXPECT_FLOAT_EQ(Hp(foe), 100000) << "still lying";
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 100000; }, 120));
    // The plain record of the clove's own damage.
    EXPECT_FLOAT_EQ(Hp(foe), 100000 - 3000);
    EXPECT_TRUE(clove->GetComponent<Clove_Attack>()->blown());
    // A clove that is gone is recognised by its cleared activate flag; its object is still read
    // here.
    ASSERT_TRUE(driver.RunUntil([&] { return !clove->GetComponent<ObjectInit>()->activate; }, 60));
    driver.AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(Hp(foe), 100000 - 3000) << "one blow only";
}

TEST_F(KamuiTest, ACloveWithNoEnemyInReachLiesIdleWhereItLanded) {
    SetUpHero();
    GameObject* clove = Templates::Instantiate("Clove");
    clove->transform().SetPosition({2, 0, 0});
    clove->GetComponent<Clove>()->Fire({2.4f, 0.5f, 0.5f});
    // Well past the one second a clove waits, so only the lack of an enemy keeps it from blowing
    // up.
    driver.AdvanceSeconds(3);
    EXPECT_TRUE(clove->GetComponent<ObjectInit>()->activate);
    EXPECT_NEAR(clove->transform().position().x, 2.4f, 0.05f);
    EXPECT_FALSE(clove->GetComponent<Clove_Attack>()->blown());
}

TEST_F(KamuiTest, TheHealWaitsThenHealsTheWoundedAndHoldsKamuiStillWhileItPlays) {
    SetUpHero({}, {2});
    Kamui_Intrinsic2* heal = HeroPart<Kamui_Intrinsic2>();
    ASSERT_TRUE(heal->running());
    Base_Healthy* health = HeroPart<Base_Healthy>();
    // Leaves 500 hp to regain, more than the heal of 300, so the whole heal shows: 500 + 300 =
    // 800.
    health->SetCurrentHp(500);
    ASSERT_TRUE(driver.RunUntil([&] { return heal->action(); }, 60 * 6));
    // Ordered to move during the heal, he waits for it to end.
    const Vector3 before = HeroPos();
    // Given while the heal plays. The order must be kept and not dropped: he stands still for the
    // next ten frames and walks left once the heal is over.
    Hero()->GetComponent<IMovement>()->SetDestination({-2, 0, 0}, nullptr, 1);
    driver.Step(10);
    EXPECT_FLOAT_EQ(HeroPos().x, before.x);
    ASSERT_TRUE(driver.RunUntil([&] { return health->currentHp() > 500; }, 60));
    EXPECT_FLOAT_EQ(health->currentHp(), 800);
    ASSERT_TRUE(driver.RunUntil([&] { return !heal->action(); }, 60));
    driver.Step(30);
    EXPECT_LT(HeroPos().x, before.x) << "the order is walked after the heal";
}

TEST_F(KamuiTest, TheSlashHitsEveryEnemyInItsAreaOnceWithOneRecord) {
    KamuiSpec spec;
    // Certain, so the first attack is already a slash and its damage can be checked exactly.
    spec.percentageIntrinsic1 = 100;
    struct Case {
        const char* name;
        bool critAndBuff;
        float dealt;
    };
    // 100 x 5; with a crit and the damage buff, x 4 on the one record.
    for (const Case& c : {Case{"plain", false, 500}, Case{"crit and buff", true, 2000}}) {
        SCOPED_TRACE(c.name);
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero(spec, {1});
        if (c.critAndBuff) {
            // A ratio of 1 makes the crit certain, which keeps the sum exact: 500 x 4 = 2000.
            HeroPart<Hero_Data>()->abilities.increaseRatioCrit = 1;
            HeroPart<Hero_BuffDamage>()->Buff(60);
        }
        GameObject* target = Foe({0.8f, 0, 0}, 100000);
        GameObject* beside = Foe({0.6f, 0.3f, 0.3f}, 100000);
        GameObject* far = Foe({-2.5f, 0, 0}, 100000);
        // Stops in the first frame the target is hurt, before a second attack could add to the
        // sums. A slash that hit twice in that frame would show as double damage.
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(target) < 100000; }, 120));
        EXPECT_FLOAT_EQ(Hp(target), 100000 - c.dealt);
        EXPECT_FLOAT_EQ(Hp(beside), 100000 - c.dealt);
        EXPECT_FLOAT_EQ(Hp(far), 100000);
    }
}

TEST_F(KamuiTest, TheSlashAndTheClovesRollTheirChancesOnlyWhileUnlocked) {
    KamuiSpec spec;
    spec.percentageIntrinsic1 = 10;
    spec.percentageIntrinsic3 = 10;
    struct Case {
        std::vector<int> unlocked;
        double slash;
        double cloves;
    };
    // The chances in the data stay at 10 in each case; only what is unlocked changes. A locked
    // intrinsic has to give 0.
    for (const Case& c : {Case{{1, 3}, 0.10, 0.10}, Case{{3}, 0, 0.10}, Case{{}, 0, 0}}) {
        SCOPED_TRACE(c.unlocked.size());
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero(spec, c.unlocked);
        Kamui_Attack* attack = HeroPart<Kamui_Attack>();
        int slash = 0, cloves = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            // Each roll adds 1 when it succeeds. For 20000 rolls at 10 percent the share strays by
            // about 0.002 (one standard deviation), so the tolerance of 0.01 leaves almost five of
            // them.
            slash += attack->RollIntrinsic1();
            cloves += attack->RollIntrinsic3();
        }
        EXPECT_NEAR(slash / double(n), c.slash, 0.01);
        EXPECT_NEAR(cloves / double(n), c.cloves, 0.01);
    }
}

TEST_F(KamuiTest, AWarmFightWithSkillsSlashesClovesAndHealsAllocatesNothing) {
    KamuiSpec spec;
    spec.percentageIntrinsic1 = 30;
    spec.percentageIntrinsic3 = 30;
    SetUpHero(spec, {1, 2, 3});
    // Foes all over the ground the cloves land on, so that every clove blows up.
    const Vector3 here = HeroPos();
    for (float x : {-0.9f, -0.3f, 0.3f, 0.9f})
        for (float y : {-0.6f, 0.0f, 0.6f})
            Foe(here + Vector3{x, y, y}, 1e7f, 0, 1, 0.5f);
    // One round is one use of the skill and 26 s of fighting. That time has to leave a charge
    // ready, or the use that opens the next round fails. The foes' 1e7 hp is meant to last through
    // all five rounds.
    auto round = [&] {
        EXPECT_TRUE(Slot()->UseSkill({1, 0, 0}));
        driver.AdvanceSeconds(26);
    };
    // Warm until the pools hold the busiest moment (roots, cloves and hit marks at once).
    for (int i = 0; i < 4; ++i)
        round();
    // The log builds a record for each event and would be counted, so it is off for the measured
    // round and back on afterwards.
    EventLog::SetCapture(false);
    AllocationCounter::Begin();
    round();
    const long allocations = AllocationCounter::End();
    EventLog::SetCapture(true);
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    // Zero allocations would say nothing about cloves if none had been thrown. The list is filled
    // after the count has ended, so its own memory is not part of it.
    std::vector<Clove*> cloves;
    driver.engine().FindObjectsOfType(cloves, true);
    EXPECT_FALSE(cloves.empty()) << "cloves were thrown";
}

} // namespace
} // namespace lw::test
