// The slash, the rolling snowball, the silk strands, the web ball and the
// icicle on their shipped templates, with test shooters.

#include "towers/projectiles/ProjectileTestSupport.h"

#include "battle/core/ISpiderWeb.h"
#include "battle/map/PathMovement.h"
#include "platform/Assets.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshObstacle.h"
#include "towers/projectiles/ISnowBall.h"
#include "towers/projectiles/Icicle.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/Slash.h"
#include "towers/projectiles/SnowBall.h"
#include "towers/projectiles/SpiderSilk.h"
#include "towers/projectiles/SpiderSilkRope.h"
#include "towers/projectiles/SpiderSilkSkill.h"

namespace lw::test {
namespace {

// Stands in for something that can be webbed: it keeps the duration of each call, so the number of
// entries tells how often it was wrapped and the values tell for how long.
class SilkTestWeb final : public Component, public ISpiderWeb {
public:
    std::vector<float> times;
    void ToSpiderWeb(float time) override { times.push_back(time); }
};

class SilkSlashSnowTest : public ShippedShotTest {
protected:
    // Registers the recorder before any test body adds it to an object.
    SilkSlashSnowTest() { ComponentRegistry::Register<SilkTestWeb>("SilkTestWeb"); }

    // A target walking the road (-8, 0) → (8, 0), `walked` along it.
    GameObject* RoadTarget(float walked) {
        // Carries a path but no health and no collider, so it only tells the ball where the road
        // is and is never hit itself.
        GameObject* target = CreateObject("target");
        auto* road = target->AddComponent<PathMovement>();
        road->points = {{-8, 0, 0}, {8, 0, 0}};
        road->currentDistance = walked;
        return target;
    }
    // A still obstacle of the walkable area that could take damage, on the
    // allies' layer, at `at`.
    GameObject* Obstacle(Vector3 at) {
        // The trigger box gives the ball something to touch, while the allies' layer keeps the
        // rock out of the kEnemyMask that Ball passes on.
        GameObject* o = Spawn({.name = "rock", .position = at, .layer = kAllyLayer, .boxWidth = 0.5f});
        o->GetComponent<BoxCollider2D>()->isTrigger = true;
        o->AddComponent<NavMeshObstacle>();
        return o;
    }
    // Takes a ball at the origin and launches it, so on return it already stands at its start on
    // the road, or has already broken if the target has no road. Null means that the pool gave
    // nothing or that the ball lacks the ISnowBall interface.
    SnowBall* Ball(GameObject* target, float damage = 30) {
        SnowBall* ball = Take<SnowBall>("SnowBall_ice", At(0, 0));
        if (!ball)
            return nullptr;
        // Armed as a thrower outside the towers (the ducky) arms it.
        ISnowBall* thrown = ball->gameObject()->GetComponent<ISnowBall>();
        // An ASSERT needs a function that returns void, so the failure is recorded here and the
        // null return below stops the caller.
        EXPECT_NE(thrown, nullptr);
        if (!thrown)
            return nullptr;
        thrown->SetTarget(target, kEnemyMask, 20, Damager(damage));
        return ball;
    }
};

// The flight direction runs from the slash to the target. From (-2, 0) it points right and goes on
// to the enemy at (6, 0), which drops from 100 to 60. From (2, 0) it is zero, so only the target,
// which the slash already touches, is cut.
TEST_F(SilkSlashSnowTest, ASlashCutsEverythingOnItsLineOnceAndFromTheTargetsOwnPlaceKeepsStill) {
    struct Case {
        const char* name;
        Vector3 from;
        float hpOnLine;
        float hpAside;
    };
    // The target stands at (2, 0), a second enemy on the line at (6, 0) and
    // a third beside it at (4, 2).
    for (Case c :
         {Case{"thrown from the left", At(-2, 0), 60, 100}, Case{"from the target's place", At(2, 0), 100, 100}}) {
        SCOPED_TRACE(c.name);
        GameObject* target = Walker(At(2, 0));
        GameObject* onLine = Walker(At(6, 0));
        GameObject* aside = Walker(At(4, 2));
        Slash* slash = Take<Slash>("Slash_andor", c.from);
        ASSERT_NE(slash, nullptr);
        slash->damager = Damager(40);
        slash->Fire(target);
        // Long enough to pass the enemy at (6, 0), yet short of the switch-off, which has happened
        // by 1.6 s.
        driver.AdvanceSeconds(1.3);
        EXPECT_FLOAT_EQ(Hp(target), 60) << "what touches it is cut once";
        EXPECT_FLOAT_EQ(Hp(onLine), c.hpOnLine);
        EXPECT_FLOAT_EQ(Hp(aside), c.hpAside);
        EXPECT_NEAR(slash->transform().position().y, 0, 1e-3) << "it flies along the line, at its own height";
        if (c.hpOnLine == 100) {
            EXPECT_EQ(slash->transform().position(), c.from) << "a zero direction keeps it still";
        }
        driver.AdvanceSeconds(0.3);
        EXPECT_FALSE(slash->gameObject()->activeSelf()) << "its template switches it off";
        // The second case puts its enemies on the same spots, so the old ones must not be there to
        // be cut.
        for (GameObject* o : {target, onLine, aside})
            o->SetActive(false);
        driver.Step();
    }
}

// The start is the target's distance plus 5, held to the road's length. Walked 2 gives 7, which is
// x = -8 + 7 = -1. Walked 13 gives 18, past the 16 of the road, so the ball starts at the end, x =
// 8, and stays there.
TEST_F(SilkSlashSnowTest, ASnowballStartsFiveAheadOnTheRoadAndRollsBack) {
    struct Case {
        const char* name;
        float walked;
        float startX;
        bool rolls;
    };
    // The road runs from (-8, 0) to (8, 0), 16 long.
    for (Case c : {Case{"mid road", 2, -1, true}, Case{"less than 5 before the end", 13, 8, false}}) {
        SCOPED_TRACE(c.name);
        SnowBall* ball = Ball(RoadTarget(c.walked));
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(ball->transform().position().x, c.startX, 1e-3);
        driver.AdvanceSeconds(1);
        if (c.rolls) {
            EXPECT_LT(ball->transform().position().x, c.startX - 1) << "back toward the road's start";
            EXPECT_FLOAT_EQ(ball->transform().eulerAngles().y, 180) << "mirrored, rolling left";
        } else {
            EXPECT_NEAR(ball->transform().position().x, 8, 1e-3) << "it stays on the road's end";
        }
        EXPECT_TRUE(ball->gameObject()->activeSelf()) << "until an obstacle or the end of its life";
        // Nothing in this scene breaks the ball so soon, so it is ended by hand before the next
        // case.
        ball->DestroyBall();
    }
}

// From x = 2 the ball rolls left through the enemies at 0 and -3 and leaves the road at -8. Each
// overlap lasts several steps but costs 30 only once, hence 70 for both.
TEST_F(SilkSlashSnowTest, ASnowballHurtsEachEnemyOncePerContactAndRollsOnPastTheRoadsStart) {
    GameObject* first = Walker(At(0, 0));
    GameObject* second = Walker(At(-3, 0));
    SnowBall* ball = Ball(RoadTarget(5)); // starts at (2, 0)
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return ball->transform().position().x < -9; }, 60 * 8));
    EXPECT_FLOAT_EQ(Hp(first), 70);
    EXPECT_FLOAT_EQ(Hp(second), 70);
    EXPECT_TRUE(ball->gameObject()->activeSelf()) << "past the road's start it rolls on";
    EXPECT_NEAR(ball->transform().position().y, 0, 1e-3) << "along the line of the first segment";
    EXPECT_EQ(Active("SnowBallBreak_ice"), 0u);
    // Launches the same ball a second time with a short life. The life is set before SetTarget, so
    // it is in place when the new flight begins, and 0.6 s then outlasts it.
    ball->timeLife = 0.5f;
    ball->SetTarget(RoadTarget(5));
    driver.AdvanceSeconds(0.6);
    EXPECT_FALSE(ball->gameObject()->activeSelf()) << "its life over, it breaks by itself";
    EXPECT_EQ(Active("SnowBallBreak_ice"), 1u);
}

TEST_F(SilkSlashSnowTest, ASnowballBreaksOnAnObstacleWithoutHurtingItAndAtOnceWithoutARoad) {
    GameObject* rock = Obstacle(At(-1, 0));
    SnowBall* ball = Ball(RoadTarget(5));
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return !ball->gameObject()->activeSelf(); }, 60 * 4));
    // The ball breaks when its edge meets the rock's box and not when the centres meet, so its
    // position is checked as a range around x = -1.
    EXPECT_LT(ball->transform().position().x, 0) << "it broke where the rock stands";
    EXPECT_GT(ball->transform().position().x, -1.8f);
    EXPECT_FLOAT_EQ(Hp(rock), 100) << "the rock lies outside the ball's target layer";
    EXPECT_EQ(Active("SnowBallBreak_ice"), 1u);

    // This target has no PathMovement, so the ball breaks inside SetTarget. No step is run before
    // the checks, and the ball has not moved from where it was taken.
    SnowBall* lost = Ball(CreateObject("no road"));
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(lost->gameObject()->activeSelf());
    EXPECT_EQ(lost->transform().position(), At(0, 0)) << "it breaks where it is";
}

TEST_F(SilkSlashSnowTest, TheStunningStrandStunsOnlyWhenEnabledAndTheWebStrandWebsWithoutStun) {
    struct Case {
        const char* name;
        const char* source;
        bool stunEnabled;
        bool stunned;
        size_t webs;
    };
    // Both strands do 25 damage on arrival. The stun setting reaches only a shot that carries
    // SpiderSilk, and the web time only one that carries SpiderSilkRope.
    for (Case c : {Case{"stunning strand, stun on", "SpiderSilk_spiderman", true, true, 0},
                   Case{"stunning strand, stun off", "SpiderSilk_spiderman", false, false, 0},
                   Case{"web strand", "SpiderSilkRope_spiderman", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        GameObject* enemy = Walker(At(3, 0));
        auto* web = enemy->AddComponent<SilkTestWeb>();
        GameObject* shooter = CreateObject("hero");
        auto* credited = shooter->AddComponent<SilkTestWeb>();
        GameObject* shot = ProjectileSources::Spawn(c.source, At(0, 0));
        ASSERT_NE(shot, nullptr);
        // Looks the strand up by its common base, so the same lines arm either kind. What belongs
        // to one kind is set further down, and all of it before Fire.
        auto* strand = shot->GetComponent<SpiderSilkStrand>();
        strand->damager = Damager(25);
        strand->taker(credited);
        if (auto* silk = shot->GetComponent<SpiderSilk>())
            silk->stunData = {c.stunEnabled, 2};
        if (auto* rope = shot->GetComponent<SpiderSilkRope>())
            rope->timeRope = 3;
        strand->Fire(enemy);
        ASSERT_TRUE(driver.RunUntil([&] { return !shot->activeSelf(); }, 120)) << "it goes off on arrival";
        EXPECT_FLOAT_EQ(Hp(enemy), 75);
        // Read on the step the strand goes off, well within the 2 s that the stun lasts.
        EXPECT_EQ(enemy->GetComponent<Base_Affect>()->IsStun(), c.stunned);
        ASSERT_EQ(web->times.size(), c.webs);
        if (c.webs) {
            EXPECT_FLOAT_EQ(web->times[0], 3);
        }
        enemy->SetActive(false);
        // Outlasts the 2 s stun, so nothing of it is still running when the next case begins.
        driver.AdvanceSeconds(2.1);
    }
}

// The ball lands at (4, 0) with a range of 1.2: the enemies at 4.5 and 3.5 are each 0.5 away and
// get wrapped, the one at 7 is 3 away and is left alone. Damage and wrapping are separate effects,
// so an enemy can take one without the other.
TEST_F(SilkSlashSnowTest, TheWebBallHurtsOnlyThroughTheHitRangeStatusAndWrapsEverythingWithinItsRange) {
    GameObject* inside = Walker(At(4.5f, 0));
    inside->AddComponent<SilkTestWeb>();
    GameObject* bare = Walker(At(3.5f, 0)); // no hit-range status to take
    // Refusing the status separates the two ways of being hurt: any loss of health here would have
    // to come from a direct hit.
    bare->GetComponent<Base_Affect>()->canHitRange = false;
    auto* bareWeb = bare->AddComponent<SilkTestWeb>();
    GameObject* outside = Walker(At(7, 0));
    auto* outsideWeb = outside->AddComponent<SilkTestWeb>();
    SpiderSilkSkill* ball = Take<SpiderSilkSkill>("SpiderSilkSkill_spiderman", At(0, 0));
    ASSERT_NE(ball, nullptr);
    ball->Range = 1.2f;
    ball->damage = 10;
    ball->timeRope = 2.5f;
    ball->Fire(At(4, 0));
    EXPECT_TRUE(Shows(ball->gameObject(), "Flight"));
    EXPECT_FALSE(Shows(ball->gameObject(), "Landed"));
    ASSERT_TRUE(driver.RunUntil([&] { return Shows(ball->gameObject(), "Landed"); }, 120));
    EXPECT_FALSE(Shows(ball->gameObject(), "Flight"));
    EXPECT_FLOAT_EQ(Hp(inside), 90) << "the hit-range status ticks at once";
    EXPECT_FLOAT_EQ(Hp(bare), 100) << "no direct hit";
    EXPECT_EQ(bareWeb->times.size(), 1u) << "but it is wrapped";
    EXPECT_EQ(inside->GetComponent<SilkTestWeb>()->times.size(), 1u);
    EXPECT_TRUE(outsideWeb->times.empty());
    EXPECT_FLOAT_EQ(Hp(outside), 100);
    driver.AdvanceSeconds(1.05);
    EXPECT_FLOAT_EQ(Hp(inside), 80) << "and again a second later";
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    // Together with the 1.05 s above this makes 3.05 s since landing, just past the 3 s after
    // which the ball goes off.
    driver.AdvanceSeconds(2);
    EXPECT_FALSE(ball->gameObject()->activeSelf()) << "off 3 s after landing";
}

TEST_F(SilkSlashSnowTest, IciclesLandOnTheWalkableAreaOrOnItsNearestEdge) {
    // Created inactive, so the area gets its outline before it is switched on.
    GameObject* areaObject = CreateObject("Walkable", nullptr, false);
    auto* area = areaObject->AddComponent<NavMeshArea>();
    // A rectangle from (-5, -3) to (5, 3). The aim (1, 6) lies above its top edge, and the nearest
    // point on it is (1, 3), where the second icicle lands.
    area->outlines = {{{-5, -3}, {5, -3}, {5, 3}, {-5, 3}}};
    areaObject->SetActive(true);
    struct Case {
        const char* name;
        Vector3 aim;
        Vector3 landing;
    };
    for (Case c : {Case{"on the area", At(1, 1), At(1, 1)}, Case{"off the area", At(1, 6), At(1, 3)}}) {
        SCOPED_TRACE(c.name);
        // Stands 0.8 from the landing point, inside the hit radius of 1. The other enemy is 1.6
        // below that point and so out of reach.
        GameObject* under = Walker(c.landing + Vector3{0.8f, 0, 0});
        GameObject* farther = Walker(c.landing + Vector3{0, -1.6f, -1.6f});
        Icicle* icicle = Take<Icicle>("Icicle_map", At(0, 0));
        ASSERT_NE(icicle, nullptr);
        icicle->damager = Damager(35);
        icicle->Fire(c.aim, 0.5f);
        // Fire leaves the scale somewhere between the two limits, so it is read once here and
        // compared again after the fall.
        const float scale = icicle->transform().localScale().x;
        EXPECT_GE(scale, Icicle::kMinScale);
        EXPECT_LE(scale, Icicle::kMaxScale);
        // The height does not depend on the landing point: it is 12 for the landing at y = 1 and
        // for the one at y = 3.
        EXPECT_NEAR(icicle->transform().position().y, 12, 1e-3) << "it hangs at height 12";
        EXPECT_NEAR(icicle->transform().position().x, c.landing.x, 1e-3);
        // Ends 0.1 s before the 0.5 s delay given to Fire is over, so the icicle must still hang.
        driver.AdvanceSeconds(0.4);
        EXPECT_NEAR(icicle->transform().position().y, 12, 1e-3) << "until its delay is over";
        ASSERT_TRUE(driver.RunUntil([&] { return Shows(icicle->gameObject(), "Broken"); }, 240));
        EXPECT_NEAR(icicle->transform().position().y, c.landing.y, 0.11f);
        EXPECT_FLOAT_EQ(icicle->transform().localScale().x, scale) << "its scale is kept for the whole fall";
        EXPECT_FALSE(Shows(icicle->gameObject(), "Falling"));
        EXPECT_FLOAT_EQ(Hp(under), 65) << "what lies within 1 is hit once";
        EXPECT_FLOAT_EQ(Hp(farther), 100);
        // The broken icicle stays active for a while, so this second shows that it does not hit
        // again: 100 - 35 = 65 remains.
        driver.AdvanceSeconds(1);
        EXPECT_FLOAT_EQ(Hp(under), 65);
        under->SetActive(false);
        farther->SetActive(false);
        driver.AdvanceSeconds(4);
        EXPECT_FALSE(icicle->gameObject()->activeSelf()) << "its template switches it off";
    }
}

} // namespace
} // namespace lw::test
