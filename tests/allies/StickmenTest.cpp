/*
 * Plays the stickmen hero in a running scene and checks his moves, his dash skill and what his
 * intrinsics add. A test passes tuning and intrinsic numbers to SetUpHero, which must come first
 * because the part getters read from the hero that the scene made. Orders then go to the motor
 * directly and casts mostly through the slot, while the driver advances the clock until a move or
 * a dash sequence has ended. Results are read back from hp, positions, active flags, the shadow
 * list and the event log.
 */
#include "HeroTestSupport.h"

#include "allies/heroes/stickmen/Stickmen_ActiveSkill.h"
#include "allies/heroes/stickmen/Stickmen_Attack.h"
#include "allies/heroes/stickmen/Stickmen_Intrinsic1.h"
#include "allies/heroes/stickmen/Stickmen_Motor.h"
#include "allies/heroes/stickmen/Stickmen_Shadow.h"
#include "allies/pets/Pet_Data.h"
#include "battle/core/IStun.h"
#include "data/StickmenDatabase.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw::test {
namespace {

// Round numbers keep the expected losses easy to work out: three dashes of 300 cost a foe 900, and
// an opening strike of 5 times 100 costs 500.
struct StickmenSpec {
    float damage = 100;
    float damageMainSkill = 300;
    int countAttackMainSkill = 3;
    // Zero keeps the opening strike out of tests that measure other damage. A test that needs it
    // sets 100, so that nothing is left to chance.
    int percentageIntrinsic2 = 0;
    float xDamageIntrinsic2 = 5;
    float timeShadowIntrinsic3 = 20;
};

class StickmenTest : public HeroTest {
protected:
    // The kit goes in before the scene starts, and the walk in is finished before the helper ends,
    // so a test begins with a hero who stands still. The return type is void because the ASSERT
    // macros return from the function they stand in.
    void SetUpHero(const StickmenSpec& spec = {}, std::vector<int> intrinsics = {},
                   std::vector<std::vector<Vector2>> holes = {}) {
        auto data = std::make_unique<StickmenData>();
        data->damage = spec.damage;
        data->damageMainSkill = spec.damageMainSkill;
        data->countAttackMainSkill = spec.countAttackMainSkill;
        data->percentageIntrinsic2 = spec.percentageIntrinsic2;
        data->xDamageIntrinsic2 = spec.xDamageIntrinsic2;
        data->timeShadowIntrinsic3 = spec.timeShadowIntrinsic3;
        InstallKit(HeroID::stickmen, "stickmen", std::move(data), std::move(intrinsics));
        StartScene(std::move(holes));
        ASSERT_TRUE(Hero());
        ASSERT_TRUE(WalkIn());
    }
    Stickmen_ActiveSkill* Skill() const { return HeroPart<Stickmen_ActiveSkill>(); }
    Stickmen_Motor* Motor() const { return HeroPart<Stickmen_Motor>(); }
    Stickmen_Shadow* Shadows() const { return HeroPart<Stickmen_Shadow>(); }
    // Sends the hero off and waits until the motor reports that it has stopped. False means that
    // he was still moving when the limit of 240 ran out.
    bool Order(Vector3 to) {
        Motor()->SetDestination(to, nullptr, 1);
        return driver.RunUntil([&] { return !Motor()->isMoving(); }, 240);
    }
};

TEST_F(StickmenTest, ALongWayTeleportsAndAShortOneWalks) {
    struct Case {
        float x;
        bool teleports;
    };
    // The limit lies between 1.7, still walked, and 1.71, already a teleport. The move to -3 shows
    // that the length counts and not the sign.
    for (const Case& c : {Case{1.7f, false}, Case{1.71f, true}, Case{-3, true}}) {
        SCOPED_TRACE(c.x);
        // A new in-memory store for each pass keeps one case's saved state out of the next.
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero();
        // Read after the walk in, so the lengths are measured from where he really stands.
        const Vector3 from = HeroPos();
        Motor()->SetDestination(from + Vector3{c.x, 0, 0}, nullptr, 1);
        // A single step leaves the move under way, which is when the teleport flag and the hidden
        // bar can be seen.
        driver.Step();
        EXPECT_EQ(Motor()->tele, c.teleports);
        EXPECT_TRUE(Motor()->isMoving());
        // The bar hides for the teleport only.
        EXPECT_EQ(Hero()->Find("BloodBar")->activeSelf(), !c.teleports);
        ASSERT_TRUE(driver.RunUntil([&] { return !Motor()->isMoving(); }, 240));
        EXPECT_NEAR(HeroPos().x, from.x + c.x, 0.05f);
        EXPECT_TRUE(Hero()->Find("BloodBar")->activeSelf());
        // The guard point must move with the order, whichever way he travelled.
        EXPECT_NEAR(HeroPart<Ally_Attack>()->posStand.x, from.x + c.x, 0.05f);
    }
}

TEST_F(StickmenTest, ATeleportToAnUnwalkablePointLandsOnItsNearestEdge) {
    // A hole from x 2 to 4 around the hero's row: (3, 0) is not walkable.
    SetUpHero({}, {}, {{{2, -1}, {4, -1}, {4, 1}, {2, 1}}});
    // From 3.1 the right edge is 0.9 away, the upper and lower ones 1 and the left one 1.1, so the
    // landing point is (4, 0). At exactly 3 the four edges would tie.
    Motor()->SetDestination({3.1f, 0, 0}, nullptr, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return !Motor()->isMoving(); }, 240));
    EXPECT_NEAR(HeroPos().x, 4, 0.05f);
    EXPECT_NEAR(HeroPos().y, 0, 0.05f);
}

TEST_F(StickmenTest, EachDashStrikesEveryEnemyWithinTwoOfThePointWhileStickmenCannotBeHit) {
    SetUpHero();
    const Vector3 point{3, 0, 0};
    // One foe is 1.9 from the point and the other 2.5, on either side of the radius of 2. Their
    // large hp lets them outlive the dashes, so the loss can be counted.
    GameObject* near = Foe(point + Vector3{1.9f, 0, 0}, 100000);
    GameObject* far = Foe(point + Vector3{0, 2.5f, 0}, 100000);
    ASSERT_TRUE(Slot()->UseSkill(point));
    // He starts with two charges, and the cast has taken one before any time passes.
    EXPECT_EQ(Charges()->count(), 1);
    ASSERT_EQ(Events("hero_skill").size(), 1u);
    EXPECT_TRUE(Skill()->action());
    // Invisible from the cast on: no hp lost, no finder takes him.
    Hero()->GetComponent<IDamageable>()->TakeDamage(nullptr, Damager(300));
    EXPECT_FLOAT_EQ(Hp(Hero()), 1000);
    EXPECT_FALSE(Skill()->IsVisible());
    ASSERT_TRUE(driver.RunUntil([&] { return !Skill()->action(); }, 240));
    // Three dashes of 300 take 900 and leave 99100, so a dash hits the same foe once.
    EXPECT_FLOAT_EQ(Hp(near), 100000 - 3 * 300);
    EXPECT_FLOAT_EQ(Hp(far), 100000);
    // He settles on the circle around the point and guards there.
    EXPECT_NEAR(Vector2::Distance(HeroPos().XY(), point.XY()), 1, 0.25f);
    EXPECT_NEAR(HeroPart<Ally_Attack>()->posStand.x, HeroPos().x, 1e-4f);
    EXPECT_TRUE(Hero()->Find("BloodBar")->activeSelf());
    EXPECT_FALSE(Hero()->Find("Trail")->activeSelf());
}

// The shipped skill clip raises two events, the fade-out clip none: either
// runs one dash sequence per cast.
TEST_F(StickmenTest, OneDashSequenceRunsPerCastWhateverTheClipRaises) {
    for (const char* state : {"skill", "fadeout"}) {
        SCOPED_TRACE(state);
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero();
        // Swaps the clip that the cast plays, which changes how many events are raised during it.
        Skill()->stateSkill = state;
        GameObject* foe = Foe({3.2f, 0, 0}, 100000);
        ASSERT_TRUE(Slot()->UseSkill({3, 0, 0}));
        ASSERT_TRUE(driver.RunUntil([&] { return !Skill()->action(); }, 240));
        // The loss is 900 for both clips. A sequence for each event would cost 1800 with the skill
        // clip, and one that waited for an event would cost nothing with the fade-out.
        EXPECT_FLOAT_EQ(Hp(foe), 100000 - 3 * 300);
    }
}

TEST_F(StickmenTest, AUseTheBaseStepRefusesSpendsNothingAndDashesNowhere) {
    SetUpHero();
    Hero()->GetComponent<IStun>()->Stun(3);
    EXPECT_FALSE(Skill()->CanAction());
    // The skill is called directly, with a callback that fails the test if it runs, so a refusal
    // must return without reporting a use.
    Skill()->Action({3, 0, 0}, [](float) { ADD_FAILURE() << "a refused use spent a charge"; });
    // One second is well inside the stun of 3, so he is still stunned when the checks are made.
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(Skill()->action());
    EXPECT_EQ(Charges()->count(), 2);
    EXPECT_NEAR(HeroPos().x, 0, 1e-3);
}

TEST_F(StickmenTest, TheOpeningStrikePlaysBeforeTheApproachAndHitsFiveTimesHarder) {
    StickmenSpec spec;
    spec.percentageIntrinsic2 = 100;
    SetUpHero(spec, {2});
    GameObject* foe = Foe({1.0f, 0.3f, 0}, 100000);
    BaseAnimate* a = Hero()->GetComponentInChildren<BaseAnimate>();
    ASSERT_TRUE(driver.RunUntil([&] { return a->IsAnimation("strike", 1); }, 120));
    // Taken as the strike clip begins and compared after the damage, so a step made in between
    // would show.
    const Vector3 at = HeroPos();
    // Stops at the first loss of hp, so the amount below is that of the opening strike alone.
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 100000; }, 120));
    EXPECT_FLOAT_EQ(Hp(foe), 100000 - 5 * 100);
    // The strike landed from where he stood: no step was taken before it.
    EXPECT_NEAR(Vector3::Distance(HeroPos(), at), 0, 1e-3f);
}

TEST_F(StickmenTest, EveryOrderLeavesAShadowTheFourthRemovesTheOldestAndAReusedOneIsWhole) {
    SetUpHero({}, {3});
    // The walk in from the hero start is an order too: its shadow is the oldest.
    ASSERT_EQ(Shadows()->count(), 1u);
    // Copies are kept by pointer to follow them after they leave the list. The entry at index 0 is
    // the oldest and the last one the newest.
    std::vector<GameObject*> made = {Shadows()->shadow(0)};
    const float xs[] = {0.5f, 1.0f, 1.5f};
    for (float x : xs) {
        const Vector3 left = HeroPos();
        ASSERT_TRUE(Order({x, 0, 0}));
        const size_t n = Shadows()->count();
        // Stops the test on an empty list, where the unsigned n - 1 would wrap round to a huge
        // index.
        ASSERT_GE(n, 1u);
        GameObject* newest = Shadows()->shadow(n - 1);
        EXPECT_NEAR(Vector3::Distance(newest->transform().position(), left), 0, 1e-3f);
        made.push_back(newest);
    }
    // The walk in and three orders made four shadows, but the list holds three, so the first has
    // been switched off and the second is now the oldest.
    ASSERT_EQ(Shadows()->count(), 3u);
    EXPECT_FALSE(made[0]->activeSelf());
    EXPECT_EQ(Shadows()->shadow(0), made[1]);
    // The pooled copy comes back for the next order, hurt no more.
    made[1]->GetComponent<IDamageable>()->TakeDamage(nullptr, Damager(400));
    ASSERT_TRUE(Order({2.5f, 0, 0}));
    ASSERT_EQ(Shadows()->count(), 3u);
    GameObject* reused = Shadows()->shadow(2);
    EXPECT_EQ(reused, made[0]);
    EXPECT_FLOAT_EQ(Hp(reused), reused->GetComponent<Base_Healthy>()->maxHp());
    // One for the walk in, three from the loop and one for the last order. A copy taken from the
    // pool is logged as a spawn like a new one.
    EXPECT_EQ(Events("ally_spawned").size(), 5u);
    for (const nlohmann::json& e : Events("ally_spawned"))
        EXPECT_EQ(e["by"], "hero");
}

TEST_F(StickmenTest, AShadowLeavesWhenItsLifeIsOverAndLeavesTheList) {
    StickmenSpec spec;
    spec.timeShadowIntrinsic3 = 2;
    SetUpHero(spec, {3});
    // Outlasts the 2 s life of the shadow left by the walk in, so the list is empty before the one
    // to be timed is made.
    driver.AdvanceSeconds(2.2);
    ASSERT_EQ(Shadows()->count(), 0u);
    Motor()->SetDestination({1, 0, 0}, nullptr, 1);
    // No step has run since the order, so the shadow is made inside SetDestination itself.
    ASSERT_EQ(Shadows()->count(), 1u);
    GameObject* shadow = Shadows()->shadow(0);
    // The two waits bracket the end of its life: still there at 1.8 s, gone at 2.2 s.
    driver.AdvanceSeconds(1.8);
    EXPECT_TRUE(shadow->activeSelf());
    driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(Shadows()->count(), 0u);
}

TEST_F(StickmenTest, TheRavenComesWithItsMasterAndFollowsHisMoves) {
    SetUpHero({}, {1});
    GameObject* raven = HeroPart<Stickmen_Intrinsic1>()->companion();
    ASSERT_TRUE(raven);
    EXPECT_EQ(raven->GetComponent<Pet_Data>()->heroUI(), Slot());
    ASSERT_TRUE(Order({1.5f, -1, 0}));
    // The raven may still be on its way when the hero has stopped. For a master at (1.5, -1) it
    // settles at (1.0, -1.2), which is 0.5 to the left and 0.2 lower.
    ASSERT_TRUE(driver.RunUntil(
        [&] { return Vector3::Distance(raven->transform().position(), Extensions::ToPos2D(1.0f, -1.2f)) < 0.1f; },
        240));
}

TEST_F(StickmenTest, AWarmFightWithDashesTeleportsAndShadowsAllocatesNothing) {
    StickmenSpec spec;
    spec.percentageIntrinsic2 = 30;
    SetUpHero(spec, {1, 2, 3});
    // Hp this high keeps both foes alive through the rounds, so the fight does not run dry.
    Foe({1.0f, 0.3f, 0}, 1e9f, 0, 10, 0.5f);
    Foe({-1.0f, 0.2f, 0}, 1e9f, 0, 10, 0.5f);
    // One round of everything the counted round does: the pools, lists and
    // routine frames grow here.
    auto round = [&] {
        EXPECT_TRUE(Slot()->UseSkill({0.5f, 0, 0}));
        driver.AdvanceSeconds(2);
        // From the second order on the points lie 2.5 or 3 apart, beyond the walking limit of 1.7,
        // and four orders are more than the shadow list holds.
        for (float x : {3.0f, 0.5f, 3.0f, 0.0f}) {
            Motor()->SetDestination({x, 0, 0}, nullptr, 1);
            driver.AdvanceSeconds(1.5);
        }
        // The quiet end of the round gives the skill time to be ready, since the next round starts
        // with a cast that must succeed.
        driver.AdvanceSeconds(6);
    };
    EXPECT_TRUE(WarmRoundAllocatesNothing(round));
}

} // namespace
} // namespace lw::test
