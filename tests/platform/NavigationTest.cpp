/*
 * Checks path finding on two levels: NavMap as bare geometry, then agents walking in a running
 * engine through NavMesh, areas and obstacles. The map tests build a field with holes by hand and
 * compare corners and edge points with distances that can be worked out on paper. The agent tests
 * create an area and a walker, give a destination, and let the test driver run frames while they
 * read the walker's place back from its transform. Arrival reports come through callbacks during
 * those frames, so a test has to step the driver before it may expect one.
 */
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/nav/NavMap.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lw {
namespace {

using Points = std::vector<Vector2>;

// A field 20 by 10 with a wall standing up from its lower edge's side: the
// way over the wall's top (y = 2) is shorter than the way under it.
const Points kField = {{-10, -5}, {10, -5}, {10, 5}, {-10, 5}};
// From (-5, 0) to (5, 0) over the top is 2 * sqrt(16 + 4) + 2 = 10.94, under the bottom 2 *
// sqrt(16 + 9) + 2 = 12. Moving either end of the wall can flip the way the path tests expect.
const Points kWall = {{-1, -3}, {1, -3}, {1, 2}, {-1, 2}};

// Strict comparisons leave the wall's sides outside it, in step with the map, whose area is
// closed: a walker may slide along x = 1 without counting as in the wall.
bool InWall(Vector2 p) {
    return p.x > -1 && p.x < 1 && p.y > -3 && p.y < 2;
}

// The do-while makes the two checks one statement, so the macro can be the body of a loop without
// braces. Each argument is evaluated twice, and a braced point such as {1, 2} would be split at
// its comma, hence Vector2(1, 2) in the calls.
#define EXPECT_NEAR_V2(a, b, eps)                                                                                      \
    do {                                                                                                               \
        EXPECT_NEAR((a).x, (b).x, eps);                                                                                \
        EXPECT_NEAR((a).y, (b).y, eps);                                                                                \
    } while (0)

// Returned by value, so a test can add further holes to its own copy without touching another
// test's map.
NavMap FieldWithWall() {
    NavMap map;
    map.AddOutline(kField);
    map.AddHole(kWall);
    return map;
}

TEST(NavMap, WalkableAndNearestEdgePoints) {
    NavMap map = FieldWithWall();
    // A second hole reaching out over the field's right edge.
    map.AddHole({{8, -1}, {12, -1}, {12, 1}, {8, 1}});
    // For a point off the area, edge is also the nearest walkable point; a walkable point is its
    // own nearest walkable point, so there edge speaks for the edge query alone.
    struct Case {
        Vector2 p;
        bool walkable;
        Vector2 edge;
    };
    // The distances decide each row. From (0.5, 0) the wall's right side is 0.5 away, its left
    // side 1.5 and its top 2. From (9, 0.2) the second hole's top is 0.8 away and its left side 1.
    // From (-5, 0) the wall is 4 away and the field's left edge 5.
    const Case cases[] = {
        {{0.5f, 0}, false, {1, 0}},   // in the wall: out by its nearest side
        {{0, 1.5f}, false, {0, 2}},   // near the wall's top
        {{12, -3}, false, {10, -3}},  // beyond the field's right edge
        {{-11, 7}, false, {-10, 5}},  // beyond a corner: the corner
        {{11, 0.5f}, false, {10, 1}}, // where the hole leaves the field: the edge's corner, not the cut-off edge
        {{9, 0.2f}, false, {9, 1}},   // in the hole, inside the field
        {{-5, 0}, true, {-1, 0}},     // inside: still the nearest edge
        {{1, 0}, true, {1, 0}},       // on the wall's side: the area is closed
        {{10, 3}, true, {10, 3}},     // on the field's edge
        {{-9.5f, -4.8f}, true, {-9.5f, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
        EXPECT_EQ(map.IsWalkable(c.p), c.walkable);
        Vector2 edge = map.NearestEdgePoint(c.p);
        EXPECT_NEAR_V2(edge, c.edge, 1e-4f);
        // The edge point must pass the map's own walkable test, so rounding may not put it just
        // inside a hole or just outside the field.
        EXPECT_TRUE(map.IsWalkable(edge));
        Vector2 walk = map.NearestWalkablePoint(c.p);
        EXPECT_NEAR_V2(walk, c.walkable ? c.p : c.edge, 1e-4f);
    }
}

TEST(NavMap, ShortestPathBendsOnlyAtTheWallsCorners) {
    NavMap map = FieldWithWall();
    Points corners;
    ASSERT_TRUE(map.FindPath({-5, 0}, {5, 0}, corners));
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_NEAR_V2(corners[0], Vector2(-5, 0), 1e-6f);
    // The tolerance is taken from the map's clearance, so a bend may stand slightly off the true
    // corner, and the check follows if that constant changes.
    EXPECT_NEAR_V2(corners[1], Vector2(-1, 2), 2 * NavMap::kCornerClearance);
    EXPECT_NEAR_V2(corners[2], Vector2(1, 2), 2 * NavMap::kCornerClearance);
    EXPECT_NEAR_V2(corners[3], Vector2(5, 0), 1e-6f);
    // Two slanting legs of sqrt(4 * 4 + 2 * 2) and the wall's width of 2 make about 10.94; the
    // slack of 0.05 takes up the clearance at the bends.
    EXPECT_NEAR(NavMap::PathLength(corners), 2 * std::sqrt(20.0f) + 2, 0.05f);
    // Samples 101 points on each leg, both ends included, so a leg that cuts through the wall is
    // caught even when its corners are right.
    for (size_t i = 1; i < corners.size(); ++i)
        for (int k = 0; k <= 100; ++k)
            EXPECT_FALSE(InWall(Vector2::Lerp(corners[i - 1], corners[i], k / 100.0f)));

    // In plain sight: one straight leg. From off the area: first onto its edge.
    ASSERT_TRUE(map.FindPath({-5, 0}, {-2, 4}, corners));
    // The list still held four corners from the call before, so a size of 2 also shows that a new
    // path replaces the old contents.
    EXPECT_EQ(corners.size(), 2u);
    ASSERT_TRUE(map.FindPath({0, 0}, {5, 0}, corners));
    ASSERT_GE(corners.size(), 3u);
    // The start (0, 0) is exactly 1 from both the left and the right side of the wall. The test
    // pins the right side, from which the goal is in plain sight.
    EXPECT_NEAR_V2(corners[1], Vector2(1, 0), 1e-4f);
}

TEST(NavMap, ThroughAMazeOfHoles) {
    // Two staggered walls: the way zigzags through the gaps at the top and then the bottom.
    NavMap map;
    // Each wall shares a stretch of border with the field, and that seam must not count as a way
    // through. Slipping along y = -5 under the first wall would give 6.40 + 1 + 6.32 + 1 + 5 =
    // 19.73, shorter than the expected 5 + 1 + 8.49 + 1 + 5 = 20.49, so an open seam would change
    // the corners.
    map.AddOutline(kField);
    map.AddHole({{-4, -5}, {-3, -5}, {-3, 3}, {-4, 3}});
    map.AddHole({{3, -3}, {4, -3}, {4, 5}, {3, 5}});
    Points corners;
    ASSERT_TRUE(map.FindPath({-8, 0}, {8, 0}, corners));
    ASSERT_EQ(corners.size(), 6u);
    EXPECT_NEAR_V2(corners[1], Vector2(-4, 3), 0.02f);
    EXPECT_NEAR_V2(corners[2], Vector2(-3, 3), 0.02f);
    EXPECT_NEAR_V2(corners[3], Vector2(3, -3), 0.02f);
    EXPECT_NEAR_V2(corners[4], Vector2(4, -3), 0.02f);
    for (size_t i = 1; i < corners.size(); ++i)
        EXPECT_TRUE(map.IsClear(corners[i - 1], corners[i]));
    // The straight line crosses both walls, which shows that the clear legs above are not simply
    // what IsClear answers to anything.
    EXPECT_FALSE(map.IsClear({-8, 0}, {8, 0}));
}

// Fixture for the tests that need a running engine: its helpers put areas and walkers into the
// scene, and the driver member lasts for the whole test body.
class NavigationTest : public ::testing::Test {
protected:
    // Builds the area from template JSON, so the reading of outlines and holes as lists of [x, y]
    // pairs is tested along the way. The null check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value; on failure the caller gets the null pointer.
    GameObject* MakeArea(const Points& outline, const std::vector<Points>& holes) {
        auto pts = [](const Points& p) {
            nlohmann::json a = nlohmann::json::array();
            for (Vector2 v : p)
                a.push_back({v.x, v.y});
            return a;
        };
        // Started as an explicit array so that a map without holes gives [] and not null.
        nlohmann::json hs = nlohmann::json::array();
        for (const Points& h : holes)
            hs.push_back(pts(h));
        // A braced list of pairs led by text becomes an object, and the extra braces around it
        // make "components" an array of one. The single outline is wrapped with json::array, as
        // plain braces around one json value can be taken for a copy of it.
        nlohmann::json tree = {
            {"name", "Map"},
            {"components",
             {{{"type", "NavMeshArea"}, {"outlines", nlohmann::json::array({pts(outline)})}, {"holes", hs}}}}};
        GameObject* map = Templates::FromJson(tree, "test map");
        EXPECT_NE(map, nullptr);
        return map;
    }

    // Places the walker with z equal to y, the depth rule that the agent is expected to keep while
    // it walks and when it is warped. The speed is in units per second.
    NavMeshAgent* MakeAgent(Vector2 at, float speed) {
        GameObject* o = CreateObject("Walker");
        o->transform().SetPosition({at.x, at.y, at.y});
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        return agent;
    }

    static Vector2 At(const NavMeshAgent* a) { return a->gameObject()->transform().position().XY(); }

    // The expected distances reckon with 60 frames a second at a time scale of 1, so a walker of
    // speed 3 moves 0.05 per frame.
    TestDriver driver;
};

TEST_F(NavigationTest, AgentWalksAroundTheWallAndNeverIntoIt) {
    MakeArea(kField, {kWall});
    NavMeshAgent* agent = MakeAgent({-5, 0}, 3);
    Points turns;
    int reports = 0;
    bool arrivedOk = false;
    agent->onNextPoint = [&](Vector2 p) { turns.push_back(p); };
    ASSERT_TRUE(agent->SetDestination({5, 0}, [&](bool ok) {
        ++reports;
        arrivedOk = ok;
    }));
    // The path is worked out inside SetDestination, so it is there at once and nothing is pending,
    // before any frame has run.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR_V2(agent->steeringTarget(), Vector2(-1, 2), 0.02f);
    // A copy, because the walk drops the agent's path on arrival and the turns are compared with
    // these corners afterwards.
    Points corners = agent->corners();
    float length = NavMap::PathLength(corners);
    EXPECT_NEAR(agent->remainingDistance(), length, 1e-4f);

    int frames = 0;
    float last = agent->remainingDistance();
    // At 0.05 a frame the 10.94 units take about 219 frames; the limit of 1000 ends the loop if
    // the agent never arrives.
    while (!agent->hasArrived() && frames < 1000) {
        driver.Step();
        ++frames;
        Vector3 p = agent->gameObject()->transform().position();
        ASSERT_FALSE(InWall(p.XY())) << "at frame " << frames;
        EXPECT_FLOAT_EQ(p.z, p.y);
        // The frame of arrival is left out: its last step may be shorter than 0.05, and the path
        // is gone by then.
        if (agent->hasPath()) {
            // Holds in the frames that round a corner too: what is left of a step at the bend must
            // be spent on the next leg, not lost.
            EXPECT_NEAR(last - agent->remainingDistance(), 3.0f / 60, 1e-3f);
            EXPECT_NEAR(agent->currentSpeed(), 3, 1e-4f);
            last = agent->remainingDistance();
        }
    }
    EXPECT_NEAR(frames, std::ceil(length / (3.0f / 60)), 1);
    EXPECT_NEAR_V2(At(agent), Vector2(5, 0), 1e-4f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(arrivedOk);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->currentSpeed(), 0);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
    // Two bends and the goal. Corner 0 is the start and is not reported, hence the shift by one in
    // the comparison.
    ASSERT_EQ(turns.size(), 3u);
    for (size_t i = 0; i < turns.size(); ++i)
        EXPECT_NEAR_V2(turns[i], corners[i + 1], 1e-6f);
    // Further frames after arrival must not repeat the report.
    driver.Step(5);
    EXPECT_EQ(reports, 1);
}

TEST_F(NavigationTest, UnreachableDestinationsAreRefused) {
    GameObject* map = MakeArea(kField, {kWall});
    // An island apart from the field.
    auto* area = map->GetComponent<NavMeshArea>();
    area->outlines.push_back({{20, -2}, {24, -2}, {24, 2}, {20, 2}});
    // The outlines are a plain list, so a change made straight to it has to be announced before
    // the queries take it in.
    area->MarkChanged();
    EXPECT_TRUE(NavMesh::IsWalkable({22, 0}));

    // Three ways to be unreachable: inside the wall, on no area at all, and on the island, which
    // is walkable but not joined to the field. An off-area start is led onto the edge, but an
    // off-area goal is refused.
    const Vector2 goals[] = {{0, 0}, {15, 0}, {22, 0}};
    for (Vector2 goal : goals) {
        SCOPED_TRACE(std::to_string(goal.x));
        NavMeshAgent* agent = MakeAgent({-5, 0}, 3);
        // The callback holds this list by reference, so the report has to arrive within the ten
        // frames below, before the list goes out of scope. Comparing the whole list also catches a
        // second report.
        std::vector<bool> reports;
        EXPECT_FALSE(agent->SetDestination(goal, [&](bool ok) { reports.push_back(ok); }));
        EXPECT_FALSE(agent->hasPath());
        EXPECT_TRUE(reports.empty()); // told in its next update, not from inside the call
        driver.Step(10);
        EXPECT_EQ(reports, std::vector<bool>{false});
        EXPECT_NEAR_V2(At(agent), Vector2(-5, 0), 1e-6f);
        Points corners;
        EXPECT_FALSE(NavMesh::CalculatePath({-5, 0}, goal, corners));
        EXPECT_TRUE(corners.empty());
    }
}

TEST_F(NavigationTest, StopHoldsTheAgentAndDropsItsReport) {
    MakeArea(kField, {kWall});
    // At y = -4 the straight way passes below the wall, whose lower edge is at y = -3. The 30
    // frames cover 1 of the 10 units, so the stop comes in mid-walk.
    NavMeshAgent* agent = MakeAgent({-5, -4}, 2);
    int reports = 0;
    ASSERT_TRUE(agent->SetDestination({5, -4}, [&](bool) { ++reports; }));
    driver.Step(30);
    agent->Stop();
    Vector2 held = At(agent);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->currentSpeed(), 0);
    driver.Step(60);
    EXPECT_NEAR_V2(At(agent), held, 1e-6f);
    EXPECT_EQ(reports, 0);

    // A new destination goes on from where it stood; a new one replaces the old without its report.
    ASSERT_TRUE(agent->SetDestination({5, -4}, [&](bool) { reports += 10; }));
    // The amounts tell the reports apart: 10 from the replaced walk, 100 for success and 1000 for
    // failure of the last one. A sum of exactly 100 means one success and nothing else.
    EXPECT_FALSE(agent->isStopped());
    driver.Step(5);
    ASSERT_TRUE(agent->SetDestination({-5, 4}, [&](bool ok) { reports += ok ? 100 : 1000; }));
    EXPECT_TRUE(driver.RunUntil([&] { return agent->hasArrived(); }));
    EXPECT_EQ(reports, 100);
    EXPECT_NEAR_V2(At(agent), Vector2(-5, 4), 1e-4f);
}

TEST_F(NavigationTest, SpeedFollowsScaledTimeAndTheSpeedFunction) {
    MakeArea(kField, {});
    NavMeshAgent* agent = MakeAgent({-8, 0}, 2);
    float factor = 1;
    // Reads factor by reference, so a change takes effect in the middle of the walk without a new
    // destination.
    agent->speedFunction = [&] { return 2 * factor; };
    ASSERT_TRUE(agent->SetDestination({8, 0}));
    struct Phase {
        float timeScale, factor;
        int frames;
        float expectMoved;
    };
    // Distance is 2 * factor * timeScale * frames / 60: the first phase gives 2 * 30 / 60 = 1, the
    // last 2 * 1.5 * 2 * 10 / 60 = 1. All five together move 2.5 of the 16 units, so the walk
    // doesn't end early and spoil a phase.
    const Phase phases[] = {{1, 1, 30, 1.0f}, {0.5f, 1, 30, 0.5f}, {0, 1, 30, 0}, {1, 0, 30, 0}, {2, 1.5f, 10, 1.0f}};
    for (const Phase& ph : phases) {
        SCOPED_TRACE(std::to_string(ph.timeScale) + " x " + std::to_string(ph.factor));
        Time::SetTimeScale(ph.timeScale);
        factor = ph.factor;
        float before = At(agent).x;
        driver.Step(ph.frames);
        EXPECT_NEAR(At(agent).x - before, ph.expectMoved, 1e-3f);
    }
    // The time scale is static state and not part of the agent, so it is put back to 1 once the
    // phases are done.
    Time::SetTimeScale(1);
}

TEST_F(NavigationTest, StoppingDistanceEndsTheWalkShortOfTheGoal) {
    MakeArea(kField, {kWall});
    NavMeshAgent* agent = MakeAgent({-5, 0}, 4);
    agent->stoppingDistance = 1.5f;
    bool arrived = false;
    ASSERT_TRUE(agent->SetDestination({5, 0}, [&](bool ok) { arrived = ok; }));
    // Stopping short still counts as a success: the callback receives true.
    ASSERT_TRUE(driver.RunUntil([&] { return arrived; }));
    // The last leg runs from the wall's corner (1, 2) to the goal; it stops 1.5 along it from the goal.
    Vector2 leg = (Vector2(5, 0) - Vector2(1, 2)).Normalized();
    // The leg's direction is (4, -2) / 4.47, so the expected place is about (3.66, 0.67). A frame
    // covers 4 / 60 = 0.067, more than the tolerance, so the last step has to be cut to fit and
    // not merely end at a frame's boundary.
    EXPECT_NEAR_V2(At(agent), Vector2(5, 0) - leg * 1.5f, 0.02f);
}

TEST_F(NavigationTest, ReportsMayGiveTheNextDestination) {
    MakeArea(kField, {kWall});
    NavMeshAgent* agent = MakeAgent({-5, 0}, 6);
    const Points rounds = {{5, 0}, {5, -4.5f}, {-5, -4.5f}, {-5, 0}};
    size_t reached = 0;
    // The function passes itself on as the next callback, so it is a named std::function captured
    // by reference and has to outlive the whole round.
    std::function<void(bool)> next = [&](bool ok) {
        ASSERT_TRUE(ok);
        // Counts first, then uses the count as the index of the next goal: after the first arrival
        // reached is 1 and rounds[1] follows. The fourth arrival sets no new goal, which ends the
        // round.
        if (++reached < rounds.size()) {
            EXPECT_TRUE(agent->SetDestination(rounds[reached], next));
        }
    };
    ASSERT_TRUE(agent->SetDestination(rounds[0], next));
    // The condition does double duty: besides telling when the round is over, it checks the
    // walker's place whenever it is asked.
    ASSERT_TRUE(driver.RunUntil([&] {
        EXPECT_FALSE(InWall(At(agent)));
        return reached == rounds.size();
    }));
    EXPECT_NEAR_V2(At(agent), Vector2(-5, 0), 1e-4f);
}

TEST_F(NavigationTest, WarpPlacesAtOnceWithDepthFollowingHeight) {
    MakeArea(kField, {kWall});
    NavMeshAgent* agent = MakeAgent({-5, 0}, 2);
    ASSERT_TRUE(agent->SetDestination({5, 0}));
    EXPECT_TRUE(agent->Warp({3, -2}));
    EXPECT_FALSE(agent->hasPath());
    // Read straight after the call, with no frame in between; z has become -2 along with y.
    EXPECT_EQ(agent->gameObject()->transform().position(), Vector3(3, -2, -2));
    driver.Step(10);
    EXPECT_NEAR_V2(At(agent), Vector2(3, -2), 1e-6f);
    EXPECT_FALSE(agent->Warp({0, 0})); // into the wall: placed, but told
}

TEST_F(NavigationTest, ObstaclesCarveTheAreaWhileEnabled) {
    // No area at all: an open plane with only the obstacle in the way.
    GameObject* rock = CreateObject("Rock");
    rock->transform().SetPosition({0, 0, 0});
    // The rock covers x from -1 to 1 and y from -3 to 3. The collider gives the obstacle its
    // outline, and a way around it needs two bends, hence four corners.
    rock->AddComponent<BoxCollider2D>()->size = {2, 6};
    rock->AddComponent<NavMeshObstacle>();
    EXPECT_FALSE(NavMesh::IsWalkable({0, 0}));
    EXPECT_TRUE(NavMesh::IsWalkable({0, 50}));
    Points corners;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0}, {5, 0}, corners));
    EXPECT_EQ(corners.size(), 4u);

    // No Refresh and no frame is needed here: switching the object off must reopen the plane for
    // the very next query.
    rock->SetActive(false);
    EXPECT_TRUE(NavMesh::IsWalkable({0, 0}));
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0}, {5, 0}, corners));
    EXPECT_EQ(corners.size(), 2u);

    // In an area, an obstacle with its own points, placed by its transform.
    MakeArea(kField, {});
    GameObject* post = CreateObject("Post");
    post->transform().SetPosition({4, 0, 0});
    auto* obstacle = post->AddComponent<NavMeshObstacle>();
    EXPECT_TRUE(obstacle->worldOutline().empty()); // no points and no collider: nothing carved yet
    obstacle->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The points were set after the component was added, so the carving has to be brought up to
    // date by hand. They are local: around x = 4 they block 3.5 to 4.5.
    obstacle->Refresh();
    EXPECT_FALSE(NavMesh::IsWalkable({4.2f, 0.2f}));
    EXPECT_TRUE(NavMesh::IsWalkable({0, 0}));
    NavMeshAgent* agent = MakeAgent({-5, 0}, 5);
    ASSERT_TRUE(agent->SetDestination({8, 0}));
    ASSERT_TRUE(driver.RunUntil([&] {
        Vector2 p = At(agent);
        // Strict on both axes, so the walker may touch the post's sides while rounding it.
        EXPECT_FALSE(std::fabs(p.x - 4) < 0.5f && std::fabs(p.y) < 0.5f);
        return agent->hasArrived();
    }));
}

TEST_F(NavigationTest, TheMapIsBuiltOnceUntilTheAreaChanges) {
    GameObject* map = MakeArea(kField, {kWall});
    auto* area = map->GetComponent<NavMeshArea>();
    EXPECT_EQ(NavMeshArea::Current(), area);
    Points corners;
    for (int i = 0; i < 20; ++i) {
        // Five different starts, with y from -2 to 2, take turns; neither a new start nor the edge
        // query may cause another build.
        NavMesh::CalculatePath({-5, float(i % 5) - 2}, {5, 0}, corners);
        NavMesh::NearestEdgePoint({0, 0});
    }
    int builds = NavMesh::Map().buildCount();
    EXPECT_EQ(builds, 1);

    area->holes.clear();
    area->MarkChanged();
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0}, {5, 0}, corners));
    EXPECT_EQ(corners.size(), 2u);
    // Clearing the holes costs exactly one more build, made when the next path is asked for.
    EXPECT_EQ(NavMesh::Map().buildCount(), builds + 1);

    // Moving the map's object moves its area.
    map->transform().SetPosition({100, 0, 0});
    EXPECT_FALSE(NavMesh::IsWalkable({0, 0}));
    EXPECT_TRUE(NavMesh::IsWalkable({100, 0}));
    // The field now spans x from 90 to 110, so its left edge is nearest. The move needs no
    // MarkChanged.
    EXPECT_NEAR_V2(NavMesh::NearestEdgePoint({0, 0}), Vector2(90, 0), 1e-4f);

    // A disabled area leaves the plane open.
    map->SetActive(false);
    EXPECT_EQ(NavMeshArea::Current(), nullptr);
    EXPECT_TRUE(NavMesh::IsWalkable({0, 0}));
}

} // namespace
} // namespace lw
