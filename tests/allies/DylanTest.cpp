/*
 * Checks how Dylan picks and lands his attacks, raises soldiers and uses his main skill, by
 * running him against placed foes and reading back hp, animations, charges and logged events.
 * SetUpHero copies a DylanSpec into the hero's data and starts the kit with the listed intrinsics;
 * the accessors under it are of use only after that call. From there a test either steps the
 * driver until something happens or calls ChooseAttack directly to sample the rolls.
 */
#include "KitTestSupport.h"

#include "allies/heroes/dylan/Dylan_ActiveSkill.h"
#include "allies/heroes/dylan/Dylan_Attack.h"
#include "allies/units/SkeletonSoldier.h"
#include "battle/core/IStun.h"
#include "data/DylanDatabase.h"
#include "shell/BaseAnimate.h"
#include "support/AllocationCounter.h"

#include <cmath>

namespace lw::test {
namespace {

// The expected values below are worked from these defaults. Both chances are 0, so the heavy blow
// and the summon stay out of a fight until a test raises them, even with their intrinsic unlocked.
struct DylanSpec {
    float damage = 100;
    float range = 0.6f;
    float timeAttack = 1;
    float damageMainSkill = 500;
    float timeStunMainSkill = 3;
    float percentageIntrinsic1 = 0;
    float xDamageIntrinsic1 = 3;
    float timeIntrinsic2 = 4;
    float percentageIntrinsic3 = 0;
    int countSpawnIntrinsic3 = 3;
    int countSpawnMaxIntrinsic3 = 6;
};

class DylanTest : public KitTest {
protected:
    DylanTest() { LinkTemplates({"Hero_dylan", "SkeletonSoldier"}); }
    // The numbers in intrinsics unlock 1 the heavy blow, 2 the charged shot and 3 the summon; an
    // empty list leaves them locked. The lambda holds spec by reference, so it is valid only while
    // this call runs.
    void SetUpHero(const DylanSpec& spec = {}, std::vector<int> intrinsics = {}) {
        StartKit<DylanData>(
            HeroID::dylan, "dylan",
            [&spec](DylanData& data) {
                data.damage = spec.damage;
                data.range = spec.range;
                data.timeAttack = spec.timeAttack;
                data.damageMainSkill = spec.damageMainSkill;
                data.timeStunMainSkill = spec.timeStunMainSkill;
                data.percentageIntrinsic1 = spec.percentageIntrinsic1;
                data.xDamageIntrinsic1 = spec.xDamageIntrinsic1;
                data.timeIntrinsic2 = spec.timeIntrinsic2;
                data.percentageIntrinsic3 = spec.percentageIntrinsic3;
                data.countSpawnIntrinsic3 = spec.countSpawnIntrinsic3;
                data.countSpawnMaxIntrinsic3 = spec.countSpawnMaxIntrinsic3;
            },
            intrinsics);
    }
    Dylan_Attack* Attack() const { return HeroPart<Dylan_Attack>(); }
    Dylan_ActiveSkill* Skill() const { return HeroPart<Dylan_ActiveSkill>(); }
    std::vector<SkeletonSoldier*> Soldiers() { return Live<SkeletonSoldier>(); }
};

TEST_F(DylanTest, TheLoadedChargedShotDoublesTheReachUntilItIsFiredAndReloaded) {
    SetUpHero({}, {2});
    EXPECT_FLOAT_EQ(Attack()->range(), 1.2f);
    // Reach 1.2 and half the foe's width: out of reach of a plain blow (0.8).
    GameObject* foe = Foe(HeroPos() + Vector3{1.14f, 0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 1000; }, 120));
    EXPECT_TRUE(Playing("shot"));
    EXPECT_FLOAT_EQ(Hp(foe), 900);
    EXPECT_FALSE(Attack()->intrinsic2Ready);
    EXPECT_FLOAT_EQ(Attack()->range(), 0.6f);
    // The reload takes timeIntrinsic2 = 4 s from the shot: not ready after 3.8 s, ready after 3.8
    // + 0.4 = 4.2 s.
    driver.AdvanceSeconds(3.8);
    EXPECT_FALSE(Attack()->intrinsic2Ready);
    driver.AdvanceSeconds(0.4);
    EXPECT_TRUE(Attack()->intrinsic2Ready);
    EXPECT_FLOAT_EQ(Attack()->range(), 1.2f);
}

TEST_F(DylanTest, TheReachStaysPlainWhileTheChargedShotIsLocked) {
    SetUpHero();
    // The flag is true even while intrinsic 2 is locked, so the reach has to depend on the unlock
    // too; going by the flag alone would give 1.2 here.
    EXPECT_TRUE(Attack()->intrinsic2Ready);
    EXPECT_FLOAT_EQ(Attack()->range(), 0.6f);
    GameObject* foe = Foe(HeroPos() + Vector3{1.14f, 0, 0});
    driver.AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(Hp(foe), 1000);
}

// A later kind gets only the share that earlier kinds leave. Loaded, the shot takes the whole 90%
// after the heavy blow and nothing reaches the summon. Unloaded, the summon gets 10% of that 90%,
// so 0.09. With only the summon unlocked, the loaded flag takes no share, and 5 soldiers of 6
// still allow a summon where 6 do not.
TEST_F(DylanTest, RollsChooseTheHeavyBlowThenTheChargedShotThenASummonUnderTheLimit) {
    DylanSpec spec;
    spec.percentageIntrinsic1 = 10;
    spec.percentageIntrinsic3 = 10;
    struct Case {
        const char* name;
        std::vector<int> unlocked;
        bool loaded;
        int alive;
        double heavy;
        double shot;
        double summon;
    };
    for (const Case& c :
         {Case{"all, loaded", {1, 2, 3}, true, 0, 0.10, 0.90, 0},
          Case{"all, unloaded", {1, 2, 3}, false, 0, 0.10, 0, 0.09}, Case{"summon only", {3}, true, 5, 0, 0, 0.10},
          Case{"summon at the limit", {3}, true, 6, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero(spec, c.unlocked);
        // Both fields are set by hand to sample the rolls without a fight. ChooseAttack must leave
        // them as they are, or the 20000 rolls would not share one state.
        Attack()->intrinsic2Ready = c.loaded;
        Attack()->skeletonSoldierCountCurrent = c.alive;
        int heavy = 0, shot = 0, summon = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            const std::string& s = Attack()->ChooseAttack();
            heavy += s == "heavy";
            shot += s == "shot";
            summon += s == "summon";
        }
        // Over 20000 rolls a 10% share has a standard deviation of about 0.002, so a margin of
        // 0.01 makes a chance failure very unlikely.
        EXPECT_NEAR(heavy / double(n), c.heavy, 0.01);
        EXPECT_NEAR(shot / double(n), c.shot, 0.01);
        EXPECT_NEAR(summon / double(n), c.summon, 0.01);
    }
}

TEST_F(DylanTest, TheHeavyBlowHitsEveryFoeAroundItsPointForTheMultipliedDamage) {
    DylanSpec spec;
    spec.percentageIntrinsic1 = 100;
    SetUpHero(spec, {1});
    GameObject* target = Foe(HeroPos() + Vector3{0.6f, 0, 0});
    GameObject* beside = Foe(HeroPos() + Vector3{0.6f, 0.4f, 0});
    // The blow point sits 0.3 ahead of Dylan; its finder reaches 1.2 (and half a width).
    GameObject* far = Foe(HeroPos() + Vector3{-1.5f, 0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(target) < 1000; }, 120));
    EXPECT_TRUE(Playing("heavy"));
    // Damage 100 times xDamageIntrinsic1 = 3 takes 300 from 1000.
    EXPECT_FLOAT_EQ(Hp(target), 700);
    EXPECT_FLOAT_EQ(Hp(beside), 700);
    // This foe is 0.3 + 1.5 = 1.8 from the blow point, past the finder's 1.2 + 0.2 = 1.4.
    EXPECT_FLOAT_EQ(Hp(far), 1000);
}

// A summon raises the smaller of countSpawnIntrinsic3 and the room left under
// countSpawnMaxIntrinsic3, spread evenly over the circle. With none alive that is min(3, 6 - 0) =
// 3, each 120 degrees apart; with five alive it is min(3, 6 - 5) = 1, at angle 0.
TEST_F(DylanTest, SummonsLaySoldiersEvenlyAroundDylanAndStopAtTheLimit) {
    DylanSpec spec;
    spec.percentageIntrinsic3 = 100;
    struct Case {
        int alive;
        std::vector<float> angles;
    };
    for (const Case& c : {Case{0, {0, 120, 240}}, Case{5, {0}}}) {
        SCOPED_TRACE(c.alive);
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero(spec, {3});
        Attack()->skeletonSoldierCountCurrent = c.alive;
        GameObject* foe = Foe(HeroPos() + Vector3{0.6f, 0, 0}, 1e9f);
        // The run stops at the first soldier seen, and the size check follows at once, so the
        // whole group has to appear in the same step.
        ASSERT_TRUE(driver.RunUntil([&] { return !Soldiers().empty(); }, 120));
        const Vector3 here = HeroPos();
        std::vector<SkeletonSoldier*> soldiers = Soldiers();
        ASSERT_EQ(soldiers.size(), c.angles.size());
        EXPECT_EQ(Attack()->skeletonSoldierCountCurrent, c.alive + int(c.angles.size()));
        for (size_t i = 0; i < soldiers.size(); ++i) {
            const float a = c.angles[i] * float(M_PI) / 180;
            // Depth follows y, so z takes the same sine, and Distance compares all three axes. At
            // 120 degrees the offset is about (-0.25, 0.43, 0.43).
            const Vector3 expected = here + Vector3{std::cos(a), std::sin(a), std::sin(a)} * 0.5f;
            bool found = false;
            for (SkeletonSoldier* s : soldiers)
                found |= Vector3::Distance(s->transform().position(), expected) < 0.05f;
            EXPECT_TRUE(found) << c.angles[i];
        }
        if (c.alive == 5) {
            // At the limit no summon is chosen until a soldier is gone.
            EXPECT_NE(Attack()->ChooseAttack(), "summon");
            // Losing a soldier must give its place back: the count falls from 6 to 5, and at a
            // chance of 100 the next roll is a summon again.
            soldiers[0]->gameObject()->GetComponent<ObjectInit>()->DestroyObject();
            driver.Step();
            EXPECT_EQ(Attack()->skeletonSoldierCountCurrent, 5);
            EXPECT_EQ(Attack()->ChooseAttack(), "summon");
        }
        (void)foe;
    }
}

TEST_F(DylanTest, TheSkillWalksInAtNormalSpeedThenStunsBeforeItStrikes) {
    SetUpHero();
    Vector3 start = HeroPos();
    const Vector3 point = start + Vector3{2, 0, 0};
    GameObject* foe = Foe(point + Vector3{0.8f, 0, 0}, 500);
    bool stunnedWhenKilled = false;
    // The foe's 500 hp equals damageMainSkill, so one strike kills it and the callback reads the
    // stun at that very moment. If the damage came before the stun, it would read false.
    foe->GetComponent<Base_Healthy>()->onHpChanged.Add([&](float hp, float) {
        if (hp <= 0)
            stunnedWhenKilled = foe->GetComponent<IStun>()->IsStun();
    });
    ASSERT_TRUE(Slot()->UseSkill(point));
    driver.AdvanceSeconds(0.5);
    // Speed 2: a full second for two units.
    EXPECT_NEAR(HeroPos().x - start.x, 1, 0.15);
    // Halfway there both charges remain: the charge goes when the skill is carried out, not when
    // the use is accepted.
    EXPECT_EQ(Charges()->count(), 2);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) <= 0; }, 120));
    EXPECT_TRUE(stunnedWhenKilled);
    EXPECT_EQ(Charges()->count(), 1);
    EXPECT_EQ(Events("hero_skill").size(), 1u);
}

TEST_F(DylanTest, AUseTheBaseStepRefusesOrAStunnedDylanSpendsNothingAndPlaysNothing) {
    SetUpHero();
    struct Case {
        const char* name;
        bool fixed;
        bool stunned;
    };
    for (const Case& c : {Case{"outside the fixed area", true, false}, Case{"stunned", false, true}}) {
        SCOPED_TRACE(c.name);
        Skill()->fixPositionData = {c.fixed, {-3, 0, 0}};
        if (c.stunned)
            Hero()->GetComponent<IStun>()->Stun(1);
        // Action is called past the slot, with a callback that fails the test if it runs, since
        // that callback is how a spent use is reported.
        Skill()->Action(HeroPos() + Vector3{1, 0, 0}, [](float) { ADD_FAILURE() << "a refused use spent a charge"; });
        driver.AdvanceSeconds(2);
        EXPECT_FALSE(Playing("skill", 2));
        EXPECT_EQ(Charges()->count(), 2);
        Skill()->fixPositionData = {false, {}};
    }
}

TEST_F(DylanTest, AWarmFightWithStrikesBlowsShotsAndSoldiersAllocatesNothing) {
    DylanSpec spec;
    spec.percentageIntrinsic1 = 30;
    spec.percentageIntrinsic3 = 30;
    spec.timeIntrinsic2 = 2;
    SetUpHero(spec, {1, 2, 3});
    std::vector<GameObject*> foes;
    for (float y : {0.3f, -0.3f, 0.0f})
        foes.push_back(Foe(HeroPos() + Vector3{0.5f, y, 0}, 1e7f, 0, 1, 0.5f));
    // One round: a strike on the crowd, then a fight long enough for soldiers to rise and crumble.
    auto round = [&] {
        // Dylan starts with two charges and three rounds use one each, so the 26 s must also bring
        // a charge back for the third use to be accepted.
        EXPECT_TRUE(Slot()->UseSkill({0.1f, 0, 0}));
        driver.AdvanceSeconds(26);
    };
    // Two rounds run uncounted, so that whatever is built on first use exists before counting
    // begins.
    round();
    round();
    EventLog::SetCapture(false);
    AllocationCounter::Begin();
    round();
    // Counting ends before the check, which keeps the test framework's own allocations out of the
    // result.
    const long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    EventLog::SetCapture(true);
    EXPECT_EQ(Events("hero_skill").size(), 2u) << "the last strike logged nothing with the log off";
    std::vector<SkeletonSoldier*> raised;
    driver.engine().FindObjectsOfType(raised, true);
    EXPECT_GE(raised.size(), 3u) << "soldiers rose";
}

} // namespace
} // namespace lw::test
