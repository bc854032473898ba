/*
 * Drives pooled arrows through whole flights in a stepped test world and checks what they leave
 * behind: health, stun, rope, knock-down credit, effects and the look shown. A test spawns a
 * target, takes an arrow from a source, arms its fields, calls Fire, and then lets the driver step
 * frames until the arrow lands or switches off. The first tests fire Arrow at an object; the later
 * ones fire ArrowPointer and ArrowPointerStraight at a point after a delay. The damage callbacks
 * are plain functions, so the counting one reports through two globals that the fixture clears for
 * each test.
 */
#include "towers/projectiles/ProjectileTestSupport.h"

#include "battle/core/IRope.h"
#include "battle/core/IStun.h"
#include "shell/Extensions.h"

#include <vector>

namespace lw::test {
namespace {

int g_damagedCalls = 0;
GameObject* g_lastDamaged = nullptr;
void CountDamaged(GameObject* victim) {
    ++g_damagedCalls;
    g_lastDamaged = victim;
}
// Leaves a mark on the victim itself, so a callback carried over into a later shot would show up
// on that shot's victim.
void RopeVictim(GameObject* victim) {
    if (IRope* rope = victim->GetComponent<IRope>())
        rope->Rope(5, "Rope");
}

class ArrowTest : public ProjectileTest {
protected:
    // gtest builds a new fixture for each test, so clearing the globals here keeps one test's hits
    // out of the next. A test that loops over cases has to reset them itself.
    ArrowTest() {
        g_damagedCalls = 0;
        g_lastDamaged = nullptr;
    }

    // Steps until the arrow's object is off; false after `seconds`.
    bool RunUntilOff(GameObject* arrow, double seconds = 5) {
        // The limit is counted in steps of 1/60 s: the default 5 seconds gives 300 steps.
        return driver.RunUntil([&] { return !arrow->activeSelf(); }, int(seconds * 60));
    }
};

TEST_F(ArrowTest, AHitDamagesTheLivingTargetOnceWithItsCallbackAndEffectAndEndsTheArrow) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(3, -1), .maxHp = 100, .boxWidth = 0.5f});
    GameObject* source = ArrowSource();
    // Set on the source before Take, so that the arrow taken from it carries the effect's name.
    source->GetComponent<Arrow>()->effectSource = "ArrowHit";
    Arrow* arrow = Take<Arrow>(source, At(0, 2));
    arrow->damager = Damager(30);
    arrow->onDamaged = Damager::Callback::Function(&CountDamaged);
    arrow->Fire(enemy);
    EXPECT_EQ(arrow->target(), enemy);
    EXPECT_TRUE(Shows(arrow->gameObject(), "Normal"));
    EXPECT_TRUE(RunUntilOff(arrow->gameObject()));
    EXPECT_FLOAT_EQ(Hp(enemy), 70);
    EXPECT_EQ(g_damagedCalls, 1);
    EXPECT_EQ(g_lastDamaged, enemy);
    EXPECT_FALSE(arrow->onDamaged) << "the callback belongs to one hit";
    ASSERT_EQ(ActiveCopies(pool, "ArrowHit"), 1u);
    std::vector<GameObject*> hits;
    // ActiveCopies counts copies wherever they hang; walking the enemy's own children proves that
    // the one copy is parented to the victim.
    for (GameObject* child : enemy->children())
        if (child->name == "ArrowHit" && child->activeSelf())
            hits.push_back(child);
    ASSERT_EQ(hits.size(), 1u) << "the effect rides on the victim";
    EXPECT_EQ(hits[0]->transform().localPosition(), (Vector3{0, 0, -0.1f}));
}

TEST_F(ArrowTest, TheHitIsCreditedToTheShooterItCarriesOrElseToTheArrow) {
    GameObject* shooter = Spawn({.name = "hero", .position = At(-3, 0), .layer = kAllyLayer});
    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried);
        GameObject* enemy = Spawn({.name = "enemy", .position = At(2, 0), .maxHp = 10});
        // Starts at null, so a knock-down that never reaches the listener fails the comparison
        // below in both cases.
        Component* credited = nullptr;
        auto listener =
            enemy->GetComponent<Base_Healthy>()->onKnockedDownByTaker.Add([&](Component* taker) { credited = taker; });
        Arrow* arrow = Take<Arrow>(ArrowSource(), At(0, 1));
        // 50 damage against 10 health makes the single hit a knock-down, which is what raises the
        // event that names the taker.
        arrow->damager = Damager(50);
        arrow->taker(carried ? shooter->GetComponent<Base_Healthy>() : nullptr);
        arrow->Fire(enemy);
        ASSERT_TRUE(RunUntilOff(arrow->gameObject()));
        Component* expected = carried ? static_cast<Component*>(shooter->GetComponent<Base_Healthy>()) : arrow;
        EXPECT_EQ(credited, expected);
        // The listener captures `credited` by reference, and that variable ends with this pass of
        // the loop, so the listener must go first.
        enemy->GetComponent<Base_Healthy>()->onKnockedDownByTaker.Remove(listener);
    }
}

// A pooled arrow keeps the fields of its last shot, so the second shot of
// the same object must carry only what its own shooter armed.
TEST_F(ArrowTest, TheSamePooledArrowFiredTwiceCarriesEachShotsOwnArming) {
    GameObject* source = ArrowSource();
    GameObject* first = Spawn({.name = "first", .position = At(3, 0), .maxHp = 100});
    Arrow* arrow = Take<Arrow>(source, At(0, 1));
    GameObject* arrowObject = arrow->gameObject();
    // Each part of this arming leaves its own trace: 30 damage takes 100 to 70, the headshot makes
    // a pop, stunData stuns and the callback ropes. A field that leaks into the next shot can
    // therefore be told apart from the others.
    arrow->damager = Damager(30, DamageAction::headshot);
    arrow->stunData = {true, 2};
    arrow->onDamaged = Damager::Callback::Function(&RopeVictim);
    arrow->Fire(first);
    ASSERT_TRUE(RunUntilOff(arrowObject));
    EXPECT_FLOAT_EQ(Hp(first), 70);
    EXPECT_TRUE(first->GetComponent<IStun>()->IsStun());
    EXPECT_TRUE(first->GetComponent<IRope>()->IsRope());
    EXPECT_EQ(ActiveCopies(pool, "HeadshotPop"), 1u);

    GameObject* second = Spawn({.name = "second", .position = At(-3, 0), .maxHp = 100});
    Arrow* again = Take<Arrow>(source, At(0, 1));
    ASSERT_EQ(again, arrow) << "the pool hands out the same arrow";
    again->damager = Damager(10);
    // Stun is switched off and the callback emptied explicitly, because the object still holds
    // what the first shot was given. The shooter's duty is to write each field, even those it does
    // not use.
    again->stunData = {false, 0};
    again->onDamaged = {};
    again->Fire(second);
    ASSERT_TRUE(RunUntilOff(arrowObject));
    EXPECT_FLOAT_EQ(Hp(second), 90);
    EXPECT_FALSE(second->GetComponent<IStun>()->IsStun());
    EXPECT_FALSE(second->GetComponent<IRope>()->IsRope());
    // The first shot's pop is still active and is the one counted here; a leaked headshot would
    // make it 2.
    EXPECT_EQ(ActiveCopies(pool, "HeadshotPop"), 1u) << "the plain hit adds no headshot pop";
}

TEST_F(ArrowTest, AFixedArrowMissesATargetThatWalkedMoreThanHalfItsWidthAndLiesBroken) {
    struct Case {
        float walk;
        bool hit;
    };
    // The box is 0.6 wide, so half of it is 0.3: a walk of 0.2 stays within that and is hit, a
    // walk of 0.5 goes beyond it and is missed.
    for (Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.walk);
        GameObject* enemy = Spawn({.name = "enemy", .position = At(3, 0), .maxHp = 100, .boxWidth = 0.6f});
        Arrow* arrow = Take<Arrow>(ArrowSource(false), At(0, 1));
        arrow->damager = Damager(25);
        arrow->stunData = {true, 1};
        arrow->onDamaged = Damager::Callback::Function(&CountDamaged);
        // The fixture clears the counter only once per test, and the first case ends with it at 1,
        // so it is cleared again for each case.
        g_damagedCalls = 0;
        arrow->Fire(enemy);
        // The walk comes after Fire, so the arrow has already been sent towards the old position.
        enemy->transform().Translate({c.walk, 0, 0});
        // Waits for the flight to end, not for the object to go off, since a missed arrow stays
        // active after landing.
        ASSERT_TRUE(driver.RunUntil([&] { return !arrow->parabolMove->isMove; }, 300));
        driver.Step();
        if (c.hit) {
            EXPECT_FALSE(arrow->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(Hp(enemy), 75);
            EXPECT_EQ(g_damagedCalls, 1);
            continue;
        }
        EXPECT_TRUE(arrow->gameObject()->activeSelf()) << "a missed arrow lies where it fell";
        EXPECT_TRUE(Shows(arrow->gameObject(), "Broken"));
        EXPECT_FALSE(Shows(arrow->gameObject(), "Normal"));
        EXPECT_FLOAT_EQ(Hp(enemy), 100);
        EXPECT_FALSE(enemy->GetComponent<IStun>()->IsStun());
        EXPECT_EQ(g_damagedCalls, 0);
        // 1.9 s and then 0.2 s more put one check on each side of the 2 s mark. The extra step
        // taken after landing is 1/60 s and fits in the 0.1 s margin.
        driver.AdvanceSeconds(1.9);
        EXPECT_TRUE(arrow->gameObject()->activeSelf());
        driver.AdvanceSeconds(0.2);
        EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "and goes back to its pool 2 s later";
    }
}

TEST_F(ArrowTest, AnArrowWhoseTargetDiedInFlightLandsBrokenOnTheBody) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(3, 0), .maxHp = 100});
    Arrow* arrow = Take<Arrow>(ArrowSource(), At(0, 1));
    arrow->damager = Damager(10);
    arrow->onDamaged = Damager::Callback::Function(&CountDamaged);
    arrow->Fire(enemy);
    // Three steps put the arrow in the air before the target dies, so the death falls between
    // firing and landing.
    driver.Step(3);
    enemy->GetComponent<Base_Healthy>()->KnockedDown();
    ASSERT_TRUE(driver.RunUntil([&] { return !arrow->parabolMove->isMove; }, 300));
    driver.Step();
    // Only x and y are compared, so a difference in depth between arrow and body does not matter.
    EXPECT_LT(Vector2::Distance(arrow->transform().position().XY(), enemy->transform().position().XY()), 1e-3f);
    EXPECT_TRUE(Shows(arrow->gameObject(), "Broken"));
    EXPECT_EQ(g_damagedCalls, 0);
    EXPECT_TRUE(arrow->onDamaged) << "not called, so not spent";
}

// A missed arrow lies broken until its switch-off, which is made with the
// arrow: its first miss in a battle frame adds no component.
TEST_F(ArrowTest, AnArrowIsMadeWithTheSwitchOffItsFirstMissUses) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(3, 0), .maxHp = 100});
    Arrow* arrow = Take<Arrow>(ArrowSource(), At(0, 1));
    std::vector<Extensions::GameObjectDisable*> switchOffs;
    arrow->gameObject()->GetComponents(switchOffs);
    ASSERT_EQ(switchOffs.size(), 1u) << "before it ever flew";
    arrow->damager = Damager(10);
    arrow->Fire(enemy);
    driver.Step(3);
    enemy->GetComponent<Base_Healthy>()->KnockedDown();
    ASSERT_TRUE(driver.RunUntil([&] { return !arrow->parabolMove->isMove; }, 300));
    ASSERT_TRUE(Shows(arrow->gameObject(), "Broken"));
    // Emptied before the second reading, so that the entry found earlier cannot count towards it.
    switchOffs.clear();
    arrow->gameObject()->GetComponents(switchOffs);
    EXPECT_EQ(switchOffs.size(), 1u) << "the same one after the miss";
    // The default limit of 5 seconds leaves room for the 2 seconds a broken arrow lies.
    EXPECT_TRUE(RunUntilOff(arrow->gameObject())) << "and it switches the broken arrow off";
}

TEST_F(ArrowTest, AnArrowFiredAtNothingSwitchesOffAtOnce) {
    GameObject* source = ArrowSource();
    Arrow* arrow = Take<Arrow>(source, At(0, 1));
    arrow->Fire(nullptr);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    GameObject* gone = Spawn({.name = "gone", .position = At(2, 0)});
    // The handle is taken while the object lives and read after Destroy, so this second shot
    // covers a target lost between choosing it and firing, beside the plain null above.
    ObjectHandle target(gone);
    Destroy(gone);
    Arrow* again = Take<Arrow>(source, At(0, 1));
    again->Fire(target.Get());
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_FALSE(again->parabolMove->isMove);
}

// The arrow rises off the tower, falls on the way down and lands on the
// walking target's body, its nose along the arc.
TEST_F(ArrowTest, TheArcFallsAfterItsApexAndLandsOnAWalkingTarget) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(2, -2), .maxHp = 100});
    Arrow* arrow = Take<Arrow>(ArrowSource(), At(-1, 1.5f));
    arrow->damager = Damager(5);
    arrow->Fire(enemy);
    ParabolMove* arc = arrow->parabolMove.Get();
    bool fell = false, rose = false, noseDown = false;
    // Starts far too large, so a flight that is never sampled at its end fails the final distance
    // check.
    float lastDistance = 1e9f;
    while (arc->isMove) {
        // The target moves before each step, 0.02 in x or about 1.2 a second, so the arrow can end
        // on it only by following its current position.
        enemy->transform().Translate({0.02f, 0.01f, 0.01f});
        driver.Step();
        rose = rose || arc->velocity.y > 0;
        // Falling counts only once the arrow has risen, so a shot that merely drops from the tower
        // does not pass as an arc.
        fell = fell || (rose && arc->velocity.y < 0);
        // Samples the one moment when the flight's time has run out but the mover still reports
        // moving, which is the last step of the flight.
        if (arc->isMove && arc->t >= arc->tEnd)
            lastDistance = Vector3::Distance(arrow->transform().position(), enemy->transform().position());
        float angle = arrow->transform().eulerAngles().z;
        // A nose pointing down may read as a negative angle or as one above 180: -30 and 330 are
        // the same direction, and both are accepted.
        noseDown = noseDown || (fell && (angle > 180 || angle < 0));
        // Ends the test if the arc never finishes, since the loop has no other limit.
        ASSERT_LT(Time::time(), 10);
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(fell) << "the vertical velocity turns negative after the apex";
    EXPECT_TRUE(noseDown) << "the nose follows the arc down";
    EXPECT_LT(lastDistance, 1e-4f) << "the last step of the flight is on the target";
    // The health is read one step after the flight has ended.
    driver.Step();
    EXPECT_FLOAT_EQ(Hp(enemy), 95);
}

TEST_F(ArrowTest, AVolleyArrowWaitsHiddenThenHitsTheBestTargetWhereItLands) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(3, 0), .maxHp = 100, .boxWidth = 0.4f});
    ArrowPointer* arrow = Take<ArrowPointer>(PointerSource<ArrowPointer>("Volley"), At(0, 1));
    arrow->layerOpponent = kEnemyMask;
    arrow->damager = Damager(20);
    // The point is 0.1 from the enemy's centre. No target is passed: the arrow looks for one with
    // its mask when it lands.
    arrow->Fire(At(3.1f, 0), 0);
    EXPECT_FALSE(Shows(arrow->gameObject(), "Body")) << "hidden for the rest of the frame: a delay of 0 waits one";
    EXPECT_TRUE(arrow->waiting());
    driver.Step();
    EXPECT_FALSE(arrow->waiting());
    EXPECT_TRUE(Shows(arrow->gameObject(), "Body/Normal"));
    EXPECT_TRUE(arrow->parabolMove->isMove);
    EXPECT_TRUE(RunUntilOff(arrow->gameObject()));
    EXPECT_FLOAT_EQ(Hp(enemy), 80);
}

TEST_F(ArrowTest, PointArrowsFindingNobodyLieBrokenAndAPooledOneTakesItsNewArming) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(3, 0), .maxHp = 100, .boxWidth = 0.4f});
    GameObject* source = PointerSource<ArrowPointer>("Volley");
    ArrowPointer* arrow = Take<ArrowPointer>(source, At(0, 1));
    arrow->layerOpponent = kEnemyMask;
    arrow->damager = Damager(20);
    // 0.2 + 0.2 of half width is the reach: 0.5 away finds nobody.
    arrow->Fire(At(3.5f, 0), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return Shows(arrow->gameObject(), "Body/Broken"); }, 300));
    EXPECT_FLOAT_EQ(Hp(enemy), 100);
    EXPECT_TRUE(RunUntilOff(arrow->gameObject(), 2.1));

    ArrowPointer* again = Take<ArrowPointer>(source, At(0, 1));
    ASSERT_EQ(again, arrow);
    // Aimed straight at the enemy this time, so only the changed mask can keep it from being hurt.
    again->layerOpponent = kAllyMask;
    again->damager = Damager(5);
    again->Fire(At(3, 0), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return Shows(again->gameObject(), "Body/Broken"); }, 300))
        << "armed against allies, it does not hurt the enemy";
    EXPECT_FLOAT_EQ(Hp(enemy), 100);
}

TEST_F(ArrowTest, EveryVolleyArrowLandingOnOneEnemyHitsItOnce) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(3, 0), .maxHp = 1000, .boxWidth = 0.6f});
    GameObject* source = PointerSource<ArrowPointer>("Volley");
    std::vector<ArrowPointer*> volley;
    for (int i = 0; i < 9; ++i) {
        ArrowPointer* a = Take<ArrowPointer>(source, At(0, 1));
        a->layerOpponent = kEnemyMask;
        a->damager = Damager(10);
        // The points run from 3 to 3.16, all within the enemy's half width of 0.3, so each of the
        // nine arrows finds it: 9 hits of 10 take 1000 to 910.
        a->Fire(At(3 + 0.02f * float(i), 0), 0);
        volley.push_back(a);
    }
    EXPECT_EQ(pool->CountMade(source), 9u) << "nine pooled objects in one frame";
    // The arrows fly to different points, so the wait is for the source's active count to reach
    // zero and not for one arrow to go off.
    ASSERT_TRUE(driver.RunUntil([&] { return pool->CountActive(source) == 0; }, 300));
    EXPECT_FLOAT_EQ(Hp(enemy), 910);
}

TEST_F(ArrowTest, ARainArrowFallsStraightFromAboveAfterItsDelay) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(1, 0), .maxHp = 100, .boxWidth = 0.4f});
    Vector3 aim = At(1, 0);
    ArrowPointerStraight* arrow =
        Take<ArrowPointerStraight>(PointerSource<ArrowPointerStraight>("Rain"), aim + Vector3{0.5f, 4, 0});
    arrow->layerOpponent = kEnemyMask;
    arrow->damager = Damager(15);
    arrow->Fire(aim, 0.25f);
    // The checks at 0.2 s and 0.3 s lie on either side of the 0.25 s delay; until it is over the
    // arrow must not have moved.
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(arrow->waiting());
    EXPECT_EQ(arrow->transform().position(), (aim + Vector3{0.5f, 4, 0}));
    driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(arrow->waiting());
    EXPECT_TRUE(Shows(arrow->gameObject(), "Body/Normal"));
    Vector3 start = arrow->transform().position();
    driver.Step(3);
    Vector3 now = arrow->transform().position();
    Vector3 way = aim - start;
    Vector3 moved = now - start;
    // This is the cross product of the way moved and the way to the point; it is zero when the two
    // are parallel.
    EXPECT_NEAR(moved.x * way.y - moved.y * way.x, 0, 1e-3) << "on the straight line to the point";
    EXPECT_TRUE(RunUntilOff(arrow->gameObject()));
    EXPECT_FLOAT_EQ(Hp(enemy), 85);
}

} // namespace
} // namespace lw::test
