// Lanes of a road, the map's roads by family, and movement along a lane
// under pause and speed-up.
#include "battle/CombatTestSupport.h"

#include "battle/map/Map.h"
#include "battle/map/Path.h"
#include "battle/map/PathMovement.h"
#include "shell/Extensions.h"
#include "shell/TimeGame.h"

#include <cmath>

namespace lw::test {
namespace {

// Builds roads from plain waypoint lists on top of the combat fixture.
class PathTest : public CombatTest {
protected:
    // A path object with its waypoints as children (z = y).
    Path* MakePath(GameObject* parent, const std::vector<Vector2>& waypoints, int countLand = 3, float radius = 1,
                   MovementType type = MovementType::road, WayType wayType = WayType::normal,
                   const std::string& name = "Path") {
        GameObject* o = CreateObject(name, parent);
        auto* p = o->AddComponent<Path>();
        p->countLand = countLand;
        p->radius = radius;
        p->type = type;
        p->wayType = wayType;
        // The order of the children is the order of the road, so the waypoints are created first
        // to last.
        for (size_t i = 0; i < waypoints.size(); ++i)
            CreateObject("P" + std::to_string(i), o)->transform().SetPosition(At(waypoints[i].x, waypoints[i].y));
        return p;
    }
};

TEST_F(PathTest, LaneOffsetsForEachLaneCount) {
    struct Case {
        int countLand;
        std::vector<float> offsets; // sideways (y) offset of each lane, in order
    };
    // Each side gets (countLand - 1) / 2 lanes in whole numbers, spaced radius / (lanes per side +
    // 1) apart. A count of 5 gives two per side, 1/3 apart; 4 rounds down to the same lanes as 3.
    // The centre comes first, then left and right in turn, moving outwards.
    const std::vector<Case> cases = {
        {1, {0}},
        {2, {0}},
        {3, {0, 0.5f, -0.5f}},
        {4, {0, 0.5f, -0.5f}},
        {5, {0, 1 / 3.f, -1 / 3.f, 2 / 3.f, -2 / 3.f}},
        {7, {0, 0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f}},
    };
    for (const Case& c : cases) {
        // A straight road to the right: the left-hand side is +y.
        Path* p = MakePath(nullptr, {{-4, 1}, {0, 1}, {4, 1}}, c.countLand, 1);
        const std::vector<Lane>& lanes = p->GetPath();
        ASSERT_EQ(lanes.size(), c.offsets.size()) << "countLand " << c.countLand;
        for (size_t k = 0; k < lanes.size(); ++k) {
            ASSERT_EQ(lanes[k].size(), 3u);
            for (const Vector3& pt : lanes[k]) {
                EXPECT_NEAR(pt.y, 1 + c.offsets[k], 1e-5f) << "countLand " << c.countLand << " lane " << k;
                EXPECT_NEAR(pt.z, 1 + c.offsets[k], 1e-5f) << "depth moves with y";
            }
        }
        // The total is always odd: counts 3 and 4 both give 1 + 2 * 1 = 3.
        EXPECT_EQ(int(lanes.size()), 1 + 2 * ((c.countLand - 1) / 2));
    }
}

TEST_F(PathTest, ShortRoadsCornersAndDroppedPoints) {
    EXPECT_TRUE(MakePath(nullptr, {{0, 0}, {1, 0}})->GetPath()[0].empty()) << "2 waypoints give empty lanes";

    // A right-angle turn: the corner moves along the mean of the two directions.
    Path* corner = MakePath(nullptr, {{0, 0}, {4, 0}, {4, 4}}, 3, 1);
    // Lane 0 is the centre and lane 1 the first on the left, 0.5 out for three lanes with radius
    // 1.
    const Lane& left = corner->GetPath()[1];
    ASSERT_EQ(left.size(), 3u);
    // The directions (1, 0) and (0, 1) average to the diagonal, whose left side is (-1, 1) /
    // sqrt(2). Half a unit along it moves the corner from (4, 0) to about (3.65, 0.35).
    float s = 0.5f / std::sqrt(2.f);
    EXPECT_NEAR(left[1].x, 4 - s, 1e-5f);
    EXPECT_NEAR(left[1].y, s, 1e-5f);

    // Waypoints closer than 0.2 to the lane's last point are dropped.
    Path* dense = MakePath(nullptr, {{0, 0}, {0.1f, 0}, {2, 0}, {2.15f, 0}, {4, 0}});
    // 0.1 is dropped against 0 and 2.15 against 2, which leaves 0, 2 and 4.
    EXPECT_EQ(dense->GetPath()[0].size(), 3u);

    // A road that comes back near its start keeps its later points: only the
    // last appended point is compared.
    Path* loop = MakePath(nullptr, {{0, 0}, {3, 0}, {3, 3}, {0.1f, 0.1f}, {-3, 0.1f}});
    // The fourth waypoint is only 0.14 from the start but far from (3, 3), the point before it, so
    // it stays.
    EXPECT_EQ(loop->GetPath()[0].size(), 5u);

    // Built once: moving a waypoint afterwards changes nothing.
    Path* kept = MakePath(nullptr, {{0, 0}, {1, 0}, {2, 0}});
    // A copy, taken before the waypoint moves, which also makes the path build its lanes.
    Vector3 before = kept->GetPath()[0][0];
    kept->gameObject()->GetChild(0)->transform().SetPosition({-5, 0, 0});
    EXPECT_EQ(kept->GetPath()[0][0], before);
    EXPECT_EQ(kept->GetRoad()[0][0].x, -5) << "GetRoad builds anew";
    EXPECT_EQ(kept->noise(), 2);
    EXPECT_EQ(kept->countRandomRoad(), 3);
}

TEST_F(PathTest, MapGathersRoadsByFamilyInOrder) {
    // The map is inactive until all its paths exist, because it gathers them when it is switched
    // on. Until then there is no instance either.
    GameObject* mapObject = CreateObject("Map", nullptr, false);
    GameObject* paths = CreateObject("Paths", mapObject);
    MakePath(paths, {{-10, 0}, {0, 0}, {10, 0}}, 3, 1, MovementType::road, WayType::normal, "RoadA");
    MakePath(paths, {{-10, 4}, {0, 4}, {10, 4}}, 5, 1, MovementType::air, WayType::normal, "Air");
    MakePath(paths, {{-10, -4}, {0, -4}, {10, -4}}, 1, 1, MovementType::road, WayType::normal, "RoadB");
    MakePath(paths, {{-10, 8}, {0, 8}}, 3, 1, MovementType::road, WayType::normal, "Short");
    MakePath(paths, {{-5, -8}, {0, -8}, {5, -8}}, 3, 1, MovementType::road, WayType::special, "Special");
    auto* map = mapObject->AddComponent<Map>();
    EXPECT_EQ(Map::Instance(), nullptr);
    mapObject->SetActive(true);
    ASSERT_EQ(Map::Instance(), map);

    const std::vector<Road>* roads = Map::GetWays(WayType::normal, MovementType::road);
    ASSERT_NE(roads, nullptr);
    // RoadA and RoadB remain; Air and Special belong to other families.
    ASSERT_EQ(roads->size(), 2u) << "the road with 2 waypoints is left out";
    EXPECT_EQ((*roads)[0].size(), 3u);
    EXPECT_EQ((*roads)[0][0][0].y, 0) << "road 0 is the first path object of its kind";
    EXPECT_EQ((*roads)[1].size(), 1u);
    EXPECT_EQ((*roads)[1][0][0].y, -4);
    EXPECT_TRUE(Logged("fewer than 3 waypoints"));
    EXPECT_EQ(Map::GetWays(WayType::normal, MovementType::air)->at(0).size(), 5u);
    EXPECT_EQ(Map::GetWays(WayType::special, MovementType::road)->size(), 1u);
    // A family without roads gives null and not an empty list, so callers have to check before
    // using it.
    EXPECT_EQ(Map::GetWays(WayType::special, MovementType::sea), nullptr);
    EXPECT_EQ(Map::GetPaths().size(), 2u);

    // RoadA, Air, RoadB and Short: this list takes both movement types and does not drop short
    // roads.
    EXPECT_EQ(Map::GetRoads().size(), 4u) << "centre lanes of the normal roads, the short one included";
    EXPECT_EQ(Map::GetRoads(MovementType::air).size(), 1u);

    // Snaps to a waypoint, not to the line between two: the result has x = 0, not 0.2.
    Vector3 closer = Map::GetCloserPoint(At(0.2f, 3.5f));
    EXPECT_EQ(closer, Vector3(0, 4, 4)) << "the nearest point of a normal road, depth = y";
    // The special road's waypoint at y = -8 is only 0.4 away, yet RoadB's at -4 is returned.
    EXPECT_EQ(Map::GetCloserPoint(At(0, -7.6f)).y, -4) << "special roads are not searched";

    Destroy(mapObject);
    // The step lets the destruction finish before the static lookups are checked.
    driver.Step();
    EXPECT_EQ(Map::Instance(), nullptr);
    EXPECT_TRUE(Map::GetPaths().empty());
    // Without a map the point comes back as it was, with its depth set to y.
    EXPECT_EQ(Map::GetCloserPoint({1, 2, 0}), Vector3(1, 2, 2));
}

// Drives single movers along given lanes. Speed is a callback that reads m_speed, so a test
// changes the pace of a running mover by assigning that field.
class PathMovementTest : public PathTest {
protected:
    PathMovement* MakeMover(Vector3 start, float speed) {
        GameObject* o = CreateObject("Mover");
        o->transform().SetPosition(start);
        auto* m = o->AddComponent<PathMovement>();
        // The field is shared by all movers of a test, so making another one also changes the
        // speed of those still walking.
        m_speed = speed;
        m->Speed = [this] { return m_speed; };
        return m;
    }
    // Steps until the end callback, returning the scaled and real seconds it took.
    std::pair<double, double> RunToEnd(bool& ended, int maxFrames = 3000) {
        // ended is a reference because the mover's callback sets it during a step; the frame limit
        // keeps a mover that never arrives from hanging the test.
        double t0 = Time::time(), r0 = Time::realtime();
        for (int i = 0; i < maxFrames && !ended; ++i)
            driver.Step();
        return {Time::time() - t0, Time::realtime() - r0};
    }
    float m_speed = 0;
};

TEST_F(PathMovementTest, WalksTheLaneInGameTimeUnderPauseAndSpeedUp) {
    const std::vector<Vector3> line = {At(0, 0), At(10, 0)};
    struct Case {
        float timeScale;
        double realSeconds;
    };
    // Ten units at speed 2 take 5 s of game time, which is 2.5 s of real time at double speed and
    // 10 s at half speed.
    for (Case c : {Case{1, 5.0}, Case{2, 2.5}, Case{0.5f, 10.0}}) {
        TimeGame::SetTimeScale(c.timeScale);
        // The first step runs inside SetPath with the frame's time: let a frame pass at the new scale.
        driver.Step();
        PathMovement* m = MakeMover(At(0, 0), 2);
        bool ended = false;
        m->SetPath(line, 0, [&] { ended = true; });
        auto [scaled, real] = RunToEnd(ended);
        ASSERT_TRUE(ended);
        // It ends once within 0.1 of the end: 9.9 units in, lagging one step.
        EXPECT_NEAR(scaled, 9.9 / 2, 3 * driver.step() * c.timeScale) << "time scale " << c.timeScale;
        EXPECT_NEAR(real, c.realSeconds * 0.99, 3 * driver.step()) << "time scale " << c.timeScale;
        EXPECT_EQ(m->currentSpeed, 0);
        Destroy(m->gameObject());
    }

    TimeGame::SetTimeScale(0);
    driver.Step();
    PathMovement* paused = MakeMover(At(0, 0), 2);
    bool ended = false;
    int moves = 0;
    paused->onNext.Add([&](Vector3) { ++moves; });
    paused->SetPath(line, 0, [&] { ended = true; });
    driver.Step(120);
    EXPECT_FALSE(ended);
    EXPECT_EQ(moves, 0) << "paused: no step, no onNext";
    EXPECT_EQ(paused->transform().position(), At(0, 0));
    TimeGame::SetTimeScale(1);
    driver.AdvanceSeconds(1);
    // One second at speed 2 covers 2 of the 10 units; the pause has added nothing.
    EXPECT_NEAR(paused->currentDistance, 2, 0.1f);
    EXPECT_NEAR(paused->distanceToEnd(), 8, 0.1f);
}

TEST_F(PathMovementTest, SpeedReadEveryFrameApproachAndEnds) {
    const std::vector<Vector3> line = {At(0, 0), At(10, 0)};
    PathMovement* m = MakeMover(At(0, 0), 0);
    int moves = 0;
    m->onNext.Add([&](Vector3 p) {
        ++moves;
        EXPECT_NE(p, m->transform().position()) << "onNext gets the new position before it is set";
    });
    bool ended = false;
    m->SetPath(line, 0, [&] { ended = true; });
    driver.Step(30);
    EXPECT_EQ(moves, 0) << "speed 0 holds the object";
    m_speed = 3;
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(m->transform().position().x, 3, 0.1f);
    // From about x = 3, two seconds at -3 lead to about x = -3, beyond the start of the lane.
    m_speed = -3;
    driver.AdvanceSeconds(2);
    EXPECT_LT(m->transform().position().x, -2.5f)
        << "a negative speed walks back past the start, along the first segment";
    EXPECT_FALSE(ended);
    m->Stop();
    float x = m->transform().position().x;
    driver.Step(10);
    EXPECT_EQ(m->transform().position().x, x) << "Stop ends the move without the callback";
    EXPECT_FALSE(ended);

    // Elsewhere than the start point: it first walks straight there.
    PathMovement* far = MakeMover(At(0, 4), 4);
    bool farEnded = false;
    far->offset = [] { return Vector3{0, 0, 0}; };
    // The lane is 10 long, so a start at 20 means its last point. From (0, 4) that is a little
    // under 11 units, about 2.8 s at speed 4: not done after 0.5 s, done after 3.5 s.
    far->SetPath(line, 20, [&] { farEnded = true; });
    driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(farEnded);
    driver.AdvanceSeconds(3);
    EXPECT_TRUE(farEnded) << "a start beyond the end: walks to the last point, then ends";
    EXPECT_NEAR(far->transform().position().x, 10, 1e-3f);

    PathMovement* empty = MakeMover(At(1, 1), 1);
    bool emptyEnded = false;
    // The callback runs inside SetPath, as no frame passes before the check.
    empty->SetPath({}, 0, [&] { emptyEnded = true; });
    EXPECT_TRUE(emptyEnded) << "an empty lane ends at once";
    EXPECT_TRUE(Logged("no points"));
}

// A walker remembers where on its lane it was; re-routed to another lane,
// walking back, or moved along its lane, it finds its place afresh.
TEST_F(PathMovementTest, AWalkerReroutedOrMovedBackFindsItsPlaceAfresh) {
    // Depth equals y, so a leg going up 3 is 3 * sqrt(2), about 4.24 long. Three seconds at 4
    // cover 12 units, inside the fourth leg, which runs from about 10.2 to 14.5.
    const std::vector<Vector3> zigzag = {At(0, 0), At(3, 0), At(3, 3), At(6, 3), At(6, 6), At(9, 6)};
    const std::vector<Vector3> other = {At(0, -2), At(2, -2), At(2, -5)};
    PathMovement* m = MakeMover(At(0, 0), 4);
    m->SetPath(zigzag, 0, {});
    driver.AdvanceSeconds(3); // well into its fourth segment
    // Reads m_speed when called, so for a mover walking back the lag is added instead of
    // subtracted.
    const auto onLane = [&](const std::vector<Vector3>& lane) {
        // The position lags one step behind currentDistance.
        Vector3 expected = Extensions::GetPositionAtDistance(lane, m->currentDistance - m_speed * driver.step());
        return (m->transform().position() - expected).Magnitude() < 1e-4f;
    };
    EXPECT_TRUE(onLane(zigzag));
    m_speed = -4;
    // Six units back from 12 leaves the mover on the second leg, two legs behind where it turned.
    driver.AdvanceSeconds(1.5);
    EXPECT_TRUE(onLane(zigzag)) << "walking back over the segments already passed";

    m->Stop();
    m_speed = 4;
    // Joins the lane 1 unit in, after a straight walk there from the old lane. The mover must not
    // reuse its remembered segment, as this lane has only two.
    m->SetPath(other, 1, {});
    driver.AdvanceSeconds(2.5);
    EXPECT_TRUE(onLane(other)) << "re-routed to a shorter lane";
    EXPECT_NEAR(m->transform().position().x, 2, 1e-4f);
    EXPECT_LT(m->transform().position().y, -2.5f);
}

TEST_F(PathMovementTest, OffsetIsAddedToEveryPoint) {
    // Starts at the lane's first point plus the offset, so there is no approach walk and the mover
    // sets off along the lane.
    PathMovement* m = MakeMover(At(0, 0.5f), 2);
    m->offset = [] { return Vector3{0, 0.5f, 0.5f}; };
    bool ended = false;
    m->SetPath({At(0, 0), At(4, 0)}, 0, [&] { ended = true; });
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(m->transform().position().y, 0.5f, 1e-5f);
    // 2.5 s in all, enough for 4 units at speed 2.
    driver.AdvanceSeconds(1.5);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace lw::test
