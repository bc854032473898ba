// The rally flag every tower point carries: where the map puts it (its own
// soldierFlag, else the nearest ground road), how the map file states it,
// and the points of a battle starting with their squads' rally point there.

#include "TowerTestSupport.h"

#include "data/ContentReader.h"
#include "data/MapGeometry.h"
#include "towers/TowerPoint_SoldierManager.h"

namespace lw::test {
namespace {

RoadDefinition Road(MovementType type, std::vector<Vector2> points) {
    RoadDefinition road;
    road.name = "Road";
    road.type = type;
    road.points = std::move(points);
    return road;
}

TEST(SoldierFlagPlacementTest, TheMapsFlagElseTheNearestGroundRoad) {
    MapGeometry g;
    g.roads.push_back(Road(MovementType::air, {{-10, 1}, {0, 1}, {10, 1}}));
    g.roads.push_back(Road(MovementType::road, {{-10, -6}, {0, -6}, {0, 6}}));
    struct Case {
        const char* name;
        TowerPointDefinition point;
        Vector2 flag;
    };
    // Worked distances for two cases: B at (-6, -3) is 3 from the lower segment and 6 from the
    // upright one, so its flag drops to (-6, -6). C at (2, 3) is 2 from the upright segment at (0,
    // 3) but over 9 from the lower one. D lies past the road's first point, so its projection is
    // held at (-10, -6). E is half a unit from the air road and still lands 6.5 units below, on
    // the ground.
    const Case cases[] = {
        {"its own flag wins", {"A", {-4, 0}, {-3, -1}}, {-3, -1}},
        {"onto a segment's inside", {"B", {-6, -3}}, {-6, -6}},
        {"the nearer of two segments", {"C", {2, 3}}, {0, 3}},
        {"clamped to the road's end", {"D", {-11, -8}}, {-10, -6}},
        {"an air road is not ground", {"E", {-8, 0.5f}}, {-8, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 flag = g.SoldierFlagOf(c.point);
        EXPECT_FLOAT_EQ(flag.x, c.flag.x);
        EXPECT_FLOAT_EQ(flag.y, c.flag.y);
    }

    MapGeometry airOnly;
    airOnly.roads.push_back(Road(MovementType::air, {{-10, 1}, {0, 1}, {10, 1}}));
    // The fallback is one unit straight down: (2, 3) gives (2, 2), although the air road passes at
    // y = 1.
    Vector2 below = airOnly.SoldierFlagOf({"F", {2, 3}});
    EXPECT_EQ(below, (Vector2{2, 2})) << "without a ground road the squad stands below the point";
}

TEST(SoldierFlagPlacementTest, AMapFileStatesFlagsWithinTheField) {
    // The bounds reach 12 to each side of x = 0, so C's flag at x = 20 is the one that falls
    // outside. B states none, which is allowed and leaves hasSoldierFlag false.
    Json json = Json::parse(R"({
        "roads": [{"name": "Road0", "points": [[-10, -6], [0, -6], [10, -6]]}],
        "towerPoints": [{"name": "A", "position": [0, 0], "soldierFlag": [1, -2]},
                        {"name": "B", "position": [2, 0]},
                        {"name": "C", "position": [4, 0], "soldierFlag": [20, 0]}],
        "heroPoints": [[0, -5]], "heroStartPoint": [-10, -6],
        "cameraBounds": {"center": [0, 0], "extents": [12, 9]}})");
    std::vector<ContentFault> faults;
    ContentReader r(json, "map.json", faults);
    MapGeometry g = MapGeometry::Read(r);
    ASSERT_EQ(g.towerPoints.size(), 3u);
    EXPECT_TRUE(g.towerPoints[0].hasSoldierFlag);
    EXPECT_EQ(g.towerPoints[0].soldierFlag, (Vector2{1, -2}));
    EXPECT_FALSE(g.towerPoints[1].hasSoldierFlag);
    ASSERT_EQ(faults.size(), 1u) << "soldierFlag is a known member; only C's flag is faulty: " << faults.back().Text();
    // The fault has to name both the member and the reason, so that whoever edits a map can find
    // the entry.
    EXPECT_NE(faults[0].field.find("soldierFlag"), std::string::npos) << faults[0].Text();
    EXPECT_NE(faults[0].message.find("outside the battle field"), std::string::npos) << faults[0].Text();
}

class TowerPointSoldierFlagTest : public TowerBattleTest {};

TEST_F(TowerPointSoldierFlagTest, EveryPointStartsWithItsSquadsRallyPointOnTheFlag) {
    Install();
    // The fixture's road runs along y = -6; TowerPoint (1) gets a flag of its own.
    TowerPointDefinition& first = ResourcesData::Instance()->mapDatabases[0].geometry.towerPoints[0];
    first.hasSoldierFlag = true;
    first.soldierFlag = {-5, -4};
    // The flag is written after Install has provided the map data and before the battle sets up
    // its points from them; a later change would come after the rally points had been placed.
    StartBattle();

    struct Case {
        const char* point;
        Vector3 flag;
    };
    // The expected z repeats y: the flag (-5, -4) becomes (-5, -4, -4). The other two points have
    // no flag of their own and drop straight down to the road at y = -6.
    for (Case c : {Case{kPoint1, {-5, -4, -4}}, Case{kPoint2, {0, -6, -6}}, Case{kPoint3, {6, -6, -6}}}) {
        SCOPED_TRACE(c.point);
        TowerPoint* p = Point(c.point);
        ASSERT_NE(p, nullptr);
        TowerPoint_SoldierManager* squad = p->gameObject()->GetComponent<TowerPoint_SoldierManager>();
        ASSERT_NE(squad, nullptr) << "the point template carries the squad keeper";
        EXPECT_EQ(squad->pointSoldierFlag, c.flag);
        EXPECT_EQ(squad->GetRootPointFlag(), c.flag);
        ASSERT_NE(squad->soldierFlag.Get(), nullptr);
        EXPECT_EQ(squad->soldierFlag.Get()->parent(), p->gameObject()) << "the flag rides on its point";
        EXPECT_FALSE(squad->hasSoldier());
    }

    // A move of the rally point keeps the flag object where the map put it.
    TowerPoint_SoldierManager* squad = Point(kPoint2)->gameObject()->GetComponent<TowerPoint_SoldierManager>();
    squad->SetPointFlag({1, -5, 0});
    driver.Step();
    // SetPointFlag puts y into z whatever z it was handed: (1, -5, 0) is kept as (1, -5, -5).
    EXPECT_EQ(squad->pointSoldierFlag, (Vector3{1, -5, -5}));
    EXPECT_EQ(squad->GetRootPointFlag(), (Vector3{0, -6, -6}));
}

} // namespace
} // namespace lw::test
