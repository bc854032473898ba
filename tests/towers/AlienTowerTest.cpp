// The alien tower on the real battle scene with stand-in soldiers: its
// squad by level, the level-2 upgrade in place with a second soldier at
// once, the respawn after its attack period, its skill values, and the
// point's squad keeper and flag shared with a barracks.

#include "TrooperTestSupport.h"

#include "battle/core/IAlienTower.h"
#include "towers/TowerAlien_SoldierManager.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerTrooper_SoldierManager.h"

namespace lw::test {
namespace {

class AlienTowerTest : public SoldierTowerTest {
protected:
    AlienTowerTest() {
        InstallTestTrooper(3, kStandIn);
        AlienDatabase& alien = InstallTestAlien(kStandIn);
        alien.percentageAbility1 = 15;
        alien.xDamageAbility1 = 0.5f;
        alien.percentageAbility2 = 10;
        alien.timeRopeAbility2 = 2.5f;
        alien.ratioHpAbility3 = 0.25f;
        alien.ratioDamageAbility4 = 0.2f;
        GameDatas::SetTowersUsed({TowerID::alien, TowerID::trooper, TowerID::archer});
    }

    TowerAlien_SoldierManager* BuildAlien() { return BuildKeeper<TowerAlien_SoldierManager>(TowerID::alien); }
    static Tower* TowerOf(const Component* c) { return c->gameObject()->GetComponent<Tower>(); }
};

TEST_F(AlienTowerTest, TheSquadGrowsWithTheLevelToThreeOnEveryBranch) {
    struct Case {
        TowerLevel level;
        int squad;
    };
    for (Case c :
         {Case{{1, 0, 0}, 1}, Case{{2, 0, 0}, 2}, Case{{3, 0, 0}, 3}, Case{{4, 1, 1}, 3}, Case{{4, 2, 1}, 3}}) {
        SCOPED_TRACE(c.level.Text());
        StartBattle();
        TowerAlien_SoldierManager* m = BuildAlien();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(TowerOf(m)->tower_Data->SetLevel(c.level));
        EXPECT_EQ(m->maxSoldier(), c.squad);
        Run(3);
        EXPECT_EQ(Living(m->listSoldiers).size(), size_t(c.squad));
        EXPECT_EQ(Squad()->soldiers.size(), size_t(c.squad));
        m->CreateSoldier();
        EXPECT_EQ(Living(m->listSoldiers).size(), size_t(c.squad)) << "never more than the squad";
    }
}

TEST_F(AlienTowerTest, TheLevelTwoUpgradeReplacesTheSoldierInPlaceAndBringsASecondAtOnce) {
    StartBattle();
    TowerAlien_SoldierManager* m = BuildAlien();
    Run(2);
    ASSERT_EQ(Living(m->listSoldiers).size(), 1u);
    GameObject* first = m->listSoldiers[0].Get();
    const Vector3 firstAt = first->transform().position();

    ASSERT_TRUE(TowerOf(m)->tower_Data->SetLevel({2, 0, 0}));
    ASSERT_EQ(Living(m->listSoldiers).size(), 2u) << "the second soldier comes out at once";
    GameObject* upgraded = m->listSoldiers[0].Get();
    EXPECT_NE(upgraded, first) << "a soldier of the level-2 template";
    EXPECT_FALSE(first->activeSelf()) << "the old soldier went back to its pool";
    EXPECT_EQ(upgraded->transform().position().x, firstAt.x);
    EXPECT_EQ(Squad()->soldiers[0].Get(), upgraded) << "at the same index of the point's list";
    EXPECT_EQ(upgraded->GetComponent<TestSoldier>()->tower, static_cast<ISoldierTower*>(m));
}

// The respawn period is the level's attack period; the health skill (3)
// does not shorten it as the barracks' skill 3 does.
TEST_F(AlienTowerTest, AFallenSoldierComesBackAfterTheAttackPeriod) {
    Db(TowerID::alien).SetSkillLevel(4);
    StartBattle();
    TowerAlien_SoldierManager* m = BuildAlien();
    Run(1);
    ASSERT_EQ(Living(m->listSoldiers).size(), 1u);
    EXPECT_FLOAT_EQ(m->timeSpawn(), 10);
    GameObject* fallen = m->listSoldiers.front().Get();
    fallen->GetComponent<Base_Healthy>()->KnockedDown();
    EXPECT_TRUE(m->listSoldiers.empty());
    fallen->GetComponent<ObjectInit>()->DestroyObject();
    Run(9.7f);
    EXPECT_TRUE(m->listSoldiers.empty()) << "still within the period";
    Run(0.5f);
    EXPECT_EQ(Living(m->listSoldiers).size(), 1u);
}

// Each skill brings its own ability and nothing of the later ones; the
// health skill adds its share to the soldiers' maximum (× (1 + ratio)).
TEST_F(AlienTowerTest, TheSkillsBoughtGiveTheirAbilities) {
    struct Case {
        int skills;
        int chance1;
        int chance2;
        float health;
        float damage4;
    };
    for (Case c : {Case{0, 0, 0, 1, 0}, Case{1, 15, 0, 1, 0}, Case{2, 15, 10, 1, 0}, Case{3, 15, 10, 1.25f, 0},
                   Case{4, 15, 10, 1.25f, 0.2f}}) {
        SCOPED_TRACE(c.skills);
        Db(TowerID::alien).SetSkillLevel(c.skills);
        StartBattle();
        TowerAlien_SoldierManager* m = BuildAlien();
        ASSERT_NE(m, nullptr);
        AlienAbilities a = m->alienAbilities();
        EXPECT_EQ(a.percentageAbility1, c.chance1);
        EXPECT_FLOAT_EQ(a.xDamageAbility1, c.chance1 ? 0.5f : 0);
        EXPECT_EQ(a.percentageAbility2, c.chance2);
        EXPECT_FLOAT_EQ(a.timeRopeAbility2, c.chance2 ? 2.5f : 0);
        EXPECT_FLOAT_EQ(m->soldierHealthRatio(), c.health);
        EXPECT_FLOAT_EQ(a.ratioDamageAbility4, c.damage4);
        EXPECT_EQ(m->SoldierStats(), nullptr) << "the soldiers keep their template's stats";
    }
}

// On a point with a barracks below it, the alien tower's soldiers join the
// same squad around the same flag; the point's multipliers (the alien's
// stack bonus among them) go to the bottom tower's soldiers only, and the
// point's clearing takes every soldier of both.
TEST_F(AlienTowerTest, ABarracksAndAnAlienTowerShareThePointsSquadAndFlag) {
    StartBattle();
    TowerPoint* p = Point(kPoint2);
    Tower* barracks = p->Build(Db(TowerID::trooper));
    ASSERT_NE(barracks, nullptr);
    Run(2);
    TowerAlien_SoldierManager* alien = BuildAlien();
    ASSERT_NE(alien, nullptr);
    Run(2);
    auto* trooper = barracks->gameObject()->GetComponent<TowerTrooper_SoldierManager>();
    EXPECT_EQ(Living(trooper->listSoldiers).size(), 2u);
    EXPECT_EQ(Living(alien->listSoldiers).size(), 1u);
    ASSERT_EQ(Squad()->soldiers.size(), 3u);
    EXPECT_TRUE(Squad()->hasTrooper());
    EXPECT_TRUE(Squad()->hasAlien());

    EXPECT_FLOAT_EQ(p->ability.xDamage, 1.2f) << "the alien tower's stack bonus";
    EXPECT_FLOAT_EQ(trooper->xDamage(), 1.2f);
    EXPECT_FLOAT_EQ(alien->xDamage(), 1) << "the upper tower's soldiers fight without the point's multipliers";

    // One flag for all three: each stands at its place of three around it.
    Squad()->SetPointFlag({1, -2, 0});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 place = Squad()->Place(i, 3);
        EXPECT_NEAR(Squad()->soldiers[size_t(i)]->transform().position().x, place.x, 1e-5f);
        EXPECT_NEAR(Squad()->soldiers[size_t(i)]->transform().position().y, place.y, 1e-5f);
    }

    std::vector<GameObject*> all = Living(Squad()->soldiers);
    p->Clear();
    for (GameObject* s : all)
        EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(Squad()->soldiers.empty());
    EXPECT_TRUE(alien->listSoldiers.empty());
    EXPECT_TRUE(trooper->listSoldiers.empty());
    Run(12);
    EXPECT_TRUE(Squad()->soldiers.empty()) << "no respawn once the towers are gone";
}

} // namespace
} // namespace lw::test
