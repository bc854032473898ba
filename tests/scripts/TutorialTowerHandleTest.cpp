/*
 * Plays the guided tower steps as a player would, tapping where the hand points until the step
 * ends, then checks the towers, the gold and the locks. Build and Upgrade add the price of their
 * step themselves, so gold set to 0 beforehand is 0 again afterwards, while BuildImediate leaves
 * gold alone. Build opens the points at its end, but a finished Upgrade leaves the others locked
 * for its caller. Cases within a test share one scene, so a later case meets the towers an earlier
 * one left.
 */
#include "TutorialTestSupport.h"

#include "scripts/GamePlay_Tutorials_TowerHandle.h"
#include "shell/camera/Camera_Movement.h"
#include "towers/TowerBuilderItem.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerUpgraderItem.h"
#include "towers/TowerUpgraderTable.h"

#include <string>
#include <vector>

namespace lw::test {
namespace {

class TutorialTowerHandleTest : public TutorialBattleTest {
protected:
    TutorialTowerHandleTest() { towers = tutorial->GetComponent<GamePlay_Tutorials_TowerHandle>(); }

    // A stack of one tower of `kind` at `level` on the point, built by the player's way.
    Tower* Standing(const char* point, TowerID kind, TowerLevel level) {
        // Null when the point is unknown or the build is refused; callers assert on it. Tests that
        // check gold set or read it after this helper, so the cost of the setup does not enter.
        TowerPoint* p = Point(point);
        Tower* t = p ? p->Build(Db(kind)) : nullptr;
        driver.Step(3);
        // Sets the level directly, without going through the ring or paying for upgrades.
        if (t)
            t->gameObject()->GetComponent<Tower_Data>()->SetLevel(level);
        return t;
    }

    GamePlay_Tutorials_TowerHandle* towers = nullptr;
};

// The guided build, on an empty point and stacked on a tower through the
// add-tower button: the gold covers the price before the first hint, the
// other points stay locked during the step and everything opens after.
TEST_F(TutorialTowerHandleTest, GuidedBuildPaysAheadLocksTheOthersAndOpensAllAfter) {
    struct Case {
        const char* point;
        int towersBefore;
        // A point that already holds a tower opens the upgrade ring first, and its add button
        // leads on to the builder table.
        bool viaAddButton;
    };
    const Case cases[] = {{kPoint1, 0, false}, {kPoint2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        TowerPoint* p = Point(c.point);
        // The ASSERT also ends the loop: without it a refused build would repeat forever.
        while (p->countTowers() < c.towersBefore)
            ASSERT_NE(Standing(c.point, TowerID::archer, {1, 0, 0}), nullptr);
        GamePlay_Data::SetMoney(0);
        bool ended = false;
        Run(towers->Build(TowerID::archer, p), ended);
        ASSERT_TRUE(driver.RunUntil([&] { return hand->gameObject()->activeSelf(); }, 300));
        // From 0 to 70 before a single tap: the step has paid in the archer's price, and the build
        // spends it back to 0.
        EXPECT_EQ(GamePlay_Data::Money(), 70);
        EXPECT_TRUE(Point(kPoint3)->lockPoint);
        EXPECT_FALSE(p->lockPoint);

        const std::vector<std::string> pointed = FollowAll(ended);
        ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 600));
        // FollowAll records a path when it changes, so repeated taps on one button count once: the
        // point and the archer's item, with the add button between them in the second case.
        ASSERT_EQ(pointed.size(), c.viaAddButton ? 3u : 2u);
        EXPECT_EQ(pointed.front(), p->gameObject()->Path());
        if (c.viaAddButton) {
            EXPECT_EQ(pointed[1], TowerUpgraderTable::Instance()->ButtonAdd()->Path());
        }
        EXPECT_EQ(pointed.back(),
                  TowerBuilderTable::Instance()->GetTowerBuilderItem(TowerID::archer)->gameObject()->Path());

        EXPECT_EQ(p->countTowers(), c.towersBefore + 1);
        EXPECT_EQ(GamePlay_Data::Money(), 0);
        EXPECT_FALSE(hand->gameObject()->activeSelf());
        for (const char* name : {kPoint1, kPoint2, kPoint3})
            EXPECT_FALSE(Point(name)->lockPoint) << name;
        EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
        EXPECT_FALSE(TowerBuilderTable::Instance()->lockPoint);
        EXPECT_FALSE(TowerUpgraderTable::Instance()->lockPoint);
        EXPECT_FALSE(TowerUpgraderTable::Instance()->opening());
    }
}

TEST_F(TutorialTowerHandleTest, BuildImediateGivesAFreeTowerAtTheLevelAsked) {
    struct Case {
        const char* point;
        TowerID kind;
        int level;
        int towersBefore;
        int towersAfter;
    };
    // The order matters: the last row finds its one tower on the first point because the first row
    // built a turret there.
    const Case cases[] = {
        {kPoint1, TowerID::turret, 3, 0, 1},
        {kPoint2, TowerID::archer, 2, 1, 2},  // stacked on an archer
        {kPoint3, TowerID::archer, 1, 2, 2},  // a full point gets nothing
        {kPoint1, TowerID::trooper, 1, 1, 1}, // a kind this battle does not use
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.point) + " level " + std::to_string(c.level));
        TowerPoint* p = Point(c.point);
        ASSERT_NE(p, nullptr);
        while (p->countTowers() < c.towersBefore)
            ASSERT_NE(Standing(c.point, TowerID::archer, {1, 0, 0}), nullptr);
        ASSERT_EQ(p->countTowers(), c.towersBefore);
        const int gold = GamePlay_Data::Money();
        bool ended = false;
        Run(towers->BuildImediate(c.kind, p, c.level), ended);
        // Refused builds have to end the step too, or a script awaiting it would hang.
        ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 300));
        EXPECT_EQ(p->countTowers(), c.towersAfter);
        EXPECT_EQ(GamePlay_Data::Money(), gold);
        if (c.towersAfter > c.towersBefore) {
            // The new tower is the last in the stack: in the second row that is index 1, above the
            // archer at index 0.
            EXPECT_EQ(p->GetTower(c.towersAfter - 1)->Level(), (TowerLevel{c.level, 0, 0}));
        }
    }
}

TEST_F(TutorialTowerHandleTest, UpgradeAlongABranchPointsAtTheTowerThenTheBranch) {
    Tower* archer = Standing(kPoint1, TowerID::archer, {3, 0, 0});
    ASSERT_NE(archer, nullptr);
    GamePlay_Data::SetMoney(0); // the lesson pays for its step
    bool ended = false;
    // The 1 is the ring's number for the tower, which the point itself holds at index 0, and the 2
    // is the branch; a plain upgrade passes 0 there.
    Run(towers->Upgrade(1, 2, Point(kPoint1)), ended);
    ASSERT_TRUE(driver.RunUntil([&] { return hand->gameObject()->activeSelf(); }, 300));
    EXPECT_EQ(Pointed(), Point(kPoint1)->gameObject()->Path());
    EXPECT_TRUE(Point(kPoint2)->lockPoint);
    EXPECT_FALSE(Point(kPoint1)->lockPoint);
    Follow(1);

    TowerUpgraderTable* ring = TowerUpgraderTable::Instance();
    ASSERT_TRUE(ring->opening());
    EXPECT_EQ(GamePlay_Data::Money(), 300) << "the branch step's price, before any hint";
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    // The hint on a ring button comes after a delay in game time, and 1.1 s is enough to cover it.
    driver.AdvanceSeconds(1.1);
    const std::string towerButton = ring->GetTowerUpgraderItem(1)->gameObject()->Path();
    EXPECT_EQ(Pointed(), towerButton);
    Follow(1); // from level 3 a tap on the tower's button shows its branches
    ASSERT_TRUE(ring->GetTowerUpgraderItem(1)->branchActivate());
    driver.AdvanceSeconds(1.1);
    EXPECT_EQ(Pointed(), ring->GetTowerUpgraderItem(1)->GetItemBranchUpgrader(2)->Path());
    // Follow reads the path once, so both taps land on the branch button, and together they
    // complete the upgrade.
    Follow(2);
    ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 300));

    EXPECT_EQ(archer->Level().level, 4);
    EXPECT_EQ(archer->Level().branch, 2);
    EXPECT_EQ(GamePlay_Data::Money(), 0);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(ring->opening());
    EXPECT_FALSE(ring->lockPoint);
    EXPECT_FALSE(ring->lockItem);
    EXPECT_TRUE(Point(kPoint2)->lockPoint) << "the calling script opens the others";
}

// A second tap on the tower's button hides the branches again: the hand goes
// back to the tower's button instead of pointing at a hidden branch button
// (which, locked to it, the ring would never show again).
TEST_F(TutorialTowerHandleTest, UpgradeAlongABranchGoesBackToTheTowerButtonWhenTheBranchesClose) {
    Tower* archer = Standing(kPoint1, TowerID::archer, {3, 0, 0});
    ASSERT_NE(archer, nullptr);
    bool ended = false;
    Run(towers->Upgrade(1, 2, Point(kPoint1)), ended);
    ASSERT_TRUE(driver.RunUntil([&] { return hand->gameObject()->activeSelf(); }, 300));
    Follow(1);
    driver.AdvanceSeconds(1.1);
    TowerUpgraderTable* ring = TowerUpgraderTable::Instance();
    const std::string towerButton = ring->GetTowerUpgraderItem(1)->gameObject()->Path();
    const std::string branchButton = ring->GetTowerUpgraderItem(1)->GetItemBranchUpgrader(2)->Path();
    ASSERT_EQ(Pointed(), towerButton);
    // The second tap goes to the tower's button as well, even if the hand has moved on by then,
    // because Follow keeps the path it read first.
    Follow(2); // shown, then hidden again
    ASSERT_FALSE(ring->GetTowerUpgraderItem(1)->branchActivate());
    driver.AdvanceSeconds(1.1);
    EXPECT_EQ(Pointed(), towerButton);

    Follow(1);
    // Waits for the exact path, since the hand may be hidden or still on the tower's button for
    // some frames after the tap.
    ASSERT_TRUE(driver.RunUntil([&] { return hand->gameObject()->activeSelf() && Pointed() == branchButton; }, 300));
    Follow(2);
    ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 300));
    EXPECT_EQ(archer->Level().level, 4);
    EXPECT_EQ(archer->Level().branch, 2);
    // Going back and forth between the two buttons must not leave the ring locked to either of
    // them.
    EXPECT_FALSE(ring->lockItem);
}

TEST_F(TutorialTowerHandleTest, PlainUpgradeEndsAtTheNextLevel) {
    Tower* archer = Standing(kPoint1, TowerID::archer, {1, 0, 0});
    ASSERT_NE(archer, nullptr);
    GamePlay_Data::SetMoney(0);
    bool ended = false;
    Run(towers->Upgrade(1, 0, Point(kPoint1)), ended);
    ASSERT_TRUE(driver.RunUntil([&] { return hand->gameObject()->activeSelf(); }, 300));
    Follow(1);
    // The price of going from level 1 to 2, paid in by the time the ring is open; the two taps
    // below spend it.
    EXPECT_EQ(GamePlay_Data::Money(), 105);
    driver.AdvanceSeconds(1.1);
    // Below level 3 the tower's button upgrades directly, so both taps stay on it and no branch
    // appears.
    Follow(2);
    ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 300));
    EXPECT_EQ(archer->Level(), (TowerLevel{2, 0, 0}));
    EXPECT_EQ(GamePlay_Data::Money(), 0);
}

TEST_F(TutorialTowerHandleTest, UpgradeOnAnEmptyPointLeavesNothingLocked) {
    bool ended = false;
    // With no tower to upgrade the step has to end by itself, without a tap. The calling script
    // gets no finished upgrade to follow up, so here the other points must be open as well, and
    // the camera free to scroll.
    Run(towers->Upgrade(1, 2, Point(kPoint2)), ended);
    ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 300));
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    for (const char* name : {kPoint1, kPoint2, kPoint3}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Point(name)->lockPoint);
    }
    EXPECT_TRUE(Camera_Movement::Instance()->canScrollMap());
    errors.clear();
}

} // namespace
} // namespace lw::test
