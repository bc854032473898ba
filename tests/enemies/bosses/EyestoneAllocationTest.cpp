// An Eyestone fight allocates nothing once warm: its hands flying and
// slamming, its bubbles hunting, its acid balls and laser bolts, and its
// head's sweeping beam with the burning patches it leaves, all from pools.
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/Eyestone.h"
#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

class EyestoneAllocationTest : public BossBattleTest {
protected:
    // Allocations over a minute of frames after `warm` seconds of the fight,
    // with the first one's call path.
    std::pair<long, std::string> SteadyMinuteAfter(double warm) {
        driver.AdvanceSeconds(warm);
        AllocationCounter::Begin();
        for (int f = 0; f < 3600; ++f)
            driver.Step();
        const long allocations = AllocationCounter::End();
        return {allocations, allocations ? AllocationCounter::FirstCallPath() : std::string()};
    }
    std::vector<std::string> ActedSince(size_t from) const {
        std::vector<std::string> out;
        const std::vector<nlohmann::json> actions = Events("boss_action");
        for (size_t i = from; i < actions.size(); ++i)
            out.push_back(actions[i]["part"]);
        return out;
    }
};

TEST_F(EyestoneAllocationTest, EveryPartsAttackAllocatesNothingOnceWarm) {
    Install({{{kPopper, 1}}, {{kSitter, 1}}});
    StartBattle();
    GameObject* boss = Templates::Instantiate("Boss_Eyestone", Vector3{0, 5, 5});
    ASSERT_NE(boss, nullptr);
    boss->GetComponent<Eyestone>()->waveAction = 1;
    // Units of the player's side on both halves, for every part to aim at.
    for (float x : {-6.f, -3.f, 2.f, 5.f})
        IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, {x, -1, -1}, HpStats(1e9f), {0.4f, 0.4f}));
    driver.Step(2);
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));

    struct Stage {
        const char* name;
        std::vector<const char*> killFirst;
    };
    // The hands and the bubble launcher; then the acid launcher and the
    // laser battery they opened; then the head, over the sunk body.
    for (const Stage& s :
         {Stage{"hands and bubbles", {}}, Stage{"acid and lasers", {"HandLeft", "HandRight", "Bubble"}},
          Stage{"the head's beam", {"Axit", "Laser"}}}) {
        SCOPED_TRACE(s.name);
        for (const char* part : s.killFirst)
            Health(boss->Find(part))->KnockedDown();
        // Two minutes of the fight with the log on, to see who acted; the
        // log stays off in the window, as in a player's battle.
        const size_t before = Events("boss_action").size();
        driver.AdvanceSeconds(120);
        EXPECT_GE(ActedSince(before).size(), 6u);
        EventLog::SetCapture(false);
        const auto [allocations, path] = SteadyMinuteAfter(5);
        EventLog::SetCapture(true);
        EXPECT_EQ(allocations, 0) << path;
    }
    EXPECT_TRUE(Health(boss->Find("Head"))->IsLife());
}

} // namespace
} // namespace lw::test
