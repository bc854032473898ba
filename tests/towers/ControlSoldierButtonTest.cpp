// The upgrade ring's control-soldier button on the real battle scene: shown
// on a point whose soldier manager has soldiers (a barracks), hidden on any
// other, following the point the ring opens on.

#include "TowerTestSupport.h"

#include "battle/CameraManager.h"
#include "battle/HeroHudComponents.h"
#include "data/AttackData.h"
#include "data/TrooperDatabase.h"
#include "platform/Camera.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerUpgraderTable.h"

#include <cmath>

namespace lw::test {
namespace {

constexpr const char* kButton = "GamePlay/Towers/Rings/UpgradeRing/Ring/ControlSoldier";

class ControlSoldierButtonTest : public TowerBattleTest {
protected:
    ControlSoldierButtonTest() {
        RegisterHeroHudComponents();
        Install();
        auto d = TowerDatabase::Make(TowerID::trooper);
        auto* trooper = static_cast<TrooperDatabase*>(d.get());
        trooper->towerID = TowerID::trooper;
        trooper->source = "Tower_trooper";
        trooper->combine = true;
        auto t = std::make_unique<TowerData>();
        t->price = 50;
        t->range = 3;
        t->timeAttack = 10;
        trooper->dataNormals.push_back(std::move(t));
        trooper->soldierSourceNormals.push_back("test/Soldier1");
        auto s = std::make_unique<AttackData>();
        s->maxHp = 100;
        s->timeAttack = 1;
        trooper->soldierDataNormals.push_back(std::move(s));
        ResourcesData::Instance()->towerDatabases.push_back(std::move(d));
        GameDatas::SetTowersUsed({TowerID::trooper, TowerID::archer});
        const std::filesystem::path root(Assets::Root());
        std::filesystem::create_symlink(std::filesystem::path(LW_ASSET_DIR) / "templates" / "Tower_trooper.json",
                                        root / "templates" / "Tower_trooper.json");
        std::ofstream(root / "templates" / "test" / "Soldier1.json")
            << R"({"name": "Soldier", "layer": 9, "components": [
               {"type": "ObjectInit"}, {"type": "Body"},
               {"type": "Base_Data", "data": {"kind": "AttackData", "maxHp": 100, "timeAttack": 1}},
               {"type": "Base_Healthy"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]})";
        Templates::ClearCache();
    }

    bool ButtonShown() {
        GameObject* b = driver.Find(kButton);
        EXPECT_NE(b, nullptr) << kButton;
        return b && b->activeSelf();
    }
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

// Dragged from the ring, the button hands out the rally flag: its drop moves
// the squad's rally point, no farther than the point's range.
TEST_F(ControlSoldierButtonTest, DraggingTheButtonMovesTheSquadsFlagWithinRange) {
    StartBattle();
    TowerPoint* barracks = Point(kPoint2);
    ASSERT_NE(barracks->Build(Db(TowerID::trooper)), nullptr);
    driver.Step();
    auto* squad = barracks->gameObject()->GetComponent<TowerPoint_SoldierManager>();
    ASSERT_NE(squad, nullptr);
    TowerUpgraderTable::SetTowerPoint(barracks);
    driver.Step();
    ASSERT_TRUE(ButtonShown());

    Camera* map = CameraManager::GetCamera("main");
    ASSERT_NE(map, nullptr);
    const Vector3 center = squad->rallyCenter();
    const Vector3 goal{center.x + 1, center.y - 1, center.y - 1};
    DriveResult drag = driver.Drag(kButton, map->WorldToScreenPoint(goal), 12);
    ASSERT_TRUE(drag.ok) << drag.message;
    driver.Step(2);
    const Vector3 flag = squad->pointSoldierFlag;
    EXPECT_NEAR(flag.x, goal.x, 0.1f);
    EXPECT_NEAR(flag.y, goal.y, 0.1f);
    const Vector2 offset{flag.x - center.x, flag.y - center.y};
    EXPECT_LE(std::sqrt(offset.x * offset.x + offset.y * offset.y), squad->rallyRange() + 0.01f);
}

} // namespace
} // namespace lw::test
