// The upgrade ring's control-soldier button on the real battle scene: shown
// on a point whose soldier manager has soldiers (a barracks), hidden on any
// other, following the point the ring opens on; its press closes the ring,
// shows the range and marks the squad, and the next touch drags the rally
// flag.

#include "TowerTestSupport.h"
#include "TrooperTestSupport.h"

#include "battle/HeroHudComponents.h"
#include "battle/camera/CameraManager.h"
#include "battle/controls/GetObject.h"
#include "battle/controls/SoldierGetMovement.h"
#include "battle/core/IMovement.h"
#include "battle/core/ObjectsManager.h"
#include "platform/Camera.h"
#include "towers/MoveSoldierUpgraderItem.h"
#include "towers/TowerPointRange.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerUpgraderTable.h"

namespace lw::test {
namespace {

constexpr const char* kButton = "GamePlay/Towers/Rings/UpgradeRing/Ring/ControlSoldier";
constexpr const char* kUpgrade = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1";

// A soldier that stands still; a fallen one (canMove false) can no longer move.
class StandingSoldier final : public Component, public IMovement {
public:
    bool canMove = true;
    void SetDestination(Vector3, MoveCallback cb, float) override {
        if (cb)
            cb(false);
    }
    bool CanMove() override { return canMove; }
};

class ControlSoldierButtonTest : public TowerBattleTest {
protected:
    ControlSoldierButtonTest() {
        RegisterHeroHudComponents();
        ComponentRegistry::Register<StandingSoldier>("StandingSoldier");
        Install();
        InstallTestTrooper(2, R"({"type": "StandingSoldier"})");
    }

    bool ButtonShown() {
        GameObject* b = driver.Find(kButton);
        EXPECT_NE(b, nullptr) << kButton;
        return b && b->activeSelf();
    }

    // A barracks on point 2 with its squad out, and the upgrade ring open on it.
    TowerPoint* OpenOnBarracks() {
        TowerPoint* barracks = Point(kPoint2);
        Tower* tower = barracks->Build(Db(TowerID::trooper));
        EXPECT_NE(tower, nullptr);
        driver.AdvanceSeconds(2);
        squad = barracks->gameObject()->GetComponent<TowerPoint_SoldierManager>();
        EXPECT_NE(squad, nullptr);
        EXPECT_EQ(squad ? squad->soldiers.size() : 0u, 2u) << "the squad walked out";
        TowerUpgraderTable::SetTowerPoint(barracks);
        driver.Step();
        EXPECT_TRUE(ButtonShown());
        EXPECT_TRUE(RangeShown(barracks)) << "the open ring shows the range, the button's first start notwithstanding";
        return barracks;
    }

    static bool RangeShown(TowerPoint* point) {
        TowerPointRange* r = point->towerPointRange.Get();
        return r && r->gameObject()->activeSelf();
    }
    static bool RingOpen() {
        TowerUpgraderTable* ring = TowerUpgraderTable::Instance();
        return ring && ring->opening() && ring->ringObj.Get()->activeSelf();
    }
    // The selection mark of each soldier of the squad, in squad order.
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (const ObjectHandle& h : squad->soldiers)
            if (GameObject* s = h.Get())
                if (SoldierGetMovement* source = s->GetComponent<SoldierGetMovement>())
                    out.push_back(source->selectObj.Get() && source->selectObj.Get()->activeSelf());
        return out;
    }
    Vector2 Screen(Vector3 world) { return CameraManager::GetCamera("main")->WorldToScreenPoint(world); }

    TowerPoint_SoldierManager* squad = nullptr;
};

TEST_F(ControlSoldierButtonTest, ShowsOnlyOnAPointWithABarracks) {
    StartBattle();
    TowerPoint* archers = Point(kPoint1);
    TowerPoint* barracks = Point(kPoint2);
    ASSERT_NE(archers->Build(Db(TowerID::archer)), nullptr);
    ASSERT_NE(barracks->Build(Db(TowerID::trooper)), nullptr);
    driver.Step();
    ASSERT_NE(barracks->gameObject()->GetComponent<TowerPoint_SoldierManager>(), nullptr);

    TowerUpgraderTable::SetTowerPoint(archers);
    driver.Step();
    EXPECT_FALSE(ButtonShown()) << "archers have no soldiers to control";

    TowerUpgraderTable::SetTowerPoint(barracks);
    driver.Step();
    EXPECT_TRUE(ButtonShown());

    TowerUpgraderTable::SetTowerPoint(archers);
    driver.Step();
    EXPECT_FALSE(ButtonShown()) << "reopening on another point hides it again";
}

// Pressed, the button closes the ring (taking itself with it), shows the
// barracks' range and marks the squad; the next touch drags the rally flag,
// whose drop moves the squad's rally point, no farther than the point's
// range, and ends the selection.
TEST_F(ControlSoldierButtonTest, PressingTheButtonThenDraggingMovesTheSquadsFlagWithinRange) {
    struct Case {
        const char* name;
        Vector2 offset;
        Vector2 expected;
    };
    const Case cases[] = {
        {"within range", {1, -1}, {1, -1}},
        {"beyond range: the flag stops on the range's edge", {10, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle();
        TowerPoint* barracks = OpenOnBarracks();
        ASSERT_NE(squad, nullptr);
        ASSERT_FLOAT_EQ(squad->rallyRange(), 3);
        GameObject* flag = ObjectsManager::GetObject("ControlFlagSoldier");
        ASSERT_NE(flag, nullptr);

        DriveResult press = driver.Tap(kButton);
        ASSERT_TRUE(press.ok) << press.message;
        EXPECT_FALSE(RingOpen()) << "the press closes the upgrade ring";
        EXPECT_FALSE(driver.Find(kButton)->activeInHierarchy()) << "the button went with the ring";
        EXPECT_TRUE(RangeShown(barracks)) << "the press shows the barracks' range";
        EXPECT_FALSE(flag->activeSelf()) << "no flag before the next touch";
        ObjectItem* button = driver.FindComponent<MoveSoldierUpgraderItem>(kButton);
        EXPECT_EQ(GetObject::Instance()->objectItem(), button) << "the selection outlives the ring";

        const Vector3 center = squad->rallyCenter();
        const Vector3 goal{center.x + c.offset.x, center.y + c.offset.y, center.y + c.offset.y};
        // From open ground: the squad stands at the barracks' door.
        driver.DragScreen(Screen(center + Vector3{2, 2, 2}), Screen(goal), 12);
        driver.Step(2);
        const Vector3 rally = squad->pointSoldierFlag;
        EXPECT_NEAR(rally.x, center.x + c.expected.x, 0.1f);
        EXPECT_NEAR(rally.y, center.y + c.expected.y, 0.1f);
        EXPECT_LE((rally.XY() - center.XY()).Magnitude(), squad->rallyRange() + 0.01f);
        EXPECT_FALSE(flag->activeSelf()) << "the dropped flag hides";
        EXPECT_FALSE(RangeShown(barracks)) << "the drop hides the range";
        EXPECT_EQ(Marks(), std::vector<bool>({false, false})) << "the drop ends the selection";
        EXPECT_EQ(GetObject::Instance()->objectItem(), nullptr);
    }
}

// The squad's marks follow the button's selection, on living soldiers only;
// a selection that ends without a flag drag (another control taken) takes
// the range it showed with it.
TEST_F(ControlSoldierButtonTest, SelectingMarksTheLivingSoldiersAndDeselectingHidesThem) {
    StartBattle();
    TowerPoint* barracks = OpenOnBarracks();
    ASSERT_NE(squad, nullptr);
    ASSERT_EQ(Marks(), std::vector<bool>({false, false}));
    auto* button = driver.FindComponent<MoveSoldierUpgraderItem>(kButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->towerPoint(), barracks) << "the ring gave the button its point";
    EXPECT_EQ(button->soldierManager(), squad);
    squad->soldiers[1].Get()->GetComponent<StandingSoldier>()->canMove = false;

    ASSERT_TRUE(driver.Tap(kButton).ok);
    EXPECT_EQ(GetObject::Instance()->objectItem(), button) << "the selection outlives the ring";
    EXPECT_EQ(Marks(), std::vector<bool>({true, false})) << "a fallen soldier shows no mark";
    EXPECT_TRUE(RangeShown(barracks));

    GetObject::Instance()->SelectItem(nullptr);
    driver.Step();
    EXPECT_EQ(Marks(), std::vector<bool>({false, false}));
    EXPECT_FALSE(RangeShown(barracks));
}

// A tutorial's locked ring stays open on the press, with the button: a
// second press deselects it without hiding the ring's own range, and the
// flag can be dragged straight off the button.
TEST_F(ControlSoldierButtonTest, ALockedRingKeepsItsRangeAndTheButtonsDrag) {
    StartBattle();
    TowerPoint* barracks = OpenOnBarracks();
    ASSERT_NE(squad, nullptr);
    TowerUpgraderTable::Instance()->lockPoint = true;

    ASSERT_TRUE(driver.Tap(kButton).ok);
    EXPECT_TRUE(RingOpen());
    EXPECT_EQ(Marks(), std::vector<bool>({true, true}));
    ASSERT_TRUE(driver.Tap(kButton).ok);
    EXPECT_EQ(GetObject::Instance()->objectItem(), nullptr) << "the second press deselects";
    EXPECT_EQ(Marks(), std::vector<bool>({false, false}));
    EXPECT_TRUE(RangeShown(barracks)) << "the open ring's range stays";

    const Vector3 center = squad->rallyCenter();
    const Vector3 goal{center.x + 1, center.y - 1, center.y - 1};
    DriveResult drag = driver.Drag(kButton, Screen(goal), 12);
    ASSERT_TRUE(drag.ok) << drag.message;
    driver.Step(2);
    EXPECT_NEAR(squad->pointSoldierFlag.x, goal.x, 0.1f);
    EXPECT_NEAR(squad->pointSoldierFlag.y, goal.y, 0.1f);
}

// On a barracks both buttons take their own taps: the upgrade button is not
// hidden under the flag button, so the second tap upgrades and takes the
// price once, and the flag button, on the reopened ring, selects the squad.
TEST_F(ControlSoldierButtonTest, TheUpgradeAndFlagButtonsOfABarracksEachTakeTheirTap) {
    StartBattle();
    TowerPoint* barracks = OpenOnBarracks();
    ASSERT_NE(squad, nullptr);
    Tower* tower = barracks->GetTower(0);
    ASSERT_NE(tower, nullptr);
    const int gold = GamePlay_Data::Money();

    for (int tap = 1; tap <= 2; ++tap) {
        DriveResult r = driver.Tap(kUpgrade);
        ASSERT_TRUE(r.ok) << "tap " << tap << ": " << r.message;
        driver.Step();
    }
    EXPECT_EQ(tower->Level(), (TowerLevel{2, 0, 0}));
    EXPECT_EQ(GamePlay_Data::Money(), gold - 100) << "the second level's price, once";
    EXPECT_EQ(Events("tower_upgraded").size(), 1u);
    EXPECT_EQ(GetObject::Instance()->objectItem(), nullptr) << "the flag was not taken";

    TowerUpgraderTable::SetTowerPoint(barracks);
    driver.Step();
    ASSERT_TRUE(ButtonShown());
    DriveResult press = driver.Tap(kButton);
    ASSERT_TRUE(press.ok) << press.message;
    EXPECT_EQ(GetObject::Instance()->objectItem(), driver.FindComponent<MoveSoldierUpgraderItem>(kButton));
    EXPECT_EQ(Marks(), std::vector<bool>({true, true}));
    EXPECT_EQ(tower->Level(), (TowerLevel{2, 0, 0})) << "the flag press upgrades nothing";
    EXPECT_EQ(GamePlay_Data::Money(), gold - 100);
}

} // namespace
} // namespace lw::test
