/*
 * Exercises archer towers in a running battle scene, from the choice of a soldier to the damage,
 * root or range that results. Shots start in one of three ways: the tower's own attack loop, a
 * direct Attack on the level's element, or a soldier given a target and told to Fire. Arrows are
 * pooled, so tests count or inspect the active copies right after firing, before stepped time lets
 * them land. Bought skills reach a standing tower through RefreshSkillLevel, whereas chances and
 * ratios are changed in the database afterwards and still count. The rarer shots are checked as
 * counts over 495 shots, between bounds.
 */
#include "towers/ArcherTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/IRope.h"
#include "data/ArcherDatabase.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"
#include "support/AllocationCounter.h"
#include "towers/SoldierArcher_Attack.h"
#include "towers/TowerArcher_Attack.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ArrowPointer.h"
#include "towers/projectiles/ArrowPointerStraight.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {
namespace {

// Shots fired by hand (soldier->Fire) aim at targets out of the tower's own
// reach, so that its attack loop adds no arrows of its own.
class TowerArcherTest : public ArcherTest {
protected:
    // When the tower could not be built all three pointers stay null, so a test that asserts the
    // soldier has covered the tower as well.
    struct Shooter {
        Tower* tower = nullptr;
        SoldierArcher_Attack* soldier = nullptr;
        GameObject* target = nullptr;
    };
    // The first soldier of a tower at `level` with the skills bought up to
    // `skill`, whose shots roll only the chance `roll` (at 100 %), aimed at a
    // target out of the tower's reach.
    Shooter ShooterRolling(TowerLevel level, int skill, float ArcherDatabase::*roll) {
        Shooter s;
        s.tower = BuildArcher(level);
        if (!s.tower)
            return s;
        Archer().SetSkillLevel(skill);
        // Zeroed before the roll is set, because roll may be percentageAbility1 itself, as in the
        // volley test; the other order would wipe out the 100.
        Archer().percentageAbility1 = 0;
        Archer().*roll = 100;
        s.target = Target({3, -1});
        s.soldier = FirstSoldier(s.tower);
        s.tower->RefreshSkillLevel(); // the skills bought are read when the tower spawns
        s.soldier->target = ObjectHandle(s.target);
        return s;
    }
};

// The arc and the attack animation exist only while a shot is under way, so both are sampled in
// the predicate on the way to the first hit and remembered in flags that never go back to false.
TEST_F(TowerArcherTest, ABuiltArcherTowerShootsArrowsOnArcsThatHitItsTarget) {
    Tower* tower = BuildArcher();
    ASSERT_NE(tower, nullptr);
    GameObject* target = Target({-2, -1});
    const float start = Hp(target);
    bool sawArc = false, sawShooting = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            for (Arrow* a : Shots<Arrow>("Arrow_archer"))
                sawArc = sawArc || a->parabolMove->isMove;
            BaseAnimate* animate = FirstSoldier(tower)->animate.Get();
            sawShooting = sawShooting || animate->IsAnimation("attack", 1);
            return Hp(target) < start;
        },
        300));
    EXPECT_TRUE(sawArc);
    EXPECT_TRUE(sawShooting) << "the arrow leaves at the shooting animation's event";
    // The run stops as soon as health drops, so the difference is a single arrow's 100 and not a
    // sum of hits.
    EXPECT_FLOAT_EQ(start - Hp(target), 100);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The index counts on across a change of group and wraps by the size of the group in use. Three
// front shots use 0, 1 and 2 and leave 3; the back group has only two soldiers, so its shot falls
// to 0 and leaves 1; the next front shot therefore goes to soldier 1, not 0.
TEST_F(TowerArcherTest, ShotsGoRoundTheGroupInUseWithOneIndexSharedByFrontAndBack) {
    Tower* tower = BuildArcher({4, 1, 1});
    ASSERT_NE(tower, nullptr);
    TowerArcher_Attack* element = ElementOf(tower);
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->soldiersFront.size(), 3u);
    ASSERT_EQ(element->soldiersBehind.size(), 2u);
    GameObject* front = Target({-3, -1});
    GameObject* behind = Target({-3, 1});
    for (int i = 0; i < 3; ++i) {
        element->Attack(front);
        EXPECT_EQ(element->soldiersFront[size_t(i)]->target.Get(), front);
    }
    EXPECT_EQ(element->soldierIndex, 3);
    EXPECT_TRUE(element->frontObj->activeSelf());
    element->Attack(behind);
    EXPECT_EQ(element->soldiersBehind[0]->target.Get(), behind) << "past the back group's end: back to 0";
    EXPECT_EQ(element->soldierIndex, 1);
    EXPECT_FALSE(element->frontObj->activeSelf());
    EXPECT_TRUE(element->behindObj->activeSelf());
    EXPECT_FALSE(element->soldiersBehind[0]->transform().localFlipY()) << "a target to the right: no turn";
    // Lies on the front side again, so this shot shows both the index carried over from the back
    // group and the mirroring.
    GameObject* left = Target({-6, -1});
    element->Attack(left);
    EXPECT_EQ(element->soldiersFront[1]->target.Get(), left);
    EXPECT_TRUE(element->soldiersFront[1]->transform().localFlipY()) << "a target to the left: mirrored";
}

// 495 is five times 99, so the expected count is a whole number, 5 x 19 = 95. The strict bounds
// accept 69 to 121, 26 either side, which is about three standard deviations of independent rolls
// (roughly 8.8 each). A changed chance needs new bounds.
TEST_F(TowerArcherTest, TheLastNodeOfBranchOneShootsHeadshotsNineteenTimesInNinetyNine) {
    const Shooter s = ShooterRolling({4, 1, 2}, 2, &ArcherDatabase::percentageAbility2);
    ASSERT_NE(s.soldier, nullptr);
    const int shots = 495;
    // No step is taken between shots, so no arrow lands and returns to the pool before the
    // counting below.
    for (int i = 0; i < shots; ++i)
        s.soldier->Fire();
    std::vector<Arrow*> heads = Shots<Arrow>("Arrow_archerHeadShot");
    EXPECT_GT(heads.size(), 68u);
    EXPECT_LT(heads.size(), 122u) << "19 in 99 of 495 is 95";
    for (Arrow* a : heads) {
        EXPECT_FLOAT_EQ(a->damager.damage, 200);
        EXPECT_EQ(a->damager.action, DamageAction::headshot);
    }
    EXPECT_EQ(Flying("Arrow_archer"), size_t(shots) - heads.size())
        << "every other shot is a plain arrow, doubled by the bought skill 2";
    EXPECT_EQ(Flying("Arrow_archerRope"), 0u);
}

// Here the mean is 5 x 9 = 45 and the bounds accept 27 to 65, again about three standard
// deviations (roughly 6.4 each).
TEST_F(TowerArcherTest, TheLastNodeOfBranchTwoRootsNineShotsInNinetyNineForFiveSeconds) {
    Tower* tower = BuildArcher({4, 2, 1});
    ASSERT_NE(tower, nullptr);
    GameObject* rooted = Target({3, -1}, true);
    GameObject* plain = Target({3, -1.2f});
    SoldierArcher_Attack* soldier = FirstSoldier(tower);
    int ropes = 0;
    for (int i = 0; i < 495; ++i) {
        // Even shots go to the target that can be roped and odd ones to the plain target, so both
        // kinds of receiver meet rope arrows in one run.
        soldier->target = ObjectHandle(i % 2 ? plain : rooted);
        soldier->Fire();
    }
    std::vector<Arrow*> ropeArrows = Shots<Arrow>("Arrow_archerRope");
    ropes = int(ropeArrows.size());
    EXPECT_GT(ropes, 26);
    EXPECT_LT(ropes, 66) << "9 in 99 of 495 is 45";
    EXPECT_EQ(Flying("Arrow_archer") + size_t(ropes), 495u) << "the rest are plain arrows";
    bool ropedAtRooted = false;
    for (Arrow* a : ropeArrows)
        ropedAtRooted = ropedAtRooted || a->target() == rooted;
    // Without a rope arrow bound for this target the IsRope check below would fail for lack of a
    // hit, not for a wrong effect.
    ASSERT_TRUE(ropedAtRooted);
    // Waits for the last rope arrow to leave the field, so that no later hit can renew the root
    // while its 5 s are timed.
    ASSERT_TRUE(driver.RunUntil([&] { return Flying("Arrow_archerRope") == 0; }, 300));
    auto* affect = rooted->GetComponent<Base_Affect>();
    EXPECT_TRUE(affect->IsRope());
    EXPECT_LT(Hp(plain), 1e6f) << "a target without a rope receiver is only damaged";
    // The last rope arrow landed within a second of the first shot; the root
    // of each lasts 5 s from its own hit.
    driver.AdvanceSeconds(5.2);
    EXPECT_FALSE(affect->IsRope());
}

// The volley replaces the shot: nine pointer arrows and no plain one.
TEST_F(TowerArcherTest, SkillOneAtFullChanceLoosesAVolleyOfNineInsteadOfThePlainArrow) {
    const Shooter s = ShooterRolling({1, 0, 0}, 1, &ArcherDatabase::percentageAbility1);
    ASSERT_NE(s.soldier, nullptr);
    s.soldier->Fire();
    std::vector<ArrowPointer*> volley = Shots<ArrowPointer>("ArrowPointer_archer");
    ASSERT_EQ(volley.size(), 9u);
    EXPECT_EQ(Flying("Arrow_archer"), 0u);
    for (ArrowPointer* a : volley) {
        EXPECT_EQ(a->layerOpponent, 256u) << "armed with the tower attack's opponents";
        EXPECT_FLOAT_EQ(a->damager.damage, 100);
    }
    // Read before time moves, while the volley is still in the air, so the later drop can only
    // come from after the shot.
    const float before = Hp(s.target);
    ASSERT_TRUE(driver.RunUntil([&] { return Flying("ArrowPointer_archer") == 0; }, 600));
    EXPECT_LT(Hp(s.target), before) << "arrows falling within reach of the target hit it";
}

TEST_F(TowerArcherTest, SkillFourRainsTwentyArrowsFromAboveAroundTheTarget) {
    const Shooter s = ShooterRolling({1, 0, 0}, 4, &ArcherDatabase::percentageAbility4);
    ASSERT_NE(s.soldier, nullptr);
    s.soldier->Fire();
    std::vector<ArrowPointerStraight*> rain = Shots<ArrowPointerStraight>("ArrowPointerStraight_archer");
    ASSERT_EQ(rain.size(), 20u);
    EXPECT_EQ(Flying("Arrow_archer"), 0u);
    for (ArrowPointerStraight* a : rain) {
        // Subtracts the centre of the rain, 0.5 right of the target and 4 above it, leaving only
        // the random scatter. An arrow 4.3 above the target has off.y 0.3, and its z must then be
        // 0.3 beyond the target's as well.
        Vector3 off = a->transform().position() - s.target->transform().position() - Vector3{0.5f, 4, 0};
        EXPECT_LE(std::fabs(off.x), 1.0f);
        EXPECT_LE(std::fabs(off.y), 0.7f);
        EXPECT_NEAR(off.z, off.y, 1e-5) << "depth moved with y";
        EXPECT_TRUE(a->waiting());
    }
    // Slightly longer than the longest delay of 0.5 s, so the last arrow has started too.
    driver.AdvanceSeconds(0.55);
    for (ArrowPointerStraight* a : rain)
        EXPECT_FALSE(a->waiting()) << "every delay lies within 0.5 s";
}

// Rains falling a second apart keep three of them on the field (an arrow
// that missed lies broken for 2 s): after the first, which makes the pool's
// room, no rain allocates, in its flights or its copies.
TEST_F(TowerArcherTest, RainsFallingASecondApartAllocateNothingAfterTheFirst) {
    const Shooter s = ShooterRolling({1, 0, 0}, 4, &ArcherDatabase::percentageAbility4);
    ASSERT_NE(s.soldier, nullptr);
    auto rains = [&](int count) {
        for (int i = 0; i < count; ++i) {
            s.soldier->Fire();
            driver.AdvanceSeconds(1);
        }
    };
    // The warm-up rain stays outside the counted stretch, since it is the one allowed to allocate.
    rains(1);
    AllocationCounter::Begin();
    rains(12);
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    GameObject* source = ProjectileSources::Get("ArrowPointerStraight_archer");
    // Thirteen rains have made exactly the room's number of copies, so later rains reused old
    // arrows instead of adding to the pool.
    EXPECT_EQ(PoolingManager::Instance()->CountMade(source), size_t(SoldierArcher_Attack::kRainRoom));
}

// The plain arrows come from one pool: the second shot of the same object
// must not keep the first one's doubled headshot.
TEST_F(TowerArcherTest, SkillTwoDoublesAPlainArrowAndTheNextShotOfThatArrowIsPlainAgain) {
    const Shooter s = ShooterRolling({1, 0, 0}, 2, &ArcherDatabase::percentageAbility2);
    ASSERT_NE(s.soldier, nullptr);
    s.soldier->Fire();
    std::vector<Arrow*> first = Shots<Arrow>("Arrow_archer");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0]->damager.damage, 200);
    EXPECT_EQ(first[0]->damager.action, DamageAction::headshot);
    // The arrow has to be back in the pool before the next shot, or that shot would take another
    // copy and prove nothing about reuse.
    ASSERT_TRUE(driver.RunUntil([&] { return Flying("Arrow_archer") == 0; }, 300));
    // Skill 2 stays bought and only its chance drops to 0, so a doubled second shot could come
    // only from values left on the arrow.
    Archer().percentageAbility2 = 0;
    s.soldier->Fire();
    std::vector<Arrow*> second = Shots<Arrow>("Arrow_archer");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]) << "the same pooled arrow";
    EXPECT_FLOAT_EQ(second[0]->damager.damage, 100);
    EXPECT_EQ(second[0]->damager.action, DamageAction::none);
}

// The expected speed is 1 / (period x ratio), never below 1, with the ratio counting only once
// skill 3 is bought. Period 0.5 gives 2; period 2 would give 0.5 and is held at 1; 1.5 x 0.5 =
// 0.75 gives 1.33; the same numbers with two skills ignore the ratio, and 1 / 1.5 is held at 1.
TEST_F(TowerArcherTest, TheShootingAnimationRunsAtTheTowersPaceAndSkillThreeOnlyHastensIt) {
    Tower* tower = BuildArcher();
    ASSERT_NE(tower, nullptr);
    SoldierArcher_Attack* soldier = FirstSoldier(tower);
    auto* stats = tower->tower_Data->current<TowerData>();
    auto* attack = tower->gameObject()->GetComponent<Tower_Attack>();
    struct Case {
        float period;
        int skills;
        float ratio;
        float speed;
    };
    for (Case c : {Case{0.5f, 0, 1, 2}, Case{2, 0, 1, 1}, Case{1.5f, 3, 0.5f, 1 / 0.75f}, Case{1.5f, 2, 0.5f, 1}}) {
        SCOPED_TRACE(c.period);
        stats->timeAttack = c.period;
        Archer().SetSkillLevel(c.skills);
        tower->RefreshSkillLevel();
        Archer().ratioXSpeedAbility3 = c.ratio;
        EXPECT_NEAR(soldier->attackSpeed(), c.speed, 1e-5);
        EXPECT_FLOAT_EQ(attack->timeAttack(), c.period) << "the tower's period is unchanged";
    }
}

TEST_F(TowerArcherTest, EverySoldierOfEveryLevelKnowsTheSkillsBought) {
    // Bought before the tower exists, and RefreshSkillLevel is not called here, so the soldiers of
    // each new level must pick the skills up by themselves.
    Archer().SetSkillLevel(3);
    Tower* tower = BuildArcher();
    ASSERT_NE(tower, nullptr);
    for (TowerLevel level : {TowerLevel{2, 0, 0}, TowerLevel{4, 1, 1}, TowerLevel{4, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << level.level << "," << level.branch << "," << level.node);
        ASSERT_TRUE(tower->tower_Data->SetLevel(level));
        driver.Step();
        TowerArcher_Attack* element = ElementOf(tower);
        ASSERT_NE(element, nullptr);
        std::vector<SoldierArcher_Attack*> soldiers;
        for (auto& h : element->soldiersFront)
            soldiers.push_back(h.Get());
        for (auto& h : element->soldiersBehind)
            soldiers.push_back(h.Get());
        ASSERT_FALSE(soldiers.empty());
        for (SoldierArcher_Attack* soldier : soldiers) {
            ASSERT_NE(soldier, nullptr);
            EXPECT_FLOAT_EQ(soldier->timeAttack(), element->timeAttack() * Archer().ratioXSpeedAbility3)
                << "skill 3 hastens every archer, front and back, without a hand-run spawn step";
        }
    }
}

// The first Build makes the bottom tower and the second stacks one on it, which raises the point's
// factor to 1.2 and its range from 3 to 3.6.
TEST_F(TowerArcherTest, AnArcherBuiltOnTopWidensTheRangeOfTheWholePoint) {
    ASSERT_NE(point->Build(Archer()), nullptr);
    EXPECT_FLOAT_EQ(point->range(), 3);
    EXPECT_FLOAT_EQ(point->ability.xRange, 1) << "the bottom tower grants nothing";
    ASSERT_NE(point->Build(Archer()), nullptr);
    driver.Step();
    EXPECT_NEAR(point->ability.xRange, 1.2f, 1e-6);
    EXPECT_NEAR(point->range(), 3 * 1.2f, 1e-5) << "the shared range, widened";
    PoolingManager* pool = PoolingManager::Instance();
    EXPECT_EQ(pool->CountActive(pool->FindSource("RangeTowerPop")), 1u);
    // Clearing the towers must also take back the factor, or the next tower on this point would
    // start with a widened range.
    point->Clear();
    EXPECT_FLOAT_EQ(point->ability.xRange, 1);
}

} // namespace
} // namespace lw::test
