// A battle frame of the mixed crowd once warm: archers, turrets, electric
// towers and wizards in their top plain level and at the last node of each
// branch, with their shells, rockets, balls, chains, lava, healing rings and
// hit effects. The warm-up lets the crowd walk past every tower, so that each
// pool and list has met its largest fight: before that, a tower meeting the
// crowd for the first time grows its pools (the healing ring's hits, the
// wizard balls' lava), once.
#include "towers/TowerCrowd.h"

#include "platform/EventLog.h"
#include "platform/testing/TestDriver.h"
#include "towers/projectiles/ProjectileSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/AllocationWindow.h"

namespace lw::test {
namespace {

TEST(MixedTowerAllocation, AMixedCrowdInBranchFormsAllocatesNoShotsChainsOrFieldsOnceWarm) {
    TestDriver driver;
    // Events are printed only when asked for; a player's battle records none.
    EventLog::SetCapture(false);
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build({TowerID::archer, TowerID::turret, TowerID::electric, TowerID::wizard},
                                                towercrowd::kMixedLevels);
    ASSERT_TRUE(scene.ok);
    // The warm-up and a minute of window end before the front of the crowd,
    // sped up by the wizards' buffs, reaches the road's end (at about 315 s).
    driver.AdvanceSeconds(250, 60 * 60);
    const float damageBefore = towercrowd::DamageTaken(scene);

    size_t shells = 0, rockets = 0, chains = 0, electricBalls = 0, ballLightnings = 0, balls = 0;
    AllocationWindow window = CountAllocationsOver(kSteadyFrames, [&] {
        driver.Step();
        for (auto [name, seen] :
             {std::pair{"Cannon_turret", &shells}, std::pair{"RocketChaseSeparate_turret", &rockets},
              std::pair{"LightningElectric_tower", &chains}, std::pair{"BallElectricTower_electric", &electricBalls},
              std::pair{"Lightning_electric", &ballLightnings}, std::pair{"WizardBall_wizard", &balls}})
            if (GameObject* source = ProjectileSources::Get(name))
                *seen = std::max(*seen, PoolingManager::Instance()->CountActive(source));
    });
    EXPECT_EQ(window.allocations, 0) << DescribeAllocations(window);

    EXPECT_GT(shells, 0u) << "shells in flight";
    EXPECT_GT(rockets, 0u) << "rockets in flight";
    EXPECT_GT(chains, 0u) << "chains striking";
    EXPECT_GT(electricBalls, 0u) << "electric balls in flight";
    EXPECT_GT(ballLightnings, 0u) << "the lightnings the electric balls split into";
    EXPECT_GT(balls, 0u) << "wizard balls in flight";
    EXPECT_GT(towercrowd::DamageTaken(scene) - damageBefore, 0.f) << "the towers were busy";
    int walking = 0;
    for (const ObjectHandle& h : scene.enemies)
        walking += h.Get() && h->activeInHierarchy();
    EXPECT_EQ(walking, towercrowd::kEnemies) << "the crowd stayed whole";
}

} // namespace
} // namespace lw::test
