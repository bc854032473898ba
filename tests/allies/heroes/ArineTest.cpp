/*
 * Builds a kit for one hero and checks her through what a player would see: foes' hp, the count of
 * charges spent and whether the skill animation plays. SetUpArine comes first in a case, since it
 * fills the hero's record and hands it to InstallKit along with the unlocked intrinsics. Tests
 * that loop over unlock states put a fresh memory store in place before it, so that one pass's
 * unlocks don't reach the next.
 */
#include "allies/heroes/HeroKitTestSupport.h"

#include "allies/heroes/arine/Arine_ActiveSkill.h"
#include "data/ArineDatabase.h"
#include "shell/BaseAnimate.h"
#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

class ArineTest : public HeroKitTest {
protected:
    void SetUpArine(const std::vector<int>& intrinsics = {}, float timeReborn = 20) {
        auto data = Record<ArineData>(50, 3);
        data->damageMainSkill = 300;
        data->timeHypnosisMainSkill = 3;
        data->timeReborn = timeReborn;
        InstallKit(
            HeroID::arine, "arine", std::move(data),
            {"BallArineSkill_arine", "BallArineMarker_arine", "LightningElectric_tower", "LightningHit_electric"},
            intrinsics);
    }
    Arine_ActiveSkill* ArineSkill() const { return HeroPart<Arine_ActiveSkill>(); }
    bool SkillPlays() const { return Hero()->GetComponentInChildren<BaseAnimate>()->IsAnimation("skill", 2); }
};

TEST_F(ArineTest, TheBallsAreaAndDamageFollowTheFirstTwoIntrinsics) {
    struct Case {
        std::vector<int> unlocked;
        float range;
        float damage;
    };
    for (const Case& c :
         {Case{{}, 1.5f, 300}, Case{{1}, 2.6999998f, 300}, Case{{2}, 1.5f, 340}, Case{{1, 2}, 2.6999998f, 340}}) {
        // Labels a failure by its unlocks: 0 for none, the intrinsic's number for one, 20 for
        // both.
        SCOPED_TRACE(c.unlocked.size() == 1 ? c.unlocked[0] : int(c.unlocked.size()) * 10);
        SetPrefs(MakeMemoryPrefStore());
        SetUpArine(c.unlocked);
        EXPECT_FLOAT_EQ(ArineSkill()->range(), c.range);
        EXPECT_FLOAT_EQ(ArineSkill()->damager().damage, c.damage);
        // Out of her attack range, so only the ball reaches them.
        Vector3 point{0, 6, 6};
        // At 1.45 this foe lies inside the smaller radius of 1.5. The other, at 2.6, is reached
        // only by the wider one of about 2.7.
        GameObject* inside = Foe(point + Vector3{1.45f, 0, 0}, 1e6f);
        GameObject* edge = Foe(point + Vector3{-2.6f, 0, 0}, 1e6f);
        UseSkill(point);
        EXPECT_EQ(spent, 1);
        EXPECT_TRUE(SkillPlays());
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(inside) < 1e6f; }, 240));
        // The wait ends at the first foe's loss; two more steps let the second one's show as well.
        driver.Step(2);
        EXPECT_FLOAT_EQ(Hp(inside), 1e6f - c.damage);
        EXPECT_FLOAT_EQ(Hp(edge), c.range > 2 ? 1e6f - c.damage : 1e6f);
        // The count runs on across passes, so it goes back to zero for the next pass to expect 1.
        spent = 0;
    }
}

TEST_F(ArineTest, AUseTheBaseStepRefusesThrowsNothing) {
    SetUpArine();
    // The tutorial's fixed area: a point outside it is refused.
    Skill()->fixPositionData = {true, Vector3{-5, 0, 0}};
    GameObject* foe = Foe({0, 6, 6}, 1e6f);
    UseSkill({0, 6, 6});
    EXPECT_EQ(spent, 0);
    EXPECT_FALSE(SkillPlays());
    // A throw needs time to land, so hp is read only after a wait.
    driver.AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(Hp(foe), 1e6f);
}

TEST_F(ArineTest, TheThirdIntrinsicShortensTheRevival) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        SetPrefs(MakeMemoryPrefStore());
        SetUpArine(unlocked ? std::vector<int>{3} : std::vector<int>{}, 20);
        EXPECT_FLOAT_EQ(HeroPart<Hero_Data>()->hero()->timeReborn, unlocked ? 14 : 20);
    }
}

TEST_F(ArineTest, HerChainLightningStrikesHerTargetFromRange) {
    SetUpArine();
    GameObject* foe = Foe({2.5f, 0.3f, 0}, 1e6f);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 1e6f; }, 240));
    // The 50 is what SetUpArine gives Record: a single strike has landed.
    EXPECT_FLOAT_EQ(Hp(foe), 1e6f - 50);
    EXPECT_FALSE(Held(foe)) << "a ranged hero shoots from her stand point";
}

TEST_F(ArineTest, AWarmFightWithSkillThrowsAllocatesNothing) {
    SetUpArine({1, 2, 3});
    GameObject* a = Foe({2.0f, 0.3f, 0}, 1e9f);
    GameObject* b = Foe({1.0f, 2.0f, 2.0f}, 1e9f);
    // Warm: throws, their trails and markers, chains and their hit effects have run.
    for (int i = 0; i < 3; ++i) {
        UseSkill({1.5f, 1, 1});
        driver.AdvanceSeconds(4);
    }
    AllocationCounter::Begin();
    UseSkill({1.5f, 1, 1});
    driver.Step(240);
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    // Three warming casts and the measured one.
    EXPECT_EQ(spent, 4);
    // Floats near 1e9 lie 64 apart, too coarse for exact damage, so this asks only that hp fell.
    EXPECT_LT(Hp(a) + Hp(b), 2e9f);
}

} // namespace
} // namespace lw::test
