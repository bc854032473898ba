// A wave of the enemies with kits of their own, killed by towers while the
// rest of it comes from the warm pool, allocates nothing once warm: heals,
// buffs, hell fire, stamps, jumps and summons, splits with their mire, the
// Yumee's change and the Verman's body flying to the item bar.
#include "EnemyTestSupport.h"

#include "battle/BattleCrowd.h"
#include "battle/state/IBattleServices.h"
#include "data/ResourcesData.h"
#include "platform/EventLog.h"
#include "support/AllocationCounter.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <array>

namespace lw::test {
namespace {

class EnemyKitAllocationTest : public EnemyBattleTest {
protected:
    EnemyKitAllocationTest() {
        RegisterProjectileComponents();
        LinkTemplates({"Enemy_octopus", "Enemy_warlock", "Enemy_verman", "Enemy_vermando", "Enemy_giant",
                       "Enemy_kingcrab", "Enemy_moss", "Enemy_orc", "Enemy_yumee", "Enemy_yumeebeast", "Mire_moss",
                       "Cannon_enemy", "BallVermando_enemy", "Explosion_turret"});
    }
};

// The battle's services with sounds counted, not recorded by name (the
// test's recording would allocate, the game's sounds do not).
class CountedSounds final : public IBattleServices {
public:
    int sounds = 0;
    AudioSource* PlaySound(std::string_view) override {
        ++sounds;
        return nullptr;
    }
};

TEST_F(EnemyKitAllocationTest, AWaveOfKitEnemiesKilledByTowersAllocatesNothingOnceWarm) {
    // Sturdy enough to act (heal, buff, stamp, change) before they fall.
    InstallEnemies({{EnemyID::enemy40, "Enemy_octopus", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy41, "Enemy_warlock", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy10, "Enemy_verman", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy42, "Enemy_vermando", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy44, "Enemy_giant", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy45, "Enemy_kingcrab", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy46, "Enemy_moss", 200, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy47, "Enemy_orc", 200, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy48, "Enemy_yumee", 300, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {EnemyID::enemy49, "Enemy_yumeebeast", 100, 0.4f, 10, 10, 1, 0.8f, 0.5f},
                    {kFoot, "Enemy_walker", 30, 1, 10, 10, 1, 0.8f, 0.5f},
                    {kRunner, "Enemy_runner", 20, 1.5f, 10, 10, 1, 0.8f, 0.5f}});
    ASSERT_TRUE(OneLongWave({EnemyID::enemy40, EnemyID::enemy41, EnemyID::enemy10, EnemyID::enemy42, EnemyID::enemy44,
                             EnemyID::enemy45, EnemyID::enemy46, EnemyID::enemy47, EnemyID::enemy48},
                            600, 0.8f));
    StartBattle();
    driver.Step(2);
    ComponentRegistry::Register<crowd::CrowdPop>("CrowdPop");
    crowd::PoolPops({"Hit", "Burn", "Immunity", "GoldPop", "Heal", "EnemyHellFire"}, 0.3f, "EffectPool",
                    "EffectTemplates");
    // Towers along the second half of the road, so that the kits act first.
    std::vector<crowd::CrowdAttack*> towers = TowersAlong(-4, 14, 200);
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("wave_announced").empty(); }, 60 * 60));
    EventLog::SetCapture(false);
    spawner()->CallNextWave();
    const int lives = GamePlay_Data::Healthy();
    // Two and a half minutes of the wave: every kind has acted, died and come back from
    // the pool, its successors and shots too.
    driver.AdvanceSeconds(150, 60 * 60 * 3);
    int hits = 0;
    for (crowd::CrowdAttack* t : towers)
        hits += t->hits;

    CountedSounds quiet;
    SetBattleServices(&quiet);
    AllocationCounter::Begin();
    driver.AdvanceSeconds(20, 60 * 60);
    const long allocations = AllocationCounter::End();
    SetBattleServices(&boards);
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();

    EventLog::SetCapture(true);
    int hitsAfter = 0;
    for (crowd::CrowdAttack* t : towers)
        hitsAfter += t->hits;
    EXPECT_GT(hitsAfter - hits, 100) << "the towers were busy";
    EXPECT_GT(quiet.sounds, 20) << "the kits acted";
    EXPECT_EQ(GamePlay_Data::Healthy(), lives) << "no enemy got through";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
