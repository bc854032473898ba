#include "towers/TurretTestSupport.h"

#include "battle/core/IStun.h"
#include "platform/EventLog.h"
#include "shell/BaseAnimate.h"
#include "towers/TowerTurret_AroundBombAction.h"
#include "towers/TowerTurret_RocketAction.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/RocketChase.h"
#include "towers/projectiles/RocketChaseSeparateBouncingCannon.h"
#include "towers/projectiles/ShotEffect.h"

#include <cmath>

#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

// The point stands at (-4, 0); targets at (3, -1) are out of the turret's
// reach, so that only the attacks a test starts by hand fire at them.
class TowerTurretTest : public TurretTest {
protected:
    TowerTurretTest() {
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
    }
    ~TowerTurretTest() override { EventLog::SetCapture(false); }

    // One attack of the tower's element at `target`, played through.
    void AttackOnce(Tower* tower, GameObject* target) {
        TurretElement(tower)->Attack(target);
        driver.AdvanceSeconds(0.6);
    }
    static size_t Actions(const char* action) {
        size_t n = 0;
        for (const nlohmann::json& e : EventLog::OfType("tower_action"))
            n += e["action"] == action && e["kind"] == "turret" && e["point"] == "TowerPoint (1)";
        return n;
    }
};

TEST_F(TowerTurretTest, ABuiltTurretLobsShellsThatBurstOnItsTarget) {
    Tower* tower = BuildTurret();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->playable()) << "its build button is open";
    GameObject* target = Target({-2, -1});
    const float start = Hp(target);
    bool sawArc = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            for (Cannon* c : Shots<Cannon>("Cannon_turret"))
                sawArc = sawArc || c->parabolMove->isMove;
            return Hp(target) < start;
        },
        400));
    EXPECT_TRUE(sawArc);
    EXPECT_FLOAT_EQ(start - Hp(target), 100);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One shell per barrel whose event the attack animation raises: the gun's
// clip raises "fire1" and "fire2"; level 1 has one barrel, the others two.
TEST_F(TowerTurretTest, EachBarrelFiresAtItsOwnEventAndAnEventWithoutABarrelFiresNothing) {
    struct Case {
        TowerLevel level;
        size_t shells;
    };
    for (Case c : {Case{{1, 0, 0}, 1}, Case{{2, 0, 0}, 2}, Case{{4, 2, 1}, 2}}) {
        SCOPED_TRACE(c.level.Text());
        Tower* tower = BuildTurret(c.level);
        ASSERT_NE(tower, nullptr);
        TowerTurret_Attack* element = TurretElement(tower);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->cannonDatas.size(), c.shells);
        GameObject* target = Target({3, -1});
        AttackOnce(tower, target);
        EXPECT_EQ(Shots<Cannon>("Cannon_turret").size(), c.shells);
        driver.AdvanceSeconds(3);
        point->Clear();
        driver.Step();
        target->SetActive(false);
    }
}

// The bought skills, each at a sure chance or none: the heavy shell and its
// damage, the wider burst, the stun carried with or without its roll.
TEST_F(TowerTurretTest, BoughtSkillsMakeHeavierShellsWiderBurstsAndStuns) {
    struct Case {
        const char* what;
        int skill;
        float chance1, chance3;
        const char* shell;
        float damage, range;
        bool stun;
    };
    const Case cases[] = {
        {"no skill", 0, 100, 100, "Cannon_turret", 100, 0.8f, false},
        {"skill 1 at a sure chance", 1, 100, 100, "Cannon_turretHeavy", 150, 0.8f, false},
        {"skill 1 at no chance", 1, 0, 100, "Cannon_turret", 100, 0.8f, false},
        {"skill 2", 2, 0, 100, "Cannon_turret", 100, 0.8f * 1.3f, false},
        {"skill 3 at no chance", 3, 0, 0, "Cannon_turret", 100, 0.8f * 1.3f, false},
        {"skill 3 at a sure chance", 3, 0, 100, "Cannon_turret", 100, 0.8f * 1.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret().percentageAbility1 = c.chance1;
        Turret().percentageStunAbility3 = c.chance3;
        Tower* tower = BuildTurret({1, 0, 0}, c.skill);
        ASSERT_NE(tower, nullptr);
        GameObject* target = Target({3, -1});
        AttackOnce(tower, target);
        std::vector<Cannon*> shells = Shots<Cannon>(c.shell);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_FLOAT_EQ(shells[0]->damager.damage, c.damage);
        EXPECT_NEAR(shells[0]->Range, c.range, 1e-5f);
        EXPECT_EQ(shells[0]->stunData.enabled, c.stun);
        EXPECT_FLOAT_EQ(shells[0]->stunData.time, 1.5f) << "the stun time rides along, rolled or not";
        EXPECT_EQ(shells[0]->layerOpponent, 256u);
        driver.AdvanceSeconds(3);
        point->Clear();
        driver.Step();
        target->SetActive(false);
    }
}

// With nobody on the field the launcher looks every 0.5 s, and launches as
// soon as someone comes, long before its 8 s period; then it waits that out.
TEST_F(TowerTurretTest, TheRocketLauncherWaitsForATargetAndThenKeepsItsPeriod) {
    Tower* tower = BuildTurret({4, 1, 1});
    ASSERT_NE(tower, nullptr);
    driver.AdvanceSeconds(2);
    EXPECT_EQ(Actions("rocket"), 0u);
    GameObject* target = Target({8, 5});
    driver.AdvanceSeconds(1.0);
    EXPECT_EQ(Actions("rocket"), 1u) << "within a search and the launch animation";
    std::vector<RocketChase*> rockets = Shots<RocketChase>("RocketChase_turret");
    ASSERT_EQ(rockets.size(), 1u);
    EXPECT_FLOAT_EQ(rockets[0]->damager.damage, 200);
    EXPECT_TRUE(bool(rockets[0]->findNewTarget)) << "it may turn to the launcher's next choice";
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(target) < 1e6f; }, 600));
    EXPECT_FLOAT_EQ(1e6f - Hp(target), 200) << "no stack multiplier, no crit";
    driver.AdvanceSeconds(4);
    EXPECT_EQ(Actions("rocket"), 1u);
    driver.AdvanceSeconds(5);
    EXPECT_EQ(Actions("rocket"), 2u);
}

// At the last node of branch 1 the rockets split into bombs, which bounce
// once more when skill 4 is bought.
TEST_F(TowerTurretTest, TheLastRocketNodeLaunchesSplittingRocketsWithBouncingBombsBySkill) {
    for (int skill : {3, 4}) {
        SCOPED_TRACE(skill);
        Tower* tower = BuildTurret({4, 1, 2}, skill);
        ASSERT_NE(tower, nullptr);
        GameObject* target = Target({8, 5});
        ASSERT_TRUE(driver.RunUntil([&] { return !Shots<RocketChase>("RocketChaseSeparate_turret").empty(); }, 120));
        auto* rocket =
            dynamic_cast<RocketChaseSeparateBouncingCannon*>(Shots<RocketChase>("RocketChaseSeparate_turret").front());
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->bounce, skill >= 4);
        EXPECT_TRUE(Shots<RocketChase>("RocketChase_turret").empty());
        driver.AdvanceSeconds(7);
        point->Clear();
        driver.Step();
        target->SetActive(false);
    }
}

// The branch-2 upgrade blasts at once: eight blasts on a ring of the
// tower's range less 1, the hit on everyone within the full range, the stun
// switching to the longer one at the last node.
TEST_F(TowerTurretTest, TheBombardmentBlastsARingAtOnceAndStunsLongerAtTheLastNode) {
    GameObject* inside = Target({-4 + 2.9f, 0}, true);
    GameObject* outside = Target({-4 + 3.5f, 0}, true);
    Tower* tower = BuildTurret({4, 2, 1});
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(Actions("bombard"), 1u) << "set off by the upgrade itself";
    std::vector<GameObject*> blasts;
    for (ShotEffect* e : Shots<ShotEffect>("BombardBlast_turret"))
        blasts.push_back(e->gameObject());
    ASSERT_EQ(blasts.size(), 8u);
    float maxX = 0, maxY = 0;
    for (GameObject* b : blasts) {
        const Vector3 p = b->transform().position() - point->transform().position();
        maxX = std::max(maxX, std::abs(p.x));
        maxY = std::max(maxY, std::abs(p.y));
        EXPECT_NEAR(p.z, p.y, 1e-4f) << "depth moves with y";
    }
    EXPECT_NEAR(maxX, 2, 1e-4f);
    EXPECT_NEAR(maxY, 1.4f, 1e-4f);
    EXPECT_FLOAT_EQ(1e6f - Hp(inside), 300);
    EXPECT_FLOAT_EQ(Hp(outside), 1e6f);
    EXPECT_TRUE(inside->GetComponent<IStun>()->IsStun());
    // The loop finds the target and blasts again at its animation's event.
    driver.AdvanceSeconds(2.5);
    EXPECT_EQ(Actions("bombard"), 2u);
    EXPECT_FALSE(inside->GetComponent<IStun>()->IsStun()) << "2 s below the last node";

    ASSERT_TRUE(tower->LevelUp());
    EXPECT_EQ(Actions("bombard"), 3u) << "every upgrade on the branch blasts";
    driver.AdvanceSeconds(2.5);
    EXPECT_TRUE(inside->GetComponent<IStun>()->IsStun()) << "4 s at the last node";
    driver.AdvanceSeconds(2);
    EXPECT_FALSE(inside->GetComponent<IStun>()->IsStun());
}

TEST_F(TowerTurretTest, ATurretBuiltOnTopRaisesTheDamageOfTheBottomTowerOnly) {
    Tower* bottom = BuildTurret();
    ASSERT_NE(bottom, nullptr);
    EXPECT_FLOAT_EQ(point->ability.xDamage, 1);
    Tower* upper = point->Build(Turret());
    ASSERT_NE(upper, nullptr);
    driver.Step();
    EXPECT_NEAR(point->ability.xDamage, 1.2f, 1e-6);
    EXPECT_EQ(PoolingManager::Instance()->CountActive(damagePop), 1u);
    EXPECT_FLOAT_EQ(TurretElement(bottom)->damager().damage, 120);
    EXPECT_FLOAT_EQ(TurretElement(upper)->damager().damage, 100);
    point->Clear();
    EXPECT_FLOAT_EQ(point->ability.xDamage, 1);
}

// Once warm, a turret's shells, splitting rockets, bouncing bombs,
// bombardment blasts and bursts all come from their pools.
TEST_F(TowerTurretTest, ATurretsWeaponsAllocateNothingOnceWarm) {
    for (const char* pop : {"Hit", "CritPop"})
        PoolingManager::Instance()->FindSource(pop)->AddComponent<ShotEffect>()->life = 0.3f;
    EventLog::SetCapture(false);
    Target({-3, -1});
    Target({-2.5f, -1.2f});
    Target({-3.5f, -0.8f});
    struct Case {
        TowerLevel level;
        const char* weapon;
    };
    for (Case c : {Case{{4, 1, 2}, "CannonBouncing_turret"}, Case{{4, 2, 2}, "BombardBlast_turret"}}) {
        SCOPED_TRACE(c.level.Text());
        Tower* tower = BuildTurret(c.level, 4);
        ASSERT_NE(tower, nullptr);
        driver.AdvanceSeconds(30);
        GameObject* weapon = ProjectileSources::Get(c.weapon);
        ASSERT_NE(weapon, nullptr);
        EXPECT_GT(PoolingManager::Instance()->CountMade(weapon), 0u) << "the branch weapon acted";
        AllocationCounter::Begin();
        driver.AdvanceSeconds(20);
        const long allocations = AllocationCounter::End();
        EXPECT_EQ(allocations, 0);
        point->Clear();
        driver.Step();
    }
}

} // namespace
} // namespace lw::test
