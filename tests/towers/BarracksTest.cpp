// The barracks on the real battle scene with stand-in soldiers: squad size
// by the skills bought, walk-out, places around the rally flag, respawn
// after the period, the one-shot knock-down slot on pooled soldiers, the
// flag moved with force, upgrades in place and the despawn with the point.

#include "TowerTestSupport.h"
#include "TrooperTestSupport.h"
#include "support/AllocationCounter.h"

#include "battle/HeroHudComponents.h"
#include "battle/core/IMovement.h"
#include "battle/core/ISoldierRally.h"
#include "battle/core/ISoldierTower.h"
#include "battle/core/ISoldierUnit.h"
#include "platform/Camera.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerTrooper_SoldierManager.h"

#include <cmath>

namespace lw::test {
namespace {

// Plays a trooper tower's soldier keeper through short battles and compares the two lists that
// must agree: the tower's own listSoldiers and the point's soldiers, which Squad() gives. A test
// that needs a skill sets it before StartBattle, builds the barracks, then runs game time until
// the soldiers are out. From there it drives a fall, a flag move, an upgrade or a clearing by hand
// and checks the outcome, often with no frame in between where the change must be immediate.
class BarracksTest : public SoldierTowerTest {
protected:
    BarracksTest() {
        // The ability values are picked so that each skill shows in a number: a squad of 2 grows
        // by 1 to 3 and by 2 more to 5, and the 10 s respawn period times 0.5 gives 5 s.
        TrooperDatabase& trooper = InstallTestTrooper(3, kStandIn);
        trooper.countSoldierAbility1 = 1;
        trooper.countSoldierAbility4 = 2;
        trooper.ratioHealthyAbility2 = 1.2f;
        trooper.ratioRevivalAbility3 = 0.5f;
    }

    const TowerDatabase& Trooper() { return Db(TowerID::trooper); }

    // The default point is the one the tests later look up again with Point(kPoint2); a test that
    // builds elsewhere must look there too.
    TowerTrooper_SoldierManager* BuildBarracks(const char* pointName = kPoint2) {
        return BuildKeeper<TowerTrooper_SoldierManager>(TowerID::trooper, pointName);
    }
};

TEST_F(BarracksTest, SquadSizeFollowsTheSkillsBought) {
    struct Case {
        int skills;
        int squad;
    };
    // Skill 3 changes the respawn period and not the size, so its squad stays at the 3 that skill
    // 1 gave.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{3, 3}, Case{4, 5}}) {
        SCOPED_TRACE(c.skills);
        Trooper().SetSkillLevel(c.skills);
        StartBattle();
        TowerTrooper_SoldierManager* m = BuildBarracks();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->maxSoldier(), c.squad);
        // 0.3 s is shorter than one gap of 0.5 s, so a second soldier here would mean the squad
        // came out together. The largest squad needs four gaps, 2 s, which the next run of 3 s
        // covers.
        Run(0.3f);
        EXPECT_EQ(Living(m->listSoldiers).size(), 1u) << "the squad walks out 0.5 s apart";
        Run(3);
        EXPECT_EQ(Living(m->listSoldiers).size(), size_t(c.squad));
        EXPECT_EQ(Squad()->soldiers.size(), size_t(c.squad));
        // Asks for one soldier too many directly, past the keeper's own timing, to show that the
        // limit holds inside CreateSoldier itself.
        m->CreateSoldier();
        EXPECT_EQ(Living(m->listSoldiers).size(), size_t(c.squad)) << "never more than the squad";
    }
}

TEST_F(BarracksTest, SoldiersStandAroundTheFlagAtWholeDegreeAngles) {
    StartBattle();
    BuildBarracks();
    TowerPoint_SoldierManager* squad = Squad();
    ASSERT_NE(squad, nullptr);
    // Place works from this field, so the flag is set directly and places can be asked for squad
    // sizes the barracks does not have.
    squad->pointSoldierFlag = {1, 2, 2};
    struct Case {
        int count;
        std::vector<int> degrees;
    };
    // The angle is i × 360 / count cut to a whole degree after the multiplication. For 7 soldiers,
    // i = 3 gives 154.28, so 154; cutting the step to 51 first would give 153 and miss the
    // tolerance.
    for (const Case& c : {Case{3, {0, 120, 240}}, Case{7, {0, 51, 102, 154, 205, 257, 308}}}) {
        for (int i = 0; i < c.count; ++i) {
            float a = float(c.degrees[size_t(i)]) * 3.14159265f / 180;
            // The ring is an ellipse, 0.5 wide and 0.35 high. Place 1 of 3 around (1, 2) is at 120
            // degrees: x = 1 - 0.25 = 0.75 and y = 2 + 0.303 = 2.303, with z equal to y.
            Vector3 p = squad->Place(i, c.count);
            EXPECT_NEAR(p.x, 1 + 0.5f * std::cos(a), 1e-5f) << c.count << " soldier " << i;
            EXPECT_NEAR(p.y, 2 + 0.35f * std::sin(a), 1e-5f) << c.count << " soldier " << i;
            EXPECT_FLOAT_EQ(p.z, p.y);
        }
    }
}

TEST_F(BarracksTest, AFallenSoldierLeavesBothListsOnceAndIsReplacedAfterThePeriod) {
    Trooper().SetSkillLevel(3); // respawn period 10 × 0.5
    StartBattle();
    TowerTrooper_SoldierManager* m = BuildBarracks();
    Run(2);
    ASSERT_EQ(Living(m->listSoldiers).size(), 3u);
    EXPECT_FLOAT_EQ(m->timeSpawn(), 5);
    GameObject* fallen = m->listSoldiers.front().Get();
    // The fall alone must take the soldier out of both lists; the body is still active until
    // DestroyObject below.
    fallen->GetComponent<Base_Healthy>()->KnockedDown();
    EXPECT_EQ(m->listSoldiers.size(), 2u);
    EXPECT_EQ(Squad()->soldiers.size(), 2u);
    fallen->GetComponent<ObjectInit>()->DestroyObject(); // the body fades out and goes back to the pool
    // 4.8 s and then 0.4 s put the two checks on either side of the 5 s period.
    Run(4.8f);
    EXPECT_EQ(m->listSoldiers.size(), 2u) << "still within the period";
    Run(0.4f);
    ASSERT_EQ(m->listSoldiers.size(), 3u);
    // The pooled body came back as the new soldier with a fresh slot: a
    // second fall takes it out once, and the others stay.
    GameObject* again = m->listSoldiers.back().Get();
    EXPECT_EQ(again, fallen);
    again->GetComponent<Base_Healthy>()->KnockedDown();
    EXPECT_EQ(m->listSoldiers.size(), 2u);
    EXPECT_EQ(Squad()->soldiers.size(), 2u);
}

// The squad check runs every frame and a soldier falls every few seconds
// in a fight: neither may touch the heap once the pool is warm.
TEST_F(BarracksTest, AFullSquadAndARespawnAllocateNothing) {
    Trooper().SetSkillLevel(4);
    StartBattle();
    TowerTrooper_SoldierManager* m = BuildBarracks();
    Run(3);
    ASSERT_EQ(Living(m->listSoldiers).size(), 5u);
    // Takes the front soldier and runs 0.2 s past the period, so the squad is full again when it
    // returns.
    auto fallAndRespawn = [&] {
        GameObject* fallen = m->listSoldiers.front().Get();
        fallen->GetComponent<Base_Healthy>()->KnockedDown();
        fallen->GetComponent<ObjectInit>()->DestroyObject();
        Run(m->timeSpawn() + 0.2f);
    };
    // Must stay outside the counted windows, or what the first respawn sets up would be counted as
    // a steady cost.
    fallAndRespawn(); // the first respawn warms the pool
    ASSERT_EQ(Living(m->listSoldiers).size(), 5u);

    AllocationCounter::Begin();
    driver.Step(240);
    // The count is taken before any assertion or Living call, since Living builds a vector and
    // would itself be counted.
    long steady = AllocationCounter::End();
    EXPECT_EQ(steady, 0) << "a full squad";
    AllocationCounter::Begin();
    fallAndRespawn();
    long respawn = AllocationCounter::End();
    EXPECT_EQ(Living(m->listSoldiers).size(), 5u);
    EXPECT_EQ(respawn, 0) << "a fall and its respawn";
}

TEST_F(BarracksTest, MovingTheFlagSendsFightersTooWhileARespawnLeavesThemAtTheirTargets) {
    StartBattle();
    TowerTrooper_SoldierManager* m = BuildBarracks();
    Run(2);
    ASSERT_EQ(Living(m->listSoldiers).size(), 2u);
    GameObject* enemy = Target({0, -2});
    GameObject* fighter = m->listSoldiers[0].Get();
    GameObject* idle = m->listSoldiers[1].Get();
    // Having a target is what makes this soldier a fighter to Sort; the other one has none.
    fighter->GetComponent<Base_Attack>()->target(enemy);
    auto* f = fighter->GetComponent<TestSoldier>();
    auto* i = idle->GetComponent<TestSoldier>();

    // A re-forming squad (as after a death) leaves the fighter where it is
    // and only gives it its new place to return to.
    Vector3 fighterAt = fighter->transform().position();
    int ordersBefore = f->orders;
    Squad()->pointSoldierFlag = {0.5f, -1.5f, -1.5f};
    Squad()->Sort(false);
    EXPECT_EQ(f->orders, ordersBefore);
    EXPECT_EQ(fighter->transform().position(), fighterAt);
    // Two soldiers stand at 0 and 180 degrees, so around x = 0.5 their places are 0.5 + 0.5 = 1
    // and 0.5 - 0.5 = 0.
    EXPECT_NEAR(f->stand.x, 1.0f, 1e-5f);
    EXPECT_NEAR(i->stand.x, 0.0f, 1e-5f);

    // The player's flag moves everyone at once.
    Squad()->SetPointFlag({-1, -2, 0});
    EXPECT_EQ(f->orders, ordersBefore + 1);
    EXPECT_NEAR(fighter->transform().position().x, -0.5f, 1e-5f);
    EXPECT_NEAR(fighter->transform().position().y, -2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Squad()->pointSoldierFlag.z, -2) << "the flag's depth follows its height";
}

TEST_F(BarracksTest, TheRallyFlagKeepsWithinThePointsRangeThroughTheRallyInterface) {
    StartBattle();
    BuildBarracks();
    ISoldierRally* rally = Squad();
    TowerPoint* p = Point(kPoint2);
    EXPECT_EQ(rally->rallyCenter(), p->transform().position());
    EXPECT_FLOAT_EQ(rally->rallyRange(), p->range());
    EXPECT_GT(rally->rallyRange(), 0);
}

TEST_F(BarracksTest, DraggingASoldierMovesTheFlagWithinThePointsRange) {
    StartBattle();
    TowerTrooper_SoldierManager* m = BuildBarracks();
    Run(2);
    ASSERT_EQ(Living(m->listSoldiers).size(), 2u);
    GameObject* soldier = m->listSoldiers[0].Get();
    Camera* camera = Camera::Find("main");
    ASSERT_NE(camera, nullptr);
    Vector3 center = Squad()->rallyCenter();
    float range = Squad()->rallyRange();
    int before = soldier->GetComponent<TestSoldier>()->orders;
    // The drag ends 10 units right of the centre, well outside the range, so the flag has to be
    // held back at the edge.
    driver.DragScreen(camera->WorldToScreenPoint(soldier->transform().position()),
                      camera->WorldToScreenPoint(center + Vector3{10, 0, 0}), 8);
    driver.Step();
    Vector3 flag = Squad()->pointSoldierFlag;
    EXPECT_GT(flag.x, center.x + range * 0.9f) << "the flag went as far as the range allows";
    EXPECT_LE((flag.XY() - center.XY()).Magnitude(), range + 1e-3f);
    EXPECT_FLOAT_EQ(flag.z, flag.y);
    EXPECT_GT(soldier->GetComponent<TestSoldier>()->orders, before) << "the squad was sent there";
}

TEST_F(BarracksTest, AnUpgradeReplacesEverySoldierInPlaceAndFillsTheSquad) {
    StartBattle();
    TowerTrooper_SoldierManager* m = BuildBarracks();
    Run(2);
    ASSERT_EQ(Living(m->listSoldiers).size(), 2u);
    m->listSoldiers[0]->GetComponent<Base_Healthy>()->KnockedDown(); // one short when the upgrade comes
    // With the first soldier gone, the survivor has moved up to index 0, and its position and
    // stand are kept to compare with its replacement.
    GameObject* second = m->listSoldiers[0].Get();
    Vector3 secondAt = second->transform().position();
    Vector3 secondStand = second->GetComponent<TestSoldier>()->stand;

    Tower* tower = Point(kPoint2)->GetTower(0);
    // No time runs after SetLevel, so both the replacement and the missing soldier must come out
    // within this call.
    ASSERT_TRUE(tower->tower_Data->SetLevel({2, 0, 0}));
    ASSERT_EQ(Living(m->listSoldiers).size(), 2u) << "the squad is filled at once above level 1";
    GameObject* upgraded = m->listSoldiers[0].Get();
    EXPECT_NE(upgraded, second);
    EXPECT_FALSE(second->activeSelf()) << "the old soldier went back to its pool";
    EXPECT_EQ(upgraded->transform().position().x, secondAt.x);
    EXPECT_EQ(upgraded->GetComponent<TestSoldier>()->stand.x, secondStand.x);
    EXPECT_EQ(Squad()->soldiers[0].Get(), upgraded) << "at the same index of the point's list";
    EXPECT_EQ(upgraded->GetComponent<TestSoldier>()->tower, static_cast<ISoldierTower*>(m));
    EXPECT_EQ(Squad()->soldiers.size(), 2u);
    // The new level's soldiers carry the new level's stats.
    const BaseData* stats = m->SoldierStats();
    ASSERT_NE(stats, nullptr);
    // 200 is the fixture's health for level 2, read from the keeper's stats after the upgrade.
    EXPECT_FLOAT_EQ(stats->maxHp, 200);
}

TEST_F(BarracksTest, ClearingThePointDespawnsTheWholeSquad) {
    StartBattle();
    TowerTrooper_SoldierManager* m = BuildBarracks();
    Run(2);
    // The pointers are copied first because Clear empties the lists they come from.
    std::vector<GameObject*> squad = Living(m->listSoldiers);
    ASSERT_EQ(squad.size(), 2u);
    Point(kPoint2)->Clear();
    for (GameObject* s : squad)
        EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(Squad()->soldiers.empty());
    EXPECT_TRUE(m->listSoldiers.empty());
    // Longer than the 10 s period without skills, so a respawn still pending would show.
    Run(15);
    EXPECT_TRUE(Squad()->soldiers.empty()) << "no respawn once the tower is gone";
}

TEST_F(BarracksTest, HasSoldierFollowsTheTowersOfThePoint) {
    StartBattle();
    // The keeper belongs to the point and is there before any tower; only the answers of the
    // has... calls change with the build.
    ASSERT_NE(Squad(), nullptr) << "every point carries its squad keeper";
    EXPECT_FALSE(Squad()->hasSoldier());
    BuildBarracks();
    EXPECT_TRUE(Squad()->hasTrooper());
    EXPECT_FALSE(Squad()->hasAlien());
    EXPECT_TRUE(Squad()->hasSoldier());
}

} // namespace
} // namespace lw::test
