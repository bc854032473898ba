/*
 * Steps a driven clock frame by frame and checks the movement components: where objects end up,
 * how long they take and how often their callbacks run. A test places an object, adds a component,
 * sets its fields, then gives it a point or target and steps until the callback. Arrival is
 * noticed on frame boundaries, so expected times and distances allow a frame or a few. Several
 * moves end within 0.1 of the goal without snapping onto it, which is why that length is taken off
 * in the sums. Time scale and random seed are global and are set before the move that depends on
 * them.
 */
#include "ShellTestSupport.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/ChaseMove.h"
#include "shell/Extensions.h"
#include "shell/GoldUnbent.h"
#include "shell/Line.h"
#include "shell/ObjectBouncing.h"
#include "shell/ParabolMove.h"
#include "shell/PointerMove.h"
#include "shell/PoolingManager.h"
#include "shell/Shadow.h"
#include "shell/TargetMove.h"
#include "shell/TwistedMove.h"
#include "shell/WaveMove.h"

#include <cmath>

#include "support/AllocationCounter.h"

namespace lw {
namespace {

// The length of one driven frame in real seconds. The hand-worked times and tolerances below rest
// on it.
constexpr double kFrame = 1.0 / 60.0;

class MotionTest : public ShellTest {
protected:
    MotionTest() { driver.Step(); } // so that the frame time of a call made between frames is a real step

    // Real seconds stepped until `done` holds (bounded).
    double RealSecondsUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        double start = Time::realtime();
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void.
        // Running out of frames is recorded as a failure and the time so far is still returned.
        EXPECT_TRUE(driver.RunUntil(done, maxFrames));
        return Time::realtime() - start;
    }

    // The object is placed before a component is added, so a move given later starts from this
    // position.
    GameObject* Mover(const char* name, Vector3 at) {
        GameObject* o = CreateObject(name);
        o->transform().SetPosition(at);
        return o;
    }
};

TEST_F(MotionTest, PointerMoveArrivesInGameTimeUnderATimeScale) {
    for (float scale : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        TimeGame::SetTimeScale(scale);
        auto* move = Mover("Shot", {0, 0, 0})->AddComponent<PointerMove>();
        move->speed = 2;
        int arrived = 0;
        std::vector<float> progress;
        move->progress = [&](float p) { progress.push_back(p); };
        move->SetPoint({3, 0, 0}, [&] { ++arrived; });
        EXPECT_GT(move->currentSpeed(), 0);
        // Real seconds times the scale give game seconds: at scale 2 the move lasts about 0.725
        // real seconds, and 0.725 * 2 = 1.45. The tolerance grows with the scale because one real
        // frame then covers more game time.
        double seconds = RealSecondsUntil([&] { return arrived > 0; });
        // 2.9 units at 2 per second of game time.
        EXPECT_NEAR(seconds * scale, 1.45, 2 * kFrame * scale + 1e-6);
        EXPECT_EQ(move->currentSpeed(), 0);
        // The move ends once it is within 0.1 of the point and leaves the object there, so x lies
        // from 2.9 up to but not including 3.
        EXPECT_LT(move->transform().position().x, 3.0f);
        EXPECT_GE(move->transform().position().x, 2.9f);
        ASSERT_FALSE(progress.empty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        // Progress is the share of the way covered: 2.9 of 3 units is about 0.967. It ends short
        // of 1 for the same reason as the position.
        EXPECT_GT(progress.back(), 0.96f);
        driver.Step(10);
        EXPECT_EQ(arrived, 1);
    }
}

TEST_F(MotionTest, PointerMoveInRealTimeIgnoresThePause) {
    // At scale 0 game time stands still, so a move that counted game time would never arrive.
    TimeGame::SetTimeScale(0);
    auto* move = Mover("Icon", {0, 0, 0})->AddComponent<PointerMove>();
    move->speed = 6;
    move->unTimeScale = true;
    bool arrived = false;
    move->SetPoint({0, 3, 0}, [&] { arrived = true; });
    double seconds = RealSecondsUntil([&] { return arrived; });
    EXPECT_NEAR(seconds, 2.9 / 6, 2 * kFrame);
}

TEST_F(MotionTest, PointerMoveNearItsPointCallsBackAtOnce) {
    auto* move = Mover("Shot", {1, 1, 0})->AddComponent<PointerMove>();
    int arrived = 0;
    // The distance in x-y is about 0.07, and the depth of 40 does not count. The callback runs
    // inside SetPoint, so a caller must have its own state ready before this call.
    move->SetPoint({1.05f, 0.95f, 40}, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1) << "within 0.1 in x-y, before any frame";
    EXPECT_EQ(move->transform().position(), (Vector3{1, 1, 0})) << "not snapped onto the point";
}

TEST_F(MotionTest, PointerMoveHeldBySpeedZeroAndStoppedWithoutCallback) {
    auto* move = Mover("Hero", {0, 0, 0})->AddComponent<PointerMove>();
    float factor = 0;
    // The factor is asked for during the move, not just at its start: 0 holds the object without
    // ending the move, and raising it later lets the same move go on with no new SetPoint.
    move->speedMultiply = [&] { return factor; };
    int steps = 0, arrived = 0;
    move->OnMoveNext = [&](Vector2) { ++steps; };
    move->SetPoint({5, 0, 0}, [&] { ++arrived; });
    driver.Step(30);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(move->transform().position(), (Vector3{0, 0, 0}));
    factor = 1;
    driver.Step(30);
    EXPECT_GT(steps, 0);
    // A new point replaces the move; its callback is the only one.
    int second = 0;
    move->SetPoint({0, 0, 0}, [&] { ++second; });
    EXPECT_TRUE(driver.RunUntil([&] { return second > 0; }));
    // Waits on after the second arrival, in case the replaced move were still running and called
    // back late.
    driver.Step(400);
    EXPECT_EQ(arrived, 0);
    move->SetPoint({5, 0, 0}, [&] { ++arrived; });
    driver.Step(5);
    move->Stop();
    EXPECT_EQ(move->currentSpeed(), 0);
    driver.Step(600);
    EXPECT_EQ(arrived, 0);
    move->SetPoint({5, 0, 0}, [&] { ++arrived; });
    // Unlike ParabolMove, which goes on after being switched off and on, this move is dropped and
    // needs a new SetPoint.
    move->gameObject()->SetActive(false);
    move->gameObject()->SetActive(true);
    driver.Step(600);
    EXPECT_EQ(arrived, 0) << "switching the object off ends the move silently";
}

TEST_F(MotionTest, TargetMoveChasesAMovingTargetOnce) {
    GameObject* target = Mover("Enemy", {4, 0, 0});
    auto* move = Mover("Arrow", {0, 0, 0})->AddComponent<TargetMove>();
    move->speed = 4;
    // Added to the target's position, so the arrow heads for (4, 1), about 4.12 units away, and
    // not for (4, 0).
    move->offset = {0, 1, 0};
    int first = 0, second = 0;
    move->SetTarget(target, [&] { ++first; });
    driver.Step(10);
    // Asking again stops the earlier move: one callback, normal speed.
    move->SetTarget(target, [&] { ++second; });
    // A target that is switched off is still followed; only destroying it ends the chase of a
    // moving goal.
    target->SetActive(false);
    // The 10 frames before this have covered about 0.67 of the 4.12 units. Less the 0.1 for
    // arrival, 3.36 remain, and the gap closes at 4 - 0.6 = 3.4 per second, so about 0.99 s is
    // expected below.
    double start = Time::time();
    while (second == 0 && Time::time() - start < 5) {
        target->transform().Translate({0.01f, 0, 0});
        driver.Step();
    }
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Vector3 goal = target->transform().position() + Vector3{0, 1, 0};
    EXPECT_LE(Vector2::Distance(move->transform().position().XY(), goal.XY()), 0.1f + 0.02f);
    // The target moved away at 0.6 per second: about 4.1 units at 4 per second.
    EXPECT_NEAR(Time::time() - start, (std::sqrt(4.0 * 4.0 + 1.0) - 0.1 - 10 * kFrame * 4) / 3.4, 0.15);
}

TEST_F(MotionTest, TargetMoveEndsAtTheLastGoalWhenItsTargetIsDestroyed) {
    GameObject* target = Mover("Enemy", {3, 0, 0});
    auto* move = Mover("Arrow", {0, 0, 0})->AddComponent<TargetMove>();
    move->speed = 3;
    bool arrived = false;
    move->SetTarget(target, [&] { arrived = true; });
    driver.Step(10);
    target->transform().SetPosition({3, 2, 0});
    // This frame lets the move read the new position. Without it the last goal it knew when the
    // target went would be (3, 0) instead of (3, 2).
    driver.Step();
    Destroy(target);
    EXPECT_TRUE(driver.RunUntil([&] { return arrived; }, 600));
    EXPECT_LE(Vector2::Distance(move->transform().position().XY(), {3, 2}), 0.1f);
}

TEST_F(MotionTest, ParabolMoveLandsOnItsPointInTheComputedTime) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        TimeGame::SetTimeScale(scale);
        GameObject* o = Mover("Rock", {0, 0, 0});
        auto* arc = o->AddComponent<ParabolMove>();
        int landed = 0;
        float lowestVy = 0, highest = 0;
        arc->SetDestination(
            {3, 0, 0}, [&](Vector3 p) { highest = std::max(highest, p.y); }, [&] { ++landed; });
        // cosP and sinP give the direction from start to point; along the x axis they are 1 and 0.
        EXPECT_FLOAT_EQ(arc->cosP, 1);
        EXPECT_FLOAT_EQ(arc->sinP, 0);
        // The launch angle is 70 degrees. Setting height and distance of a throw equal to those of
        // the point and removing the speed gives t = sqrt(2 * d * tan(70) / g), which is the form
        // below with X = d / cos(70). For d = 3, X is about 8.77 and the flight takes about 1.30
        // s.
        float X = 3 / std::cos(70 * kDeg2Rad);
        EXPECT_NEAR(arc->tEnd, std::sqrt(2 * X * std::sin(70 * kDeg2Rad) / 9.8f), 1e-4);
        double start = Time::time();
        while (!landed && Time::time() - start < 5) {
            driver.Step();
            // Sampled during the flight, because landing sets the velocity back to zero.
            lowestVy = std::min(lowestVy, arc->velocity.y);
        }
        ASSERT_EQ(landed, 1);
        EXPECT_NEAR(Time::time() - start, arc->tEnd, 3 * kFrame * scale);
        // Unlike PointerMove, the arc ends on its point and not merely near it, so the tolerance
        // is tiny.
        EXPECT_NEAR(o->transform().position().x, 3, 1e-4);
        EXPECT_NEAR(o->transform().position().y, 0, 1e-3);
        EXPECT_LT(lowestVy, 0) << "falling on the way down";
        // The peak of such an arc is d * tan(70) / 4, about 2.06 here, so 1 leaves ample room for
        // sampling once a frame.
        EXPECT_GT(highest, 1);
        EXPECT_FALSE(arc->isMove);
        EXPECT_EQ(arc->velocity, (Vector2{0, 0}));
        driver.Step(30);
        EXPECT_EQ(landed, 1);
    }
}

TEST_F(MotionTest, ParabolMoveAlongTheSameXLandsWithAFiniteDepth) {
    struct Case {
        Vector3 from, to;
    };
    // With start and end at the same x, progress measured along x would divide by zero. The cases
    // go up, down and a short way up; the last ends at a depth that differs from its y.
    const Case cases[] = {{{0, 0, 0}, {0, 2, 2}}, {{1, 2, 2}, {1, 0, 0}}, {{0, 0, 0}, {0, 0.5f, 3}}};
    for (const Case& c : cases) {
        GameObject* o = Mover("Rock", c.from);
        auto* arc = o->AddComponent<ParabolMove>();
        bool landed = false;
        // One infinity or NaN in any coordinate makes the sum non-finite, so a single test per
        // step covers all three.
        bool finite = true;
        arc->SetDestination(
            c.to, [&](Vector3 p) { finite = finite && std::isfinite(p.x + p.y + p.z); }, [&] { landed = true; });
        EXPECT_TRUE(std::isfinite(arc->tEnd));
        EXPECT_GT(arc->tEnd, 0);
        EXPECT_TRUE(driver.RunUntil([&] { return landed; }, 600));
        EXPECT_TRUE(finite);
        Vector3 p = o->transform().position();
        EXPECT_NEAR(p.x, c.to.x, 1e-3);
        EXPECT_NEAR(p.y, c.to.y, 1e-3);
        EXPECT_NEAR(p.z, c.to.z, 1e-3) << "depth runs with the flight's progress";
    }
}

TEST_F(MotionTest, ParabolMoveToItsOwnPlaceLandsInsideTheCall) {
    auto* arc = Mover("Rock", {2, 1, 7})->AddComponent<ParabolMove>();
    int landed = 0;
    // x and y already match, so there is no flight: the time is 0 and the callback runs before
    // SetDestination returns. An empty progress callback is accepted.
    arc->SetDestination({2, 1, 1}, {}, [&] { ++landed; });
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(arc->tEnd, 0);
    EXPECT_EQ(arc->transform().position(), (Vector3{2, 1, 1})) << "the start takes z = y";
}

TEST_F(MotionTest, ParabolMoveIsCarriedByItsTarget) {
    GameObject* target = Mover("Enemy", {4, 0, 0});
    auto* arc = Mover("Shell", {0, 0, 0})->AddComponent<ParabolMove>();
    bool landed = false;
    arc->SetTarget(target, {}, [&] { landed = true; });
    // Read once at launch. A shift of kFrame / tEnd on each of about tEnd / kFrame frames adds up
    // to 1, so the target ends near 5.
    float tEnd = arc->tEnd;
    while (!landed) {
        // The target walks 1 unit right during the flight.
        target->transform().Translate({float(kFrame / tEnd), 0, 0});
        driver.Step();
        ASSERT_LT(Time::time(), 10);
    }
    EXPECT_NEAR(arc->transform().position().x, target->transform().position().x, 0.05);
    EXPECT_NEAR(arc->transform().position().x, 5, 0.05);
    // Landing lets go of the target, so it cannot carry a later flight.
    EXPECT_FALSE(arc->target);
}

TEST_F(MotionTest, ParabolMoveFallsBackToItsLaunchArcWhenTheTargetIsDestroyed) {
    GameObject* target = Mover("Enemy", {4, 0, 0});
    auto* arc = Mover("Shell", {0, 0, 0})->AddComponent<ParabolMove>();
    bool landed = false;
    arc->SetTarget(target, {}, [&] { landed = true; });
    driver.Step(5);
    // The target now stands at 6, and the arc shifts with it. Once the target is destroyed the
    // shift is lost and the landing is at the launch aim of 4, whereas TargetMove would keep the
    // last goal.
    target->transform().Translate({2, 0, 0});
    driver.Step(2);
    Destroy(target);
    EXPECT_TRUE(driver.RunUntil([&] { return landed; }, 600));
    EXPECT_NEAR(arc->transform().position().x, 4, 1e-3);
}

TEST_F(MotionTest, ParabolMovePausedBySwitchingOffGoesOnWhenSwitchedOn) {
    GameObject* o = Mover("Rock", {0, 0, 0});
    auto* arc = o->AddComponent<ParabolMove>();
    bool landed = false;
    arc->SetDestination({2, 0, 0}, {}, [&] { landed = true; });
    driver.Step(5);
    o->SetActive(false);
    Vector3 held = o->transform().position();
    // The flight lasts about 1.06 s, or 64 frames, so 200 frames would have landed it had it not
    // been paused.
    driver.Step(200);
    EXPECT_EQ(o->transform().position(), held);
    EXPECT_TRUE(arc->isMove);
    o->SetActive(true);
    EXPECT_TRUE(driver.RunUntil([&] { return landed; }, 600));
    // A later flight to a fixed point forgets any target of an earlier one.
    GameObject* target = Mover("Enemy", {5, 0, 0});
    // Switching off and on does not end this flight, so the SetDestination below has to replace
    // one that is still tied to the target.
    arc->SetTarget(target, {}, {});
    o->SetActive(false);
    o->SetActive(true);
    landed = false;
    arc->SetDestination({0, 0, 0}, {}, [&] { landed = true; });
    // Moved after the new flight began: if the target were still followed, the landing would be
    // near 3 and not 0.
    target->transform().Translate({3, 0, 0});
    EXPECT_TRUE(driver.RunUntil([&] { return landed; }, 600));
    EXPECT_NEAR(o->transform().position().x, 0, 1e-3);
}

TEST_F(MotionTest, BouncingDropHopsAFifthOfTheLastHop) {
    GameObject* o = Mover("Coin", {0, 0, 0});
    o->AddComponent<ParabolMove>();
    auto* bouncing = o->AddComponent<ObjectBouncing>();
    auto* arc = o->GetComponent<ParabolMove>();
    bool done = false;
    std::vector<Vector3> ends;
    // Bouncing flies each hop with the ParabolMove on the same object, and the callback runs after
    // the last hop, not after the first landing.
    bouncing->Drop({1, 0, 9}, 3, [&] { done = true; });
    ends.push_back(arc->posTarget);
    EXPECT_EQ(arc->posTarget.z, 0) << "z is taken equal to y";
    while (!done) {
        driver.Step();
        // A change of the arc's point marks the start of the next hop, so the list collects one
        // end for each flight.
        if (arc->posTarget != ends.back())
            ends.push_back(arc->posTarget);
        ASSERT_LT(Time::time(), 20);
    }
    ASSERT_EQ(ends.size(), 4u) << "the drop and three hops";
    // Each hop adds a fifth of the one before in the same direction: 1, then 0.2, 0.04 and 0.008
    // more, which ends at 1.248.
    const float expected[] = {1, 1.2f, 1.24f, 1.248f};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(ends[i].x, expected[i], 1e-4);
    EXPECT_NEAR(o->transform().position().x, 1.248f, 1e-3);
}

// A bomb in a battle frame: a drop with its hops, started again from its own
// completion (as a bomb that bounces once more does), allocates nothing once
// the mover is warm.
TEST_F(MotionTest, ABouncingDropStartedAgainFromItsCompletionAllocatesNothing) {
    GameObject* o = Mover("Bomb", {0, 0, 0});
    o->AddComponent<ParabolMove>();
    auto* bouncing = o->AddComponent<ObjectBouncing>();
    // Static so that the lambdas need not capture it and stay small; a larger closure could itself
    // need heap storage when kept as a callback.
    static int s_landings = 0;
    s_landings = 0;
    Handle<ObjectBouncing> self(bouncing);
    auto again = [self] {
        // An odd count is the end of the outer drop and starts the inner one, whose own callback
        // makes the count even. One round therefore adds 2, and the inner drop does not start
        // another.
        if (++s_landings % 2 == 1)
            if (ObjectBouncing* b = self.Get())
                b->Drop(b->transform().position() + Vector3{1, 0, 0}, 1, [] { ++s_landings; });
    };
    bouncing->Drop({1, 0, 0}, 1, again);
    // The warm-up round runs outside the count, so that storage the movers keep for reuse is
    // already there.
    ASSERT_TRUE(driver.RunUntil([] { return s_landings == 2; }, 600));
    test::AllocationCounter::Begin();
    bouncing->Drop({3, 0, 0}, 1, again);
    const bool done = driver.RunUntil([] { return s_landings == 4; }, 600);
    // The count is closed before the ASSERT, so that allocations made by the test framework are
    // not included.
    const long allocations = test::AllocationCounter::End();
    ASSERT_TRUE(done);
    EXPECT_EQ(allocations, 0);
}

TEST_F(MotionTest, ChaseMoveFliesStraightUntilItsDelayThenHomes) {
    GameObject* target = Mover("Enemy", {0, 0.5f, 0});
    GameObject* o = Mover("Missile", {0, 0, 0});
    auto* chase = o->AddComponent<ChaseMove>();
    chase->speedMove = 1;
    chase->speedRotate = 90;
    chase->timeDelayRotate = 1;
    chase->target = ObjectHandle(target);
    bool success = false, timeOut = false;
    chase->onSuccess = [&] { success = true; };
    chase->onTimeOut = [&] { timeOut = true; };
    chase->Move();
    // At speed 1 the missile passes the target at 0.5 after half a second, and 0.98 s ends just
    // before the delay of 1 s. Success is therefore not tested for during the straight part.
    driver.AdvanceSeconds(0.98);
    EXPECT_FALSE(success) << "it passes the target but cannot succeed before the delay";
    EXPECT_EQ(o->transform().angleZ(), 0);
    EXPECT_NEAR(o->transform().position().y, 0.98, 0.03);
    // Depth follows y throughout the flight, not just at its end.
    EXPECT_EQ(o->transform().position().z, o->transform().position().y);
    EXPECT_TRUE(driver.RunUntil([&] { return success; }, 600));
    EXPECT_LE(Vector2::Distance(o->transform().position().XY(), {0, 0.5f}), 0.1f + 0.02f);
    EXPECT_FALSE(timeOut);
    EXPECT_FALSE(chase->isMove);
}

TEST_F(MotionTest, ChaseMoveTimesOutAfterFiveSeconds) {
    GameObject* o = Mover("Missile", {0, 0, 0});
    auto* chase = o->AddComponent<ChaseMove>();
    chase->speedMove = 0.5f;
    // Used when no target is set. At 0.5 per second the 100 units would take 200 s, so the
    // time-out is what ends this flight.
    chase->posTarget = {0, 100, 100};
    int timeOuts = 0;
    chase->onTimeOut = [&] { ++timeOuts; };
    chase->Move();
    double start = Time::time();
    EXPECT_TRUE(driver.RunUntil([&] { return !chase->isMove; }, 600));
    EXPECT_NEAR(Time::time() - start, 5, 2 * kFrame);
    EXPECT_EQ(timeOuts, 1);

    // Without a time-out callback the flight still ends.
    chase->onTimeOut = nullptr;
    // The elapsed time is put back by hand, so that the second flight has its full five seconds.
    chase->t = 0;
    chase->Move();
    EXPECT_TRUE(driver.RunUntil([&] { return !chase->isMove; }, 600));
}

TEST_F(MotionTest, ChaseMoveHeldByItsConditionAndResetBySwitchingOff) {
    GameObject* o = Mover("Missile", {0, 0, 0});
    auto* chase = o->AddComponent<ChaseMove>();
    chase->posTarget = {0, 100, 100};
    bool allowed = false;
    int fails = 0;
    chase->condition = [&] { return allowed; };
    chase->onFail = [&] { ++fails; };
    chase->Move();
    driver.Step(10);
    // A held frame calls onFail once and does not advance t, so waiting takes nothing from the
    // time allowed for the flight.
    EXPECT_EQ(fails, 10);
    EXPECT_EQ(chase->t, 0);
    EXPECT_EQ(o->transform().position(), (Vector3{0, 0, 0}));
    allowed = true;
    // 30 frames are 0.5 s, which puts t above 0.4 now that the condition holds.
    driver.Step(30);
    EXPECT_GT(chase->t, 0.4f);
    EXPECT_EQ(fails, 10);
    // Switching off clears the elapsed time at once, without waiting for a frame.
    o->SetActive(false);
    EXPECT_EQ(chase->t, 0);
}

TEST_F(MotionTest, WaveMoveFollowsItsRandomCurveToThePoint) {
    // Every control point carries the end's depth; a start at another depth is walked to first.
    GameObject* o = Mover("Bolt", {0, 0, 1});
    auto* wave = o->AddComponent<WaveMove>();
    wave->speed = 8;
    int arrived = 0;
    wave->SetDestination({6, 1, 1}, [&] { ++arrived; });
    const std::vector<Vector3>& curve = wave->points();
    // 101 points make 100 segments, from the start to the destination.
    ASSERT_EQ(curve.size(), 101u);
    EXPECT_EQ(curve.front(), (Vector3{0, 0, 1}));
    EXPECT_NEAR(curve.back().x, 6, 1e-3);
    EXPECT_NEAR(curve.back().y, 1, 1e-3);
    // The length along the curve, not the straight distance; divided by the speed of 8 it gives
    // the time expected below.
    float length = wave->maxDistance();
    double start = Time::time();
    EXPECT_TRUE(driver.RunUntil([&] { return arrived > 0; }, 1200));
    EXPECT_NEAR(Time::time() - start, length / 8, 4 * kFrame);
    // The move may stop anywhere within 0.1, and one frame at speed 8 adds up to about 0.133.
    EXPECT_LE(Vector3::Distance(o->transform().position(), {6, 1, 1}), 0.1f + 8 * kFrame);
    driver.Step(30);
    EXPECT_EQ(arrived, 1);

    // The same seed draws the same curve.
    o->transform().SetPosition({6, 1, 1});
    Random::SeedAll(3);
    wave->SetDestination({0, 0, 0}, {});
    // Kept as a copy, since the next SetDestination draws a new curve. Through a reference to the
    // component's own points the second curve would be compared with itself.
    std::vector<Vector3> a = wave->points();
    // Both the start and the seed are put back, because the curve depends on the two together.
    o->transform().SetPosition({6, 1, 1});
    Random::SeedAll(3);
    wave->SetDestination({0, 0, 0}, {});
    EXPECT_EQ(a, wave->points());
}

TEST_F(MotionTest, WaveMoveShiftsWithItsTarget) {
    GameObject* target = Mover("Enemy", {5, 0, 0});
    GameObject* o = Mover("Bolt", {0, 0, 0});
    auto* wave = o->AddComponent<WaveMove>();
    wave->speed = 6;
    bool arrived = false;
    wave->SetTarget(target, [&] { arrived = true; });
    while (!arrived) {
        // 0.02 a frame is 1.2 per second, slower than the bolt's 6, so the flight can close in on
        // the target.
        target->transform().Translate({0.02f, 0, 0});
        driver.Step();
        ASSERT_LT(Time::time(), 20);
    }
    EXPECT_LE(Vector3::Distance(o->transform().position(), target->transform().position()), 0.1f + 6 * kFrame);
}

TEST_F(MotionTest, LineStretchesBetweenItsPointsUntilDisconnected) {
    GameObject* a = Mover("A", {0, 0, 0});
    GameObject* b = Mover("B", {0, 4, 0});
    GameObject* o = Mover("Rope", {0, 0, 2});
    GameObject* head = CreateObject("Head", o);
    auto* line = o->AddComponent<Line>();
    line->distanceNode = 0.5f;
    line->endPointObj = ObjectHandle(head);
    bool alive = true;
    int disconnected = 0;
    // The ends are given as functions and read again on later frames, so the line follows A and B
    // as they move. The first layout is done inside Connect, which is why the checks below need no
    // frame.
    line->Connect([a] { return a->transform().position(); }, [b] { return b->transform().position(); },
                  [&] { return alive; }, [&] { ++disconnected; });
    // The middle of A and B in x-y, with the rope's own depth of 2.
    EXPECT_EQ(o->transform().position(), (Vector3{0, 2, 2}));
    // The length is the distance of 4 less distanceNode at both ends: 4 - 2 * 0.5 = 3.
    EXPECT_EQ(o->transform().localScale(), (Vector3{1, 3, 1}));
    EXPECT_NEAR(o->transform().angleZ(), 0, 1e-4);
    EXPECT_NEAR(head->transform().position().y, 4, 1e-4);

    b->transform().SetPosition({4, 0, 0});
    driver.Step();
    // Angle 0 points up and turning clockwise is negative, so an end to the right gives -90.
    EXPECT_NEAR(o->transform().angleZ(), -90, 1e-3);
    EXPECT_EQ(o->transform().position(), (Vector3{2, 0, 2})) << "its own depth is kept";
    EXPECT_NEAR(o->transform().localScale().y, 3, 1e-5);

    alive = false;
    driver.Step();
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(o->activeSelf());
    // Switching the object on does not connect it again: it goes off on the next frame, and the
    // callback stays at one call.
    o->SetActive(true);
    driver.Step();
    EXPECT_EQ(disconnected, 1) << "called once only";
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(MotionTest, TwistedMoveCirclesItsArc) {
    GameObject* target = Mover("Enemy", {4, 0, 0});
    GameObject* o = Mover("Star", {0, 0, 0});
    auto* arc = o->AddComponent<ParabolMove>();
    auto* twisted = o->AddComponent<TwistedMove>();
    bool landed = false;
    twisted->SetTarget(target, [&] { landed = true; });
    driver.Step();
    EXPECT_NEAR(arc->Offset.x, 0, 1e-6) << "offset at 0 s";
    EXPECT_NEAR(arc->Offset.y, 0, 1e-6);
    driver.Step(26);
    // 27 frames at 1/60 s = 0.45 s: 180 degrees round the circle.
    EXPECT_NEAR(twisted->t, 0.45, 1e-4);
    // The offset is worked out from t before t advances, as the zero after the first frame shows.
    // The half turn reached at 0.45 s therefore appears one frame later.
    driver.Step();
    // The circle begins at offset zero, so half a turn ends one diameter away, at -1.
    EXPECT_NEAR(arc->Offset.x, -1, 1e-3);
    EXPECT_NEAR(arc->Offset.y, 0, 1e-3);
    EXPECT_TRUE(driver.RunUntil([&] { return landed; }, 600));
}

TEST_F(MotionTest, ShadowKeepsToTheGroundPoint) {
    // The depth of 1 is the flyer's place on the ground, and the y of 5 includes its height, which
    // the shadow ignores.
    GameObject* target = Mover("Flyer", {2, 5, 1});
    GameObject* o = Mover("Shadow", {0, 0, 0});
    o->transform().SetAngleZ(40);
    auto* shadow = o->AddComponent<Shadow>();
    shadow->target = ObjectHandle(target);
    shadow->offset = {0, -0.2f, 0.1f};
    driver.Step();
    // y is the target's z plus the offset, 1 - 0.2 = 0.8, and z is 1 + 0.1 = 1.1.
    EXPECT_EQ(o->transform().position(), (Vector3{2, 0.8f, 1.1f}));
    // The starting 40 degrees are cleared, so the shadow stays level.
    EXPECT_EQ(o->transform().angleZ(), 0);
}

TEST_F(MotionTest, GoldScattersPooledCoinsThatReturnAfterTheirHops) {
    // Kept inactive so that the template coin below it does not run, and is not found among the
    // scattered coins.
    GameObject* templates = CreateObject("Templates", nullptr, false);
    GameObject* coin = CreateObject("Coin", templates);
    coin->AddComponent<ParabolMove>();
    coin->AddComponent<ObjectBouncing>();
    GameObject* poolObject = CreateObject("Pooling", nullptr, false);
    auto* pool = poolObject->AddComponent<PoolingManager>();
    poolObject->SetActive(true);

    // Created inactive because scattering happens on switching on: source, count and range have to
    // be set before that.
    GameObject* burst = CreateObject("Gold", nullptr, false);
    burst->transform().SetPosition({1, 1, 1});
    auto* gold = burst->AddComponent<GoldUnbent>();
    gold->source = ObjectHandle(coin);
    gold->count = 5;
    gold->range = 1;
    burst->SetActive(true);
    EXPECT_FALSE(burst->activeSelf()) << "it switches itself off after scattering";
    EXPECT_EQ(pool->CountActive(coin), 5u);
    std::vector<ObjectBouncing*> coins;
    driver.engine().FindObjectsOfType(coins);
    ASSERT_EQ(coins.size(), 5u);
    for (ObjectBouncing* c : coins) {
        float scale = c->transform().localScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 1.0f);
    }
    driver.AdvanceSeconds(1.5);
    EXPECT_EQ(pool->CountActive(coin), 5u) << "landed, waiting out their 2 s";
    for (ObjectBouncing* c : coins) {
        Vector3 p = c->transform().position();
        // Hops of a fifth each add up to at most 1 / (1 - 0.2) = 1.25 times the first throw, which
        // is at most the range of 1.
        EXPECT_LE(Vector2::Distance(p.XY(), {1, 1}), 1.0f * 1.25f + 1e-3f) << "within range, and the hops after";
        EXPECT_FALSE(c->gameObject()->GetComponent<ParabolMove>()->isMove);
    }
    // This brings the total to 4 s, enough for the hops and the 2 s wait after them.
    driver.AdvanceSeconds(2.5);
    EXPECT_EQ(pool->CountActive(coin), 0u) << "every coin went back 2 s after its hops";
    // The coins are kept in the pool for the next burst and not destroyed.
    EXPECT_EQ(pool->CountWaiting(coin), 5u);
}

} // namespace
} // namespace lw
