/*
 * Checks a hero who picks between a close strike and a shot, walks into range before a barrage and
 * can own a companion. SetUpCowboy installs his kit with a range of 3, 50 damage a hit and 100 for
 * a skill bullet, and the tests tell his own hits from the skill's by those two amounts. Some
 * questions are put straight to his attack and skill parts, others are left to the running scene
 * and read from hp.
 */
#include "allies/heroes/HeroKitTestSupport.h"

#include "allies/heroes/cowboy/Cowboy_ActiveSkill.h"
#include "allies/heroes/cowboy/Cowboy_Attack.h"
#include "allies/heroes/cowboy/Cowboy_Intrinsic3.h"
#include "allies/pets/Pet_Data.h"
#include "data/CowboyDatabase.h"
#include "shell/BaseAnimate.h"
#include "support/AllocationCounter.h"

#include <cmath>

namespace lw::test {
namespace {

class CowboyTest : public HeroKitTest {
protected:
    void SetUpCowboy(const std::vector<int>& intrinsics = {}) {
        auto data = Record<CowboyData>(50, 3);
        data->damageMainSkill = 100;
        InstallKit(HeroID::cowboy, "cowboy", std::move(data),
                   {"BulletCowboy_cowboy", "BulletHit_cowboy", "CompanionDog_cowboy", "RipDiePet_pet"}, intrinsics);
    }
    Cowboy_Attack* Attack() const { return HeroPart<Cowboy_Attack>(); }
    Cowboy_ActiveSkill* CowboySkill() const { return HeroPart<Cowboy_ActiveSkill>(); }
    bool SkillPlays() const { return Hero()->GetComponentInChildren<BaseAnimate>()->IsAnimation("skill", 2); }
};

TEST_F(CowboyTest, HeStrikesAnEnemyCloserThanOnePointTwoToHisStandAndShootsOthers) {
    SetUpCowboy();
    struct Case {
        float distance;
        const char* attack;
    };
    for (const Case& c : {Case{1.19f, "melee"}, Case{1.2f, "shot"}}) {
        SCOPED_TRACE(c.distance);
        // Placed from his stand point, not from where he is, because the limit of 1.2 is measured
        // from there.
        GameObject* foe = Foe(Attack()->posStand + Vector3{c.distance, 0, 0}, 1e6f);
        const std::string& chosen = Attack()->ChooseAttack(foe);
        // Any name but "melee" counts as a shot; the actual name appears in the failure message.
        EXPECT_EQ(chosen == "melee" ? "melee" : "shot", std::string(c.attack)) << chosen;
        foe->SetActive(false);
    }
}

TEST_F(CowboyTest, TheSecondIntrinsicAddsTwoSideBulletsToEveryShot) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        SetPrefs(MakeMemoryPrefStore());
        SetUpCowboy(unlocked ? std::vector<int>{1, 2} : std::vector<int>{});
        GameObject* foe = Foe({2.5f, 0.3f, 0}, 1e6f);
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 1e6f; }, 240));
        // The wait ended at the first bullet's hit, so the side bullets get half a second to land:
        // 3 x 50 = 150.
        driver.AdvanceSeconds(0.5f);
        // Alone on the field: no ricochet finds a second target.
        EXPECT_FLOAT_EQ(Hp(foe), 1e6f - (unlocked ? 150 : 50));
    }
}

TEST_F(CowboyTest, TheSkillWalksUntilThePointIsInRange) {
    SetUpCowboy();
    Vector3 here = HeroPos();
    struct Case {
        Vector3 point;
        Vector3 walk;
    };
    // Attack range 3.
    for (const Case& c : {Case{here + Vector3{2, 0, 0}, here}, Case{here, here},
                          Case{here + Vector3{5, 0, 0}, here + Vector3{2, 0, 0}}}) {
        SCOPED_TRACE(c.point.x);
        // For a point 5 away he walks 5 - 3 = 2. When the point is where he stands, the direction
        // has no length, and the answer must still be his own place.
        Vector3 w = CowboySkill()->WalkPoint(here, c.point);
        EXPECT_NEAR(w.x, c.walk.x, 1e-4f);
        EXPECT_NEAR(w.y, c.walk.y, 1e-4f);
    }
    UseSkill(here + Vector3{2, 0, 0});
    driver.Step();
    EXPECT_EQ(spent, 1) << "within range he does not walk";
    EXPECT_TRUE(SkillPlays());
}

TEST_F(CowboyTest, TheBarrageHitsEveryEnemyAroundThePointAndStraysHitNothing) {
    SetUpCowboy();
    Vector3 point = HeroPos() + Vector3{2, 0, 0};
    // In x and y these lie 0.3, 1.4 and 0.8 from the point, the outsider 1.6, so the edge of the
    // circle falls between 1.4 and 1.6.
    std::vector<GameObject*> around = {Foe(point + Vector3{0.3f, 0, 0}, 1e6f), Foe(point + Vector3{-1.4f, 0, 0}, 1e6f),
                                       Foe(point + Vector3{0, 0.8f, 0.8f}, 1e6f)};
    GameObject* outside = Foe(point + Vector3{0, -1.6f, -1.6f}, 1e6f);
    outside->GetComponent<TestFoe>()->holdable = false;
    // Out of his own attack's reach so that only the skill hits it.
    UseSkill(point);
    ASSERT_TRUE(driver.RunUntil([&] { return !SkillPlays(); }, 600));
    // Bullets may still be flying when the animation ends.
    driver.AdvanceSeconds(1);
    for (GameObject* foe : around) {
        float lost = 1e6f - Hp(foe);
        EXPECT_GE(lost, 100 * 5) << "a volley every 0.1 s aims at each of them";
    }
    // One skill bullet would cost 100, while the limit leaves room for a single hit of 50 from his
    // own attack.
    EXPECT_LT(1e6f - Hp(outside), 100) << "stray shots burst without hitting";
}

TEST_F(CowboyTest, EachVolleyAimsOnceAtALoneTargetAndANewVolleyStartsEveryTenthOfASecond) {
    SetUpCowboy();
    Vector3 point = HeroPos() + Vector3{2, 0, 0};
    GameObject* foe = Foe(point, 1e6f);
    UseSkill(point);
    ASSERT_TRUE(driver.RunUntil([&] { return !SkillPlays(); }, 600));
    // The bullets in flight land; his own attack (50 a hit) comes later.
    driver.AdvanceSeconds(0.3f);
    // A single hit of his own would leave a remainder of 50 in the check below.
    float lost = 1e6f - Hp(foe);
    // The 2 s clip raises its event at 0.2 s: a volley at 0.2, 0.3, ... 1.9 s,
    // each aiming its first shot at the one target, the other nine astray.
    EXPECT_FLOAT_EQ(std::fmod(lost, 100.0f), 0) << "only skill bullets, of 100 each";
    // From 0.2 to 1.9 s there are 18 volleys, each worth 100 to the lone foe; one more or less is
    // allowed for how the steps fall.
    EXPECT_GE(lost, 17 * 100);
    EXPECT_LE(lost, 19 * 100);
}

TEST_F(CowboyTest, AUseTheBaseStepRefusesPlaysNothing) {
    SetUpCowboy();
    Skill()->fixPositionData = {true, Vector3{-5, 0, 0}};
    // One unit away is well within his range, so it is the fixed area alone that refuses the use.
    UseSkill(HeroPos() + Vector3{1, 0, 0});
    driver.AdvanceSeconds(1);
    EXPECT_EQ(spent, 0);
    EXPECT_FALSE(SkillPlays());
}

TEST_F(CowboyTest, TheThirdIntrinsicBringsACompanionLinkedToItsMasterThatFollowsHim) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        SetPrefs(MakeMemoryPrefStore());
        SetUpCowboy(unlocked ? std::vector<int>{3} : std::vector<int>{});
        GameObject* dog = HeroPart<Cowboy_Intrinsic3>()->pet();
        // Without the intrinsic the pointer must be null, and the rest of the pass has nothing to
        // look at.
        ASSERT_EQ(dog != nullptr, unlocked);
        if (!dog)
            continue;
        EXPECT_EQ(dog->GetComponent<Pet_Data>()->heroUI(), Slot()) << "linked at the hero's first spawn";
        Vector3 goal = HeroPos() + Vector3{0, -2, -2};
        HeroPart<Ally_Motor>()->SetDestination(goal, nullptr, 1);
        driver.AdvanceSeconds(4);
        Vector3 at = dog->transform().position();
        // The companion comes to rest beside its master, 0.5 to the left and 0.2 below his goal.
        EXPECT_NEAR(at.x, goal.x - 0.5f, 0.1f);
        EXPECT_NEAR(at.y, goal.y - 0.2f, 0.1f);
    }
}

TEST_F(CowboyTest, AWarmFightWithBarragesAllocatesNothing) {
    SetUpCowboy({1, 2, 3});
    GameObject* a = Foe({2.5f, 0.3f, 0}, 1e9f);
    GameObject* b = Foe({0.8f, 0.2f, 0}, 1e9f);
    // The warming casts fill the pools with bullets and hit effects before counting starts.
    for (int i = 0; i < 5; ++i) {
        UseSkill({2, 0.5f, 0.5f});
        driver.AdvanceSeconds(4);
    }
    AllocationCounter::Begin();
    UseSkill({2, 0.5f, 0.5f});
    driver.Step(240);
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    // Five warming casts and the measured one.
    EXPECT_EQ(spent, 6);
    EXPECT_LT(Hp(a) + Hp(b), 2e9f);
}

} // namespace
} // namespace lw::test
