// A battle frame of the mixed crowd once warm: archers, turrets, electric
// towers, wizards and ice towers in their top plain level and at the last
// node of each branch, and golem towers throwing from their top level, with
// their shells, rockets, balls, chains, lava, healing rings, rocks, freezing
// balls, rolling snowballs, snowmen coming and going and hit effects, and pets
// among the walkers, falling to their graves and coming back, the shaker's
// rings coming and going. The warm-up lets the crowd walk past every tower, so
// that each pool and list has met its largest fight: before that, a tower
// meeting the crowd for the first time grows its pools (the healing ring's
// hits, the wizard balls' lava), once.
#include "towers/TowerCrowd.h"

#include "PetCrowd.h"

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
    towercrowd::Scene scene = towercrowd::Build(
        {TowerID::archer, TowerID::turret, TowerID::electric, TowerID::wizard, TowerID::golem, TowerID::ice},
        towercrowd::kMixedLevels);
    ASSERT_TRUE(scene.ok);
    std::vector<ObjectHandle> pets = petcrowd::Add(scene.enemies);
    ASSERT_FALSE(pets.empty());
    // The warm-up and a minute of window end before the front of the crowd,
    // sped up by the wizards' buffs, reaches the road's end (at about 315 s).
    driver.AdvanceSeconds(250, 60 * 60);
    const float damageBefore = towercrowd::DamageTaken(scene);

    size_t shells = 0, rockets = 0, chains = 0, electricBalls = 0, ballLightnings = 0, balls = 0, rocks = 0;
    size_t iceBalls = 0, snowballs = 0, snowmen = 0, graves = 0, rings = 0, petsDown = 0;
    AllocationWindow window = CountAllocationsOver(kSteadyFrames, [&] {
        driver.Step();
        for (auto [name, seen] :
             {std::pair{"Cannon_turret", &shells}, std::pair{"RocketChaseSeparate_turret", &rockets},
              std::pair{"LightningElectric_tower", &chains}, std::pair{"BallElectricTower_electric", &electricBalls},
              std::pair{"Lightning_electric", &ballLightnings}, std::pair{"WizardBall_wizard", &balls},
              std::pair{"Rock_golem", &rocks}, std::pair{"BallIceTower_ice", &iceBalls},
              std::pair{"SnowBall_ice", &snowballs}, std::pair{"Snowman_ice", &snowmen}})
            if (GameObject* source = ProjectileSources::Get(name))
                *seen = std::max(*seen, PoolingManager::Instance()->CountActive(source));
        for (auto [name, seen] : {std::pair{"RipDiePet_pet", &graves}, std::pair{"ShakerCircle_pet", &rings}})
            if (GameObject* source = ProjectileSources::Get(name))
                *seen = std::max(*seen, PoolingManager::Instance()->CountActive(source));
        size_t down = 0;
        for (const ObjectHandle& h : pets)
            down += h.Get() && !h->activeSelf();
        petsDown = std::max(petsDown, down);
    });
    EXPECT_EQ(window.allocations, 0) << DescribeAllocations(window);

    EXPECT_GT(shells, 0u) << "shells in flight";
    EXPECT_GT(rockets, 0u) << "rockets in flight";
    EXPECT_GT(chains, 0u) << "chains striking";
    EXPECT_GT(electricBalls, 0u) << "electric balls in flight";
    EXPECT_GT(ballLightnings, 0u) << "the lightnings the electric balls split into";
    EXPECT_GT(balls, 0u) << "wizard balls in flight";
    EXPECT_GT(graves, 0u) << "pets in their graves";
    EXPECT_GT(petsDown, 0u) << "pets fallen";
    EXPECT_GT(rings, 0u) << "shaker rings on the road";
    EXPECT_GT(rocks, 0u) << "golem rocks in flight";
    EXPECT_GT(iceBalls, 0u) << "ice balls in flight";
    EXPECT_GT(snowballs, 0u) << "snowballs rolling";
    EXPECT_GT(snowmen, 0u) << "snowmen fighting";
    EXPECT_GT(towercrowd::DamageTaken(scene) - damageBefore, 0.f) << "the towers were busy";
    int walking = 0;
    for (const ObjectHandle& h : scene.enemies)
        walking += h.Get() && h->activeInHierarchy();
    EXPECT_EQ(walking, towercrowd::kEnemies) << "the crowd stayed whole";
}

} // namespace
} // namespace lw::test
