// A battle frame allocates nothing once warmed up: 300 walkers on their
// lanes, 40 attackers choosing targets and attacking, slows and burns
// ticking, pop-ups pooled.
#include "battle/BattleCrowd.h"

#include "battle/core/TargetManager.h"
#include "platform/testing/TestDriver.h"
#include "shell/TimeGame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

TEST(BattleAllocation, ACrowdedFrameAllocatesNothingOnceWarm) {
    TestDriver driver;
    crowd::RegisterCrowd();
    TimeGame::SetTimeScale(1);
    TargetManager::Clear();
    crowd::Crowd scene = crowd::Build();
    // Long enough for every walker to have turned at both ends once, so that
    // every pool, list and buffer has grown to what the crowd needs.
    driver.AdvanceSeconds(450, 60 * 60);

    int hitsBefore = 0;
    for (auto& a : scene.attackers)
        hitsBefore += a->hits;
    float distanceBefore = scene.walkers.front()->GetComponent<PathMovement>()->currentDistance;

    AllocationCounter::Begin();
    driver.Step(240);
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0);

    int hits = 0;
    int slowed = 0;
    for (auto& a : scene.attackers)
        hits += a->hits;
    for (auto& w : scene.walkers)
        slowed += w->GetComponent<Base_Affect>()->IsSlow();
    EXPECT_GT(hits - hitsBefore, 100) << "the attackers were busy";
    EXPECT_GT(slowed, 10) << "effects were running";
    EXPECT_GT(std::fabs(scene.walkers.front()->GetComponent<PathMovement>()->currentDistance - distanceBefore), 1)
        << "the walkers walked";
}

} // namespace
} // namespace lw::test
