// A battle frame of the crowd held by alien squads once warm: alien towers
// in their top plain level and at the last node of each branch keep their
// soldiers on the road, where the crowd fights them; soldiers fall, go back
// to their pools and come back from them after their tower's period, and
// the laser aliens fire their pooled bullets.
#include "towers/TowerCrowd.h"

#include "allies/AllyComponents.h"
#include "platform/EventLog.h"
#include "platform/testing/TestDriver.h"
#include "towers/TowerAlien_SoldierManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

TEST(AlienSquadAllocation, SquadsFallingAndComingBackAllocateNothingOnceWarm) {
    TestDriver driver;
    EventLog::SetCapture(false);
    towercrowd::Register();
    RegisterAllyComponents(); // the alien soldiers
    towercrowd::Scene scene = towercrowd::Build({TowerID::alien}, towercrowd::kMixedLevels);
    ASSERT_TRUE(scene.ok);
    std::vector<TowerAlien_SoldierManager*> squads;
    for (const Handle<Tower>& t : scene.towers)
        if (auto* squad = t->gameObject()->GetComponent<TowerAlien_SoldierManager>())
            squads.push_back(squad);
    ASSERT_EQ(squads.size(), size_t(towercrowd::kTowers));
    // The crowd's tail reaches the squads after several minutes; until every
    // walker has met them, a new wave of falls can still grow a soldier pool.
    driver.AdvanceSeconds(450, 60 * 60);
    const float damageBefore = towercrowd::DamageTaken(scene);
    std::vector<size_t> sizes(squads.size());
    for (size_t i = 0; i < squads.size(); ++i)
        sizes[i] = squads[i]->listSoldiers.size();

    // Longer than the slowest respawn period (12 s), so that every form's
    // squad can fall and come back inside the counted frames.
    AllocationCounter::Begin();
    int firstFrame = 0, falls = 0, respawns = 0;
    size_t bullets = 0;
    for (int f = 1; f <= 1200; ++f) {
        driver.Step();
        if (firstFrame == 0 && AllocationCounter::Count() > 0)
            firstFrame = f;
        for (size_t i = 0; i < squads.size(); ++i) {
            const size_t now = squads[i]->listSoldiers.size();
            falls += now < sizes[i];
            respawns += now > sizes[i];
            sizes[i] = now;
        }
        if (GameObject* source = ProjectileSources::Get("Bullet_alien"))
            bullets = std::max(bullets, PoolingManager::Instance()->CountActive(source));
    }
    const long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << "the first in frame " << firstFrame << " from:\n"
                              << AllocationCounter::FirstCallPath();
    EXPECT_GT(falls, 0) << "soldiers fell to the crowd";
    EXPECT_GT(respawns, 0) << "and their towers brought them back";
    EXPECT_GT(bullets, 0u) << "laser bullets in flight";
    EXPECT_GT(towercrowd::DamageTaken(scene) - damageBefore, 0.f) << "the squads were busy";
}

} // namespace
} // namespace lw::test
