/*
 * Checks how a hero's active skill is ordered, paid for and reloaded, with Andor's charge as the
 * example. A use goes from the slot to the skill, which walks the hero to the point, and the
 * charge is taken only on arrival; an accepted order can therefore still end without a cost. After
 * that the skill manager runs the use time, then the reload, and gives the charge back. The tests
 * read the charge count, the button's fills and icon, the animation and the foes' hp.
 */
#include "HeroTestSupport.h"

#include "allies/heroes/andor/Andor_ActiveSkill.h"
#include "battle/core/IStun.h"
#include "shell/BaseAnimate.h"

namespace lw::test {
namespace {

class HeroSkillTest : public HeroTest {
protected:
    void SetUpHero(const AndorSpec& spec = {}) {
        Install(spec);
        StartScene();
        ASSERT_TRUE(WalkIn());
    }
    Andor_ActiveSkill* Skill() const { return HeroPart<Andor_ActiveSkill>(); }
    // False as well when the hero has no BaseAnimate beneath it.
    bool Playing(const char* state) const {
        BaseAnimate* a = Hero()->GetComponentInChildren<BaseAnimate>();
        return a && a->IsAnimation(state, 2);
    }
};

TEST_F(HeroSkillTest, TheChargeWalksInAtTwiceTheSpeedAndSpendsItsChargeOnArrival) {
    SetUpHero();
    // The foes stand 0.5 and 2 units from the point of the charge, so one is inside its area and
    // the other outside.
    GameObject* close = Foe({3.5f, 0, 0});
    GameObject* far = Foe({5, 0, 0});
    ASSERT_TRUE(Slot()->UseSkill({3, 0, 0}));
    // The charge is spent when the walk arrives, not when it starts.
    EXPECT_EQ(Charges()->count(), 2);
    double start = Time::time();
    ASSERT_TRUE(driver.RunUntil([&] { return Charges()->count() == 1; }, 120));
    // 3 units at 2 x 2 units per second.
    EXPECT_NEAR(Time::time() - start, 0.75, 0.05);
    EXPECT_TRUE(Playing("skill"));
    ASSERT_EQ(Events("hero_skill").size(), 1u);
    EXPECT_EQ(Events("hero_skill")[0]["time"], 2.0);
    // The blow can land later than the charge is spent, so the test waits for the first loss of
    // hp.
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(close) < 1000; }, 120));
    EXPECT_FLOAT_EQ(Hp(close), 500);
    EXPECT_FLOAT_EQ(Hp(far), 1000);
    // While the skill plays the hero ignores hits.
    Hero()->GetComponent<IDamageable>()->TakeDamage(nullptr, Damager(300));
    EXPECT_FLOAT_EQ(Hp(Hero()), 1000);
    // The charge moves the hero's post too: it now stands guard at x = 3, not at its hero point.
    Vector3 stand = HeroPart<Ally_Attack>()->posStand;
    EXPECT_NEAR(stand.x, 3, 1e-3);
}

TEST_F(HeroSkillTest, EachSpentChargeRunsItsTimeThenReloadsAndComesBack) {
    SetUpHero();
    HeroSkillUI_SkillManager* charges = Charges();
    EXPECT_TRUE(charges->countSkillObj.Get()->activeSelf());
    ASSERT_TRUE(Slot()->UseSkill({1, 0, 0}));
    ASSERT_TRUE(driver.RunUntil([&] { return charges->count() == 1; }, 60));
    double used = Time::time();
    // One second into a use of 2 s: the use fill is at half and the reload has not begun.
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(charges->skillUsing);
    EXPECT_NEAR(charges->loadUsing.Get()->fillAmount, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(charges->load.Get()->fillAmount, 0);
    // Now 4.5 s after the charge was spent: 2 s of use and 2.5 s of the 5 s reload, which is half
    // again.
    driver.AdvanceSeconds(3.5);
    EXPECT_FALSE(charges->skillUsing);
    EXPECT_NEAR(charges->load.Get()->fillAmount, 0.5f, 0.05f);
    ASSERT_TRUE(driver.RunUntil([&] { return charges->count() == 2; }, 60 * 5));
    // timeMainSkill 2 + timeLoadMainSkill 5.
    EXPECT_NEAR(Time::time() - used, 7, 0.1);
    EXPECT_TRUE(charges->loadedObj.Get()->activeSelf());
}

TEST_F(HeroSkillTest, TheLastChargeGreysTheButtonUntilOneComesBack) {
    // With a single charge the counter on the button is hidden, and one use is enough to empty it.
    AndorSpec spec;
    spec.maxSkill = 1;
    SetUpHero(spec);
    HeroSkillUI_SkillManager* charges = Charges();
    EXPECT_FALSE(charges->countSkillObj.Get()->activeSelf());
    ASSERT_TRUE(Slot()->UseSkill({1, 0, 0}));
    ASSERT_TRUE(driver.RunUntil([&] { return charges->count() == 0; }, 60));
    driver.Step();
    // The running skill keeps the icon in colour; the reload greys it.
    EXPECT_FLOAT_EQ(charges->icon.Get()->GetFloat("_EffectAmount"), 0);
    // Past the 2 s of use and about half a second into the reload, with no charge left.
    driver.AdvanceSeconds(2.5);
    EXPECT_FLOAT_EQ(charges->icon.Get()->GetFloat("_EffectAmount"), 1);
    EXPECT_FALSE(Slot()->UseSkill({1, 0, 0}));
    ASSERT_TRUE(driver.RunUntil([&] { return charges->count() == 1; }, 60 * 6));
    EXPECT_FLOAT_EQ(charges->icon.Get()->GetFloat("_EffectAmount"), 0);
    EXPECT_TRUE(charges->loadedObj.Get()->activeSelf());
    ASSERT_TRUE(Slot()->UseSkill({2, 0, 0}));
    ASSERT_TRUE(driver.RunUntil([&] { return charges->count() == 0; }, 60));
    EXPECT_FALSE(charges->loadedObj.Get()->activeSelf()) << "the ready glow goes out with the last charge";
}

TEST_F(HeroSkillTest, AHeldHeroCannotChargeAndKeepsItsCharge) {
    SetUpHero();
    Hero()->GetComponent<IStun>()->Stun(3);
    EXPECT_FALSE(Skill()->CanAction());
    EXPECT_FALSE(Slot()->UseSkill({2, 0, 0}));
    // The skill itself refuses too when called past the button.
    Skill()->Action({2, 0, 0}, [](float) { ADD_FAILURE() << "a refused use spent a charge"; });
    // At the charge's 4 units per second the walk of 2 units would take 0.5 s, so after one second
    // a hero that had set off would show it.
    driver.AdvanceSeconds(1);
    EXPECT_EQ(Charges()->count(), 2);
    EXPECT_NEAR(HeroPos().x, 0, 1e-3);
    EXPECT_TRUE(Events("hero_skill").empty());
    // 3.5 s in all, past the stun of 3 s.
    driver.AdvanceSeconds(2.5);
    EXPECT_TRUE(Skill()->CanAction());
}

TEST_F(HeroSkillTest, AUseTheRulesRefuseSpendsNothingAndPlaysNothing) {
    SetUpHero();
    struct Case {
        const char* name;
        Vector3 point;
        bool fixed;
        bool replaced;
    };
    // Outside the tutorial's fixed area; a walk replaced by a later order.
    for (const Case& c :
         {Case{"outside the fixed area", {3, 0, 0}, true, false}, Case{"walk replaced", {0, -2, 0}, false, true}}) {
        SCOPED_TRACE(c.name);
        // The pair holds whether uses are tied to an area, and its centre. The first case aims 3
        // units away from the centre and is refused.
        Skill()->fixPositionData = {c.fixed, {0, 0, 0}};
        // True in both cases: the slot accepts the order, and the use comes to nothing only
        // afterwards. That is why the charge count is checked and not this result.
        ASSERT_TRUE(Slot()->UseSkill(c.point));
        if (c.replaced)
            Hero()->GetComponent<IMovement>()->SetDestination({-1, 0, 0}, nullptr, 1);
        driver.AdvanceSeconds(2);
        EXPECT_EQ(Charges()->count(), 2);
        EXPECT_FALSE(Playing("skill"));
        // A refused use must leave the area in force, so that the player can try again.
        EXPECT_EQ(Skill()->fixPositionData.first, c.fixed);
    }
    // Inside the fixed area the use counts and clears the area.
    Skill()->fixPositionData = {true, HeroPos()};
    // One unit from the centre is inside. The area is centred on where the hero stands now, as the
    // replaced walk took him away from his hero point.
    ASSERT_TRUE(Slot()->UseSkill(HeroPos() + Vector3{1, 0, 0}));
    ASSERT_TRUE(driver.RunUntil([&] { return Charges()->count() == 1; }, 60));
    EXPECT_FALSE(Skill()->fixPositionData.first);
}

} // namespace
} // namespace lw::test
