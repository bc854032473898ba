#include "HeroTestSupport.h"

#include "platform/Collider2D.h"
#include "platform/nav/NavMesh.h"

namespace lw::test {
namespace {

class HeroNavigationTest : public HeroTest {
protected:
    struct Walk {
        bool crossed = false; // ever stood off the walkable area
        float lowest = 0;     // the lowest y reached
    };
    // Follows the hero's walk from the hero start until its move ends.
    Walk WatchWalkIn() {
        Walk w;
        EXPECT_TRUE(driver.RunUntil([&] {
            Vector3 p = HeroPos();
            w.crossed = w.crossed || !NavMesh::IsWalkable(p.XY());
            w.lowest = std::min(w.lowest, p.y);
            return !HeroPart<Ally_Motor>()->forceMoving;
        }));
        return w;
    }
};

// A wall across the way from the hero start (-6, 0) to the hero point (2, 0).
const std::vector<std::vector<Vector2>> kWall = {{{-1, -2}, {1, -2}, {1, 3}, {-1, 3}}};

TEST_F(HeroNavigationTest, WalksAroundAHoleOfTheWalkableArea) {
    Install({}, {{2, 0}});
    StartScene(kWall);
    const Walk walk = WatchWalkIn();
    EXPECT_FALSE(walk.crossed);
    // Around the wall's lower end, the shorter way.
    EXPECT_LT(walk.lowest, -1.99f);
    EXPECT_NEAR(HeroPos().x, 2, 1e-3);
    EXPECT_NEAR(HeroPos().y, 0, 1e-3);
}

TEST_F(HeroNavigationTest, WalksAroundTheObstacleOfTheStagesOwnWalkableAreaAndStaysInsideItsOutline) {
    WalkableArea walkable;
    walkable.outline = {{-8, -3}, {8, -3}, {8, 4}, {-8, 4}};
    walkable.obstacles = kWall;
    Install({}, {{2, 0}}, {-6, 0}, walkable);
    StartScene();
    GameObject* obstacle = driver.engine().FindByPath("Map/Walkable/Obstacle0");
    ASSERT_NE(obstacle, nullptr) << "the stage's obstacle stands on the map";
    ASSERT_NE(obstacle->GetComponent<Collider2D>(), nullptr);
    EXPECT_TRUE(obstacle->GetComponent<Collider2D>()->isTrigger);
    EXPECT_FALSE(NavMesh::IsWalkable({0, 0}));
    EXPECT_FALSE(NavMesh::IsWalkable({0, -3.5f})) << "below the outline";
    const Walk walk = WatchWalkIn();
    EXPECT_FALSE(walk.crossed);
    EXPECT_LT(walk.lowest, -1.99f) << "round the obstacle's lower end, inside the outline";
    EXPECT_NEAR(HeroPos().x, 2, 1e-3);
}

TEST_F(HeroNavigationTest, AStageWithoutAWalkableAreaKeepsTheOpenPlane) {
    Install();
    StartScene();
    EXPECT_EQ(driver.engine().FindByPath("Map/Walkable"), nullptr);
    for (Vector2 p : {Vector2{0, 0}, Vector2{-11.9f, 8.9f}, Vector2{30, -30}}) {
        SCOPED_TRACE(p.x);
        EXPECT_TRUE(NavMesh::IsWalkable(p));
    }
}

TEST_F(HeroNavigationTest, AnOrderIntoAHoleReportsFailureAndStandsWhereItStopped) {
    Install({}, {{-4, 0}});
    StartScene(kWall);
    ASSERT_TRUE(WalkIn());
    int arrived = -1;
    Hero()->GetComponent<IMovement>()->SetDestination(
        {0, 0, 0}, [&](bool ok) { arrived = ok; }, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return arrived != -1; }, 10));
    EXPECT_EQ(arrived, 0);
    EXPECT_NEAR(HeroPos().x, -4, 1e-3);
    EXPECT_NEAR(HeroPart<Ally_Attack>()->posStand.x, -4, 1e-3);
    EXPECT_FALSE(HeroPart<Ally_Motor>()->forceMoving);
}

TEST_F(HeroNavigationTest, MeasuresPathsAndPointsOffTheAreaAtItsEdge) {
    Install({}, {{-4, 0}});
    StartScene(kWall);
    ASSERT_TRUE(WalkIn());
    Ally_Motor* motor = HeroPart<Ally_Motor>();
    auto [straight, end] = motor->GetDistance({-4, 2, 0});
    EXPECT_NEAR(straight, 2, 1e-3);
    EXPECT_NEAR(end.y, 2, 1e-3);
    // Past the wall: around its lower end, longer than the straight line.
    auto [around, end2] = motor->GetDistance({3, 0, 0});
    EXPECT_GT(around, 7.5f);
    EXPECT_NEAR(end2.x, 3, 1e-3);
    // A point inside the wall is measured at the nearest point of its edge.
    auto [toEdge, edge] = motor->GetDistance({-0.8f, 0, 0});
    EXPECT_NEAR(edge.x, -1, 1e-2);
    EXPECT_NEAR(toEdge, 3, 1e-2);
    EXPECT_TRUE(motor->CanMoveTo({3, 0, 0}));
}

TEST_F(HeroNavigationTest, AnEnemyNoPathReachesIsFoughtWithoutBeingHeld) {
    // The hero's ground ends at x = 0.5; the enemy stands on an island of its own.
    std::vector<std::vector<Vector2>> ground = {{{-10, -8}, {0.5f, -8}, {0.5f, 8}, {-10, 8}},
                                                {{0.9f, -1}, {2, -1}, {2, 1}, {0.9f, 1}}};
    Install({}, {{0, 0}}, {-2, 0});
    StartScene({}, ground);
    ASSERT_TRUE(WalkIn());
    GameObject* foe = Foe({1.0f, 0, 0});
    driver.AdvanceSeconds(2.5);
    EXPECT_EQ(HeroPart<Ally_Attack>()->target(), foe);
    EXPECT_FALSE(Held(foe));
    EXPECT_LT(Hp(foe), 1000);
}

} // namespace
} // namespace lw::test
