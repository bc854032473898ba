// The ice tower on its shipped templates (tower, balls, tornado, snowballs
// and snow units) with fixture stats: its freezing balls, the skills'
// tornado and snowball unit, the branch forms' snow weapons, the stack
// bonus, and the walkable area's edge rules.

#include "allies/AllyComponents.h"
#include "battle/core/Base_Healthy.h"
#include "battle/map/PathMovement.h"
#include "data/IceDatabase.h"
#include "data/ResourcesData.h"
#include "data/TowerData.h"
#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshArea.h"
#include "shell/PoolingManager.h"
#include "towers/Snowball.h"
#include "towers/Snowman.h"
#include "towers/TowerIce_Attack.h"
#include "towers/projectiles/BallIceTower.h"
#include "towers/projectiles/SnowBall.h"

#include "battle/UnitObject.h"
#include "support/LogRecorder.h"
#include "towers/PooledShots.h"
#include "towers/TowerKindSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// A layer's index and not its mask: the mask for it is 1 << 8, or 256, as the rolling snowball's
// test checks.
constexpr int kIceEnemyLayer = 8;

// Fixture stats: every level hits for 100 every second with range 3;
// snowballs every 3 s (life 2 s, 500 damage), snowmen every 4 s.
class TowerIceTest : public ::testing::Test {
protected:
    // Error capture starts before the kind and the point are made, so errors logged while they are
    // set up reach `errors` as well. The last step gives the new point a frame before a test
    // builds on it.
    TowerIceTest() {
        PrepareTowerScene(11);
        RegisterAllyComponents();
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
        m_errorLog.Listen(LogLevel::Error);
        // The same figures go to all seven levels, three normal and two on each branch, so a test
        // can pick a level for its form without its numbers changing. The lambda captures nothing
        // because InstallKind takes a plain function pointer.
        m_ice = InstallKind<IceDatabase, TowerIceData>(TowerID::ice, "Tower_ice", [](TowerIceData& t) {
            t.price = 100;
            t.range = 3;
            t.timeAttack = 1;
            t.damage = 100;
            t.timeLoadSnowball = 3;
            t.timeLifeSnowball = 2;
            t.damageSnowball = 500;
            t.timeLoadSnowman = 4;
        });
        MakeEffectPool({"Building", "BuildComplete", "HeadshotTowerPop", "Hit", "CritPop", "HeadshotPop", "Immunity",
                        "Freeze", "Heal", "RipDie", "Stun"});
        point = MakeTowerPoint();
        driver.Step();
    }
    // Log and event capture are global, so both are switched off for the next test. Unloading the
    // resources ends the database that m_ice points to, so it comes last.
    ~TowerIceTest() override {
        m_errorLog.Stop();
        EventLog::SetCapture(false);
        EventLog::ClearCaptured();
        ResourcesData::Unload();
    }

    IceDatabase& Ice() { return *m_ice; }
    Tower* BuildIce(TowerLevel level = {1, 0, 0}) { return BuildTowerAt(driver, *point, Ice(), level); }
    // A tower whose own attack loop throws nothing (its point reads as
    // deactivated), so that attacks are made by hand.
    TowerIce_Attack* QuietIce(int skills = 0) {
        // The skill level is set before the build, and the build runs one frame in which the
        // attack takes its element. Only then is the point deactivated, so the element returned is
        // ready to be driven by hand.
        Ice().SetSkillLevel(skills);
        Tower* tower = BuildIce();
        point->deactivate = true;
        return ElementAs<TowerIce_Attack>(tower);
    }
    // Changes the level in the database and has a standing tower refresh from it. On an empty
    // point only the database changes.
    void Skills(int skills) {
        Ice().SetSkillLevel(skills);
        if (Tower* tower = point->GetTower(0))
            tower->RefreshSkillLevel();
    }

    // A standing enemy that walks (-8, -1) → (8, -1), `walked` along it.
    GameObject* Enemy(Vector2 at, float hp = 1e6f) {
        GameObject* e = UnitObject("Enemy", kIceEnemyLayer, {at.x, at.y, at.y}, HpStats(hp));
        auto* road = e->AddComponent<PathMovement>();
        road->points = {{-8, at.y, at.y}, {8, at.y, at.y}};
        // The road starts at x = -8 and runs level, so the distance walked is x + 8: an enemy at x
        // = -3 has 5 of its 16 units behind it.
        road->currentDistance = at.x + 8;
        return IntoPlay(e);
    }
    // The object is made inactive so that the outline is in place before the area first becomes
    // active.
    void WalkableBox(std::vector<Vector2> outline) {
        GameObject* o = CreateObject("Walkable", nullptr, false);
        o->AddComponent<NavMeshArea>()->outlines = {std::move(outline)};
        o->SetActive(true);
    }

    static size_t Actions(std::string_view action) { return TowerActions(action); }
    static size_t Active(const char* templateName) { return FlyingShots(templateName); }

    TestDriver driver;
    TowerPoint* point = nullptr;
    std::vector<std::string> errors;

private:
    IceDatabase* m_ice = nullptr;
    // Built from `errors`, so that list must stay declared above it: members are destroyed in
    // reverse order, and the recorder has to go first.
    LogRecorder m_errorLog{errors};
};

// Runs the tower's own attack loop, with nothing fired by hand. When the freeze is first seen,
// exactly one hit of 100 must be gone from the million hit points.
TEST_F(TowerIceTest, ABuiltIceTowerFreezesItsTargetAndThenHurtsIt) {
    ASSERT_NE(BuildIce(), nullptr);
    GameObject* enemy = Enemy({-3, -1});
    ASSERT_TRUE(driver.RunUntil([&] { return enemy->GetComponent<Base_Affect>()->IsFreeze(); }, 300));
    EXPECT_FLOAT_EQ(enemy->GetComponent<Base_Healthy>()->hp, 1e6f - 100);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TowerIceTest, TheTornadoComesAtTheSkillsChanceAndMayComeWithASnowballUnit) {
    Ice().percentageAbility1 = 30;
    Ice().percentageAbility2 = 20;
    TowerIce_Attack* element = QuietIce();
    ASSERT_NE(element, nullptr);
    // Off any road: each tornado ends at once and goes back to its pool.
    GameObject* enemy = IntoPlay(UnitObject("Enemy", kIceEnemyLayer, {-3, -1, -1}, HpStats(1e6f)));
    struct Case {
        int skills;
        double share;
    };
    // 50 of every 100 draws succeed with both skills (30 + 20), 30 with one.
    for (Case c : {Case{0, 0}, Case{1, 0.3}, Case{2, 0.5}}) {
        SCOPED_TRACE(c.skills);
        Skills(c.skills);
        // The captured events add up over the rounds, so a round is measured by the difference
        // from this count.
        const size_t before = Actions("tornado");
        constexpr int kAttacks = 1000;
        for (int i = 0; i < kAttacks; ++i)
            element->Attack(enemy);
        // With 1000 draws the share's standard deviation is about 0.015 at 0.3 and 0.016 at 0.5,
        // so 0.04 leaves some two and a half of them. The random sources are seeded in the
        // fixture, which keeps the draws repeatable.
        EXPECT_NEAR(double(Actions("tornado") - before) / kAttacks, c.share, 0.04);
    }
    // At 100 the draws can't fail, so a single attack is enough to show that the tornado and the
    // snowball unit don't exclude each other.
    Ice().percentageAbility1 = 100;
    Ice().percentageAbility3 = 100;
    Skills(3);
    const size_t tornadoes = Actions("tornado"), units = Actions("snowballUnit");
    element->Attack(enemy);
    EXPECT_EQ(Actions("tornado"), tornadoes + 1) << "one attack, both";
    EXPECT_EQ(Actions("snowballUnit"), units + 1);
}

TEST_F(TowerIceTest, BallsFreezeForTwoSecondsOrWithSkillFourForOnePlusItsShare) {
    Ice().percentageAbility4 = 50;
    TowerIce_Attack* element = QuietIce();
    ASSERT_NE(element, nullptr);
    // Fire takes no target, so one has to stand in range: from the point at (-4, 0) to (-3, -1) is
    // about 1.41, against a range of 3.
    Enemy({-3, -1});
    struct Case {
        int skills;
        float freeze;
    };
    // Skill level 3 keeps the plain 2 seconds. Level 4 replaces them by 1 + 50 / 100 = 1.5, which
    // is shorter here because the share is below 100.
    for (Case c : {Case{3, 2}, Case{4, 1.5f}}) {
        SCOPED_TRACE(c.skills);
        Skills(c.skills);
        EXPECT_FLOAT_EQ(element->timeFreeze(), c.freeze);
        element->Fire();
        std::vector<BallIceTower*> balls = ActiveShots<BallIceTower>("BallIceTower_ice");
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_FLOAT_EQ(balls[0]->timeFreeze, c.freeze);
        EXPECT_FLOAT_EQ(balls[0]->damager.damage, 100);
        // The ball is taken out of flight before it lands, so the next round again finds exactly
        // one.
        balls[0]->gameObject()->SetActive(false);
    }
}

TEST_F(TowerIceTest, AnAttackThrowsUpToSpeadBallsAllAtOnce) {
    TowerIce_Attack* element = QuietIce();
    ASSERT_NE(element, nullptr);
    struct Case {
        int targets;
        int spead;
        size_t balls;
    };
    // The number of balls is the smaller of targets and `spead`: 3 targets with 2 give 2, 1 target
    // with 2 gives 1, and 3 with 3 give 3.
    for (Case c : {Case{3, 2, 2}, Case{1, 2, 1}, Case{3, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.targets << " targets, spead " << c.spead);
        std::vector<GameObject*> enemies;
        // The enemies stand at x = -4.5, -4.1 and -3.7, at most about 1.12 from the point, so
        // range doesn't limit the count.
        for (int i = 0; i < c.targets; ++i)
            enemies.push_back(Enemy({-4.5f + 0.4f * float(i), -1}));
        element->spead = c.spead;
        // No frame runs between this call and the count, so balls released one after another over
        // time would fail the test.
        element->Fire();
        std::vector<BallIceTower*> balls = ActiveShots<BallIceTower>("BallIceTower_ice");
        EXPECT_EQ(balls.size(), c.balls) << "every ball leaves with the event";
        for (BallIceTower* ball : balls)
            ball->gameObject()->SetActive(false);
        for (GameObject* e : enemies)
            e->SetActive(false);
        driver.Step();
    }
}

TEST_F(TowerIceTest, TheBranchFormsSnowPausesWhileThePointIsDeactivated) {
    struct Case {
        TowerLevel level;
        const char* action;
        float reload;
    };
    // The level picks the weapon: the first node of branch 1 throws snowballs and that of branch 2
    // raises snowmen. The reloads repeat the fixture's 3 and 4 seconds.
    for (Case c : {Case{{4, 1, 1}, "snowball", 3}, Case{{4, 2, 1}, "snowman", 4}}) {
        SCOPED_TRACE(c.action);
        GameObject* enemy = Enemy({-3, -1});
        ASSERT_NE(BuildIce(c.level), nullptr);
        driver.AdvanceSeconds(0.1);
        EXPECT_EQ(Actions(c.action), 1u) << "the first at once";
        // For the snowball the checks fall at about 0.1, 2.8 and 3.2 seconds, on both sides of its
        // reload of 3. For the snowman they fall at 0.1, 3.8 and 4.2, around 4.
        driver.AdvanceSeconds(c.reload - 0.3);
        EXPECT_EQ(Actions(c.action), 1u) << "then one every reload";
        driver.AdvanceSeconds(0.4);
        EXPECT_EQ(Actions(c.action), 2u);
        point->deactivate = true;
        driver.AdvanceSeconds(3 * c.reload);
        EXPECT_EQ(Actions(c.action), 2u) << "a deactivated point throws no snow";
        // The pause lasted three reloads, yet one throw follows at once: the reload has run out by
        // then, and the missed throws aren't made up.
        point->deactivate = false;
        driver.AdvanceSeconds(0.1);
        EXPECT_EQ(Actions(c.action), 3u);
        enemy->SetActive(false);
        point->Clear();
        // Long enough for the snow to live out its time, so that the next form starts on an empty
        // field.
        driver.AdvanceSeconds(20);
        EventLog::ClearCaptured();
    }
}

TEST_F(TowerIceTest, TheRollingSnowballStartsAheadOfTheTargetArmedByTheLevel) {
    Enemy({-3, -1});
    ASSERT_NE(BuildIce({4, 1, 1}), nullptr);
    // Stops as soon as the ball is active, so its position is still that of the start, give or
    // take the 0.1 allowed below.
    ASSERT_TRUE(driver.RunUntil([] { return Active("SnowBall_ice") == 1; }, 30));
    std::vector<SnowBall*> balls = ActiveShots<SnowBall>("SnowBall_ice");
    ASSERT_EQ(balls.size(), 1u);
    // The enemy is 5 along its road, so 5 ahead is distance 10, which is x = 2.
    EXPECT_NEAR(balls[0]->transform().position().x, -3 + 5, 0.1) << "5 ahead on the target's road";
    EXPECT_FLOAT_EQ(balls[0]->damager.damage, 500);
    EXPECT_FLOAT_EQ(balls[0]->timeLife, 2);
    EXPECT_EQ(balls[0]->layerTarget, 1u << kIceEnemyLayer);
}

TEST_F(TowerIceTest, SnowUnitsRiseOnlyOnTheWalkableAreaAndMeltAwayAfterTheirLife) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        size_t units;
    };
    // The point stands at (-4, 0), the enemy at (-3, -1): the snowman's
    // spot is (-2.5, -1).
    for (Case c : {Case{"point and spot on the area", {{-6, -2}, {0, -2}, {0, 1}, {-6, 1}}, 1},
                   Case{"both off it", {{-6, -6}, {0, -6}, {0, -3}, {-6, -3}}, 0}}) {
        SCOPED_TRACE(c.name);
        WalkableBox(c.outline);
        Ice().percentageAbility3 = 100;
        TowerIce_Attack* element = QuietIce(3);
        ASSERT_NE(element, nullptr);
        GameObject* enemy = Enemy({-3, -1});
        element->Attack(enemy);
        EXPECT_EQ(Active("SnowballUnit_ice"), c.units) << "the rolling unit";
        // QuietIce left the point deactivated, and clearing it is followed by an explicit reset: a
        // deactivated point throws no snow, so the snowman's half would see nothing.
        point->Clear();
        point->deactivate = false;
        driver.Step();

        ASSERT_NE(BuildIce({4, 2, 1}), nullptr);
        driver.AdvanceSeconds(0.1);
        EXPECT_EQ(Active("Snowman_ice"), c.units) << "the snowman";
        // Now about 3.9 seconds in, just short of the reload of 4. The 0.3 that follow pass it, so
        // the number of snowmen doubles.
        driver.AdvanceSeconds(3.8);
        EXPECT_EQ(Actions("snowman"), c.units) << "an empty spot still costs the full reload";
        driver.AdvanceSeconds(0.3);
        EXPECT_EQ(Actions("snowman"), 2 * c.units);
        point->Clear();
        // Tower and enemy go first, so no new unit can rise during the 20 seconds in which the
        // last ones melt.
        enemy->SetActive(false);
        driver.AdvanceSeconds(20);
        EXPECT_EQ(Active("SnowballUnit_ice") + Active("Snowman_ice"), 0u) << "their timed life ends them";
        EXPECT_TRUE(errors.empty()) << errors.front();
        EventLog::ClearCaptured();
        // Switched off so that this outline doesn't add to the next round's.
        Engine::Current()->FindByPath("Walkable")->SetActive(false);
    }
}

TEST_F(TowerIceTest, TheSnowballUnitRollsToItsTargetsSideAndFightsThere) {
    Ice().percentageAbility3 = 100;
    TowerIce_Attack* element = QuietIce(3);
    ASSERT_NE(element, nullptr);
    GameObject* enemy = Enemy({-1, -1});
    element->Attack(enemy);
    std::vector<Snowball*> units = ActiveShots<Snowball>("SnowballUnit_ice");
    ASSERT_EQ(units.size(), 1u);
    GameObject* unit = units[0]->gameObject();
    EXPECT_FALSE(unit->GetComponent<ObjectInit>()->activate) << "it rolls before it fights";
    // The unit is thrown with `activate` off, and the flag coming on marks the end of the roll.
    // With the target at x = -1, it must stop half a unit short, at -1.5, on the side it came
    // from.
    ASSERT_TRUE(driver.RunUntil([&] { return unit->GetComponent<ObjectInit>()->activate; }, 240));
    EXPECT_NEAR(unit->transform().position().x, -1.5f, 0.15f) << "on its own side of the target";
    // Read after the roll, so the loss awaited next comes from the time after the unit has
    // arrived.
    const float hp = enemy->GetComponent<Base_Healthy>()->hp;
    ASSERT_TRUE(driver.RunUntil([&] { return enemy->GetComponent<Base_Healthy>()->hp < hp; }, 240)) << "then it fights";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TowerIceTest, AsTheUpperTowerItRaisesThePointsCritChance) {
    ASSERT_NE(point->Build(Ice()), nullptr);
    // Set between the two builds: 0.15 then shows that the upper tower adds 0.1 to what the point
    // already has and doesn't overwrite it.
    point->ability.critRatio = 0.05f;
    ASSERT_NE(point->Build(Ice()), nullptr);
    driver.Step();
    EXPECT_FLOAT_EQ(point->ability.critRatio, 0.15f);
    PoolingManager* pool = PoolingManager::Instance();
    // A single pop for two builds: the bottom tower raises nothing and shows none.
    EXPECT_EQ(pool->CountActive(pool->FindSource("HeadshotTowerPop")), 1u);
}

TEST_F(TowerIceTest, TheSnowDecorationShowsOnlyWithSkillFour) {
    // The tower is built anew for both levels. The object must be there in either case, since the
    // skill switches it on and off and doesn't create it.
    for (int skills : {3, 4}) {
        SCOPED_TRACE(skills);
        Ice().SetSkillLevel(skills);
        Tower* tower = BuildIce();
        ASSERT_NE(tower, nullptr);
        driver.Step();
        GameObject* snow = tower->gameObject()->Find("Model/Level1/Snow/Look");
        ASSERT_NE(snow, nullptr);
        EXPECT_EQ(snow->activeSelf(), skills == 4);
        point->Clear();
        driver.Step();
    }
}

} // namespace
} // namespace lw::test
