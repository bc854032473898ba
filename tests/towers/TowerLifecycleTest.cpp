/*
 * Follows towers through the ends and turns of their life on a point: return from the pool, long
 * fighting, an upgrade that removes its own tower, and the marks of a finished branch. The tests
 * build through the point, raise levels on the tower's data or through the ring, and then look at
 * the scene objects, the gold and the events. One tower class is defined here to leave its point
 * in the middle of its own level-up. The ring and the point are shared by these steps, so their
 * state after a tower has gone is checked as well.
 */
#include "TowerTestSupport.h"

#include "platform/render/SpriteRenderer.h"
#include "support/AllocationCounter.h"
#include "towers/TowerPointRangeScaler.h"
#include "towers/TowerUpgraderItem.h"
#include "towers/TowerUpgraderTable.h"

namespace lw::test {

namespace {

// A kind whose level-up replaces the tower, as a kind may on a branch:
// the tower leaves its point after rising.
class TestLeavingTower final : public Tower {
public:
    // The base class goes first, and a refusal leaves the tower where it is. After a success the
    // point is emptied and the ring loses its point while the caller is still inside the upgrade.
    // True is returned all the same, because the level was bought.
    bool LevelUp() override {
        if (!Tower::LevelUp())
            return false;
        if (TowerPoint* p = towerPoint()) {
            p->Clear();
            TowerUpgraderTable::SetTowerPoint(nullptr);
        }
        return true;
    }
    static void Reflect(Fields<TestLeavingTower>& f) { ReflectBase(f); }
};

} // namespace

TEST_F(TowerBattleTest, ASoldTowerComesBackFromThePoolAsANewLevelOneTower) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* first = p->Build(Db(TowerID::archer));
    // The tower goes to the end of a branch before it is cleared, so a level, price or model left
    // over from its first life would show in the checks below.
    ASSERT_TRUE(first->tower_Data.Get()->SetLevel({4, 1, 2}));
    p->Clear();
    // A frame passes between the clearing and the second build, which must then get the same
    // object back.
    driver.Step();
    Tower* again = p->Build(Db(TowerID::archer));
    ASSERT_EQ(again, first) << "the pool hands the same object back";
    EXPECT_EQ(again->Level(), (TowerLevel{1, 0, 0}));
    EXPECT_EQ(again->cost(), 70);
    EXPECT_FALSE(again->constructionObj.Get()->activeSelf());
    Vector3 at = p->transform().position();
    Target({at.x + 1, at.y});
    driver.AdvanceSeconds(0.3);
    EXPECT_GE(ElementOf(again)->attacks, 1);
    // The model is checked along with the level: the look of level 1 is on and the branch's is off
    // again.
    EXPECT_TRUE(driver.Find("GamePlay/Towers/TowerPoints/TowerPoint (1)/Towers/TowerArcher/Model/L1")->activeSelf());
    EXPECT_FALSE(driver.Find("GamePlay/Towers/TowerPoints/TowerPoint (1)/Towers/TowerArcher/Model/B1")->activeSelf());
}

TEST_F(TowerBattleTest, FightingTowersAllocateNothingOnceWarm) {
    Install();
    StartBattle();
    // Two archers on two points, with a target beside each point, keep four towers busy, so the
    // count covers stacks and not just a lone tower.
    for (const char* name : {kPoint1, kPoint2}) {
        TowerPoint* p = Point(name);
        ASSERT_NE(p->Build(Db(TowerID::archer)), nullptr);
        ASSERT_NE(p->Build(Db(TowerID::archer)), nullptr);
        p->HellFire(60);
        Vector3 at = p->transform().position();
        Target({at.x + 1, at.y});
    }
    // The first seconds may allocate, as pools and lists grow to the size they need. Only what
    // comes after is counted.
    driver.AdvanceSeconds(3);
    int before = ElementOf(Point(kPoint1)->GetTower(0))->attacks;
    // The counted span holds the 120 frames and nothing else: the lookups and expectations before
    // and after it may allocate themselves.
    AllocationCounter::Begin();
    driver.Step(120);
    long allocations = AllocationCounter::End();
    // Without this, a count of 0 would also pass if the towers had stopped firing.
    EXPECT_GT(ElementOf(Point(kPoint1)->GetTower(0))->attacks, before);
    EXPECT_EQ(allocations, 0);
}

TEST_F(TowerBattleTest, AnUpgradeThatTakesTheTowerOffItsPointIsPaidWithoutTouchingIt) {
    // AddComponent is used on the class further down, so it is registered before the battle
    // starts.
    ComponentRegistry::Register<TestLeavingTower>("TestLeavingTower");
    Install();
    StartBattle(1000);
    TowerPoint* p = Point(kPoint1);
    Tower* t = p->Build(Db(TowerID::archer));
    ASSERT_NE(t, nullptr);
    // The point's tower, swapped for one whose level-up leaves.
    p->Clear();
    GameObject* holder = p->parentOfTowers();
    GameObject* leaving = CreateObject("Leaving", holder);
    auto* data = leaving->AddComponent<Tower_Data>();
    // The data is given its kind before the tower component is added and placed, so the price and
    // level can be read from the start.
    data->database = &Db(TowerID::archer);
    auto* tower = leaving->AddComponent<TestLeavingTower>();
    leaving->AddComponent<ObjectInit>();
    // Puts a ready-made tower on the point, where Build would have made one from the kind.
    p->BuildTower(tower, 0);
    ASSERT_TRUE(p->Holds(tower));
    ASSERT_EQ(tower->Level(), (TowerLevel{1, 0, 0}));

    TowerUpgraderTable::SetTowerPoint(p);
    TowerUpgraderItem* item = TowerUpgraderTable::Instance()->GetTowerUpgraderItem(1);
    ASSERT_NE(item, nullptr);
    // Selecting twice makes one purchase. The tower leaves during the second call, so whatever the
    // item still does afterwards has to manage without it.
    item->Select();
    item->Select();
    EXPECT_EQ(p->countTowers(), 0);
    // 105 is the price of the archer's second level, so 895 is left: the price must still be known
    // once the tower has gone.
    EXPECT_EQ(GamePlay_Data::Money(), 1000 - 105) << "the level bought is paid once";
    EXPECT_EQ(services.Count("upgrade_tower_complete"), 1);
    EXPECT_EQ(Events("tower_upgraded").size(), 1u);
    EXPECT_FALSE(TowerUpgraderTable::Instance()->opening());
}

TEST_F(TowerBattleTest, TheGrowingRingRestartsAtFullOpacity) {
    Install(GameMode::normal, 2);
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    TowerPointRangeScaler* scaler = p->rangeScaler.Get();
    ASSERT_NE(scaler, nullptr);
    scaler->SetRange(0, 1);
    SpriteRenderer* sprite = scaler->spriteRenderer.Get();
    ASSERT_NE(sprite, nullptr);
    driver.AdvanceSeconds(0.5); // grown in 0.05 s, then half faded
    EXPECT_LT(sprite->color.a, 0.8f);
    // Restarted in the middle of the fade, so the opacity must jump back at once, before another
    // frame runs.
    scaler->SetRange(1, 3);
    EXPECT_EQ(sprite->color.a, 1);
    driver.Step();
    EXPECT_EQ(sprite->color.a, 1) << "no fade before the ring has grown";
    driver.AdvanceSeconds(1.5);
    // When the ring is done it hides itself with its opacity restored, and so leaves no trace of
    // the fade for its next start.
    EXPECT_FALSE(scaler->gameObject()->activeSelf());
    EXPECT_EQ(sprite->color.a, 1);
}

} // namespace lw::test

namespace lw::test {

TEST_F(TowerBattleTest, LastLevelMarkersCountTheTowersAtTheEndOfABranch) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    GameObject* max1 = driver.Find("GamePlay/Towers/TowerPoints/TowerPoint (1)/MaxLevel/Max1");
    GameObject* max2 = driver.Find("GamePlay/Towers/TowerPoints/TowerPoint (1)/MaxLevel/Max2");
    ASSERT_TRUE(max1 && max2);
    Tower* bottom = p->Build(Db(TowerID::archer));
    Tower* upper = p->Build(Db(TowerID::archer));
    // The bottom tower is put one step before the end of branch 1 and the upper one at the last
    // normal level, so neither counts yet.
    ASSERT_TRUE(bottom->tower_Data.Get()->SetLevel({4, 1, 1}));
    ASSERT_TRUE(upper->tower_Data.Get()->SetLevel({3, 0, 0}));
    EXPECT_FALSE(max1->activeSelf());
    // This step reaches the end of branch 1 and lights the first marker alone.
    ASSERT_TRUE(bottom->LevelUp());
    EXPECT_TRUE(max1->activeSelf());
    EXPECT_FALSE(max2->activeSelf());
    // For the upper tower a single purchase is enough, since it enters branch 2 at its last level
    // here. With two finished towers the second marker lights.
    ASSERT_TRUE(upper->UpgradeBranch(2));
    EXPECT_TRUE(max2->activeSelf());
    p->Clear();
    EXPECT_FALSE(max1->activeSelf());
    EXPECT_FALSE(max2->activeSelf());
}

} // namespace lw::test
