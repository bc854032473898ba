// A battle frame of real archer towers and real enemies once warm: arrows,
// hit effects and pop-ups come from their pools. (Here, where the towers
// and the enemies are linked together.)
#include "towers/TowerCrowd.h"

#include "battle/core/Base_Healthy.h"
#include "platform/testing/TestDriver.h"
#include "towers/Tower_Attack.h"
#include "towers/projectiles/ProjectileSources.h"

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

float TotalHp(const towercrowd::Scene& scene) {
    float total = 0;
    for (const ObjectHandle& h : scene.enemies)
        if (GameObject* o = h.Get())
            total += towercrowd::kEnemyHp - o->GetComponent<Base_Healthy>()->hp;
    return total;
}

TEST(TowerBattleAllocation, ACrowdOfArchersAndWalkersAllocatesNoShotsOrEffectsOnceWarm) {
    TestDriver driver;
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build();
    ASSERT_TRUE(scene.ok);
    driver.AdvanceSeconds(150, 60 * 60);
    const float damageBefore = TotalHp(scene);
    GameObject* arrows = ProjectileSources::Get("Arrow_archer");
    ASSERT_NE(arrows, nullptr);
    EXPECT_GT(PoolingManager::Instance()->CountActive(arrows), 5u) << "arrows in flight";

    AllocationCounter::Begin();
    driver.Step(240);
    long allocations = AllocationCounter::End();
    // Shots, arrows, hit sparks and pop-ups allocate nothing, and neither do
    // the effects that ride on their victims: pooled units are made with room
    // for them under them.
    EXPECT_EQ(allocations, 0);

    EXPECT_GT(TotalHp(scene) - damageBefore, 100 * 1200.f) << "the archers were busy";
    int walking = 0;
    for (const ObjectHandle& h : scene.enemies)
        walking += h.Get() && h->activeInHierarchy();
    EXPECT_EQ(walking, towercrowd::kEnemies) << "the crowd stayed whole";
}

// The wizards' balls, their bursts and the burns they leave come from pools
// and reserved lists too; the casts' ball lists live in pooled routine frames.
TEST(TowerBattleAllocation, ACrowdOfWizardsAndWalkersAllocatesNoBallsBurnsOrBurstsOnceWarm) {
    TestDriver driver;
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build({TowerID::wizard});
    ASSERT_TRUE(scene.ok);
    driver.AdvanceSeconds(150, 60 * 60);
    const float damageBefore = TotalHp(scene);
    GameObject* balls = ProjectileSources::Get("WizardBall_wizard");
    ASSERT_NE(balls, nullptr);
    EXPECT_GT(PoolingManager::Instance()->CountActive(balls), 3u) << "balls in flight";

    AllocationCounter::Begin();
    driver.Step(240);
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(TotalHp(scene) - damageBefore, 40 * 1800.f) << "the wizards were busy";
}

} // namespace
} // namespace lw::test
