// A battle frame with real enemies allocates nothing once warm: enemies
// walking, held in melee and hitting the allies that hold them, slowed,
// burnt and hit by attackers, hypnotised and carried away in turns; and a
// wave whose enemies are killed by towers while the rest of it comes from
// the warm pool.
#include "EnemyTestSupport.h"

#include "battle/BattleCrowd.h"
#include "data/ResourcesData.h"
#include "enemies/Enemy_Attack.h"
#include "enemies/Enemy_Hypnosis.h"
#include "enemies/Enemy_TakeAway.h"
#include "enemies/Enemy_Waiting.h"
#include "platform/EventLog.h"
#include "support/AllocationCounter.h"

#include <array>

namespace lw::test {
namespace {

using EnemyAllocationTest = EnemyBattleTest;

// The battle's pool with the pop-ups and visuals the combat model shows.
void PoolEffects() {
    ComponentRegistry::Register<crowd::CrowdPop>("CrowdPop");
    crowd::PoolPops({"Hit", "Burn", "Immunity", "GoldPop"}, 0.3f, "EffectPool", "EffectTemplates");
}

TEST_F(EnemyAllocationTest, ABattleFrameWithRealEnemiesAllocatesNothingOnceWarm) {
    Begin({{kFoot, "Enemy_walker", 1e9f, 4, 10, 25, 1, 0.8f, 0.5f}});
    PoolEffects();
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 60; ++i)
        enemies.push_back(Spawn(kFoot, i % 3, 0.3f * float(i / 3)));
    // A wall of allies near the exit holds the lanes' heads; towers beside the road.
    std::vector<GameObject*> allies;
    for (float y : {0.f, 0.5f, -0.5f})
        allies.push_back(Ally({6, y, y}, 1e7f));
    std::vector<crowd::CrowdAttack*> towers;
    for (int i = 0; i < 8; ++i) {
        float x = -8 + 2.0f * float(i);
        crowd::CrowdAttack* tower = MakeTower(Ally({x, 1.5f, 1.5f}), 1);
        tower->slowSeconds = 1;
        tower->burnId = "tower";
        tower->Init();
        towers.push_back(tower);
    }
    // The stage's one wave joins the crowd now rather than on its countdown.
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("wave_announced").empty(); }, 60 * 60));
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([] { return GamePlay_Data::CountEnemies() > 60; }, 60 * 60));
    int turn = 0;
    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            GameObject* e = enemies[size_t(turn++ % int(enemies.size()))];
            if (turn % 7 == 0)
                e->GetComponent<Enemy_Hypnosis>()->Hypnosis(0.5f);
            if (turn % 11 == 0)
                e->GetComponent<Enemy_TakeAway>()->TakeAway(0.5f, 0.3f);
            if (turn % 13 == 0) {
                e->GetComponent<Enemy_Waiting>()->AddTarget(allies[0]);
                enemies[size_t((turn + 5) % int(enemies.size()))]->GetComponent<Enemy_Waiting>()->RemoveTarget(
                    allies[0]);
            }
            driver.Step(1);
        }
    };
    // Long enough for every enemy to have been hypnotised in the crowd a few
    // times, so that every finder's buffers have grown to the crowd.
    play(60 * 90);
    // A finder's buffers grow to the largest crowd it has seen; let every
    // enemy's finder see the whole crowd once.
    for (GameObject* e : enemies) {
        auto* attack = e->GetComponent<Enemy_Attack>();
        const uint32_t layers = attack->layerOpponent;
        attack->layerOpponent = ~0u;
        attack->FindTargets();
        attack->layerOpponent = layers;
    }
    const float allyHp = Health(allies[0])->currentHp();
    int hits = 0;
    for (crowd::CrowdAttack* t : towers)
        hits += t->hits;

    AllocationCounter::Begin();
    play(240);
    const long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0);

    int hitsAfter = 0;
    for (crowd::CrowdAttack* t : towers)
        hitsAfter += t->hits;
    EXPECT_GT(hitsAfter - hits, 20) << "the towers were busy";
    EXPECT_LT(Health(allies[0])->currentHp(), allyHp) << "the enemies fought the wall";
    for (GameObject* e : enemies)
        EXPECT_TRUE(e->activeInHierarchy()) << "nobody leaked";
}

TEST_F(EnemyAllocationTest, EnemiesKilledByTowersAndTheirWaveComingFromAWarmPoolAllocateNothing) {
    // Walkers, runners and walkers that die into runners, killed a few hits
    // after they come onto the road.
    constexpr int kPrice = 10;
    InstallEnemies({{kFoot, "Enemy_walker", 30, 1, 10, kPrice, 1, 0.8f, 0.5f},
                    {kRunner, "Enemy_runner", 20, 1.5f, 10, kPrice, 1, 0.8f, 0.5f},
                    {kReviver, "test/Reviver", 20, 1, 10, kPrice, 1, 0.8f, 0.5f}});
    // One long wave of rows of three, the kinds in turns.
    ASSERT_TRUE(OneLongWave({kFoot, kRunner, kReviver}, 80, 0.6f));
    StartBattle();
    driver.Step(2);
    PoolEffects();
    // Towers along the first part of the road.
    std::vector<crowd::CrowdAttack*> towers = TowersAlong(-9, 8, 10);
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("wave_announced").empty(); }, 60 * 60));
    // Normal play records no events.
    EventLog::SetCapture(false);
    spawner()->CallNextWave();
    const int lives = GamePlay_Data::Healthy();
    // Half a minute of the wave: every kind have died, faded and gone back
    // to the pool, and come out of it again, many times over.
    driver.AdvanceSeconds(30, 60 * 60);
    const int moneyBefore = GamePlay_Data::Money();
    const int countBefore = GamePlay_Data::CountEnemies();

    AllocationCounter::Begin();
    driver.AdvanceSeconds(20, 60 * 60);
    const long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0);

    EventLog::SetCapture(true);
    const int kills = (GamePlay_Data::Money() - moneyBefore) / kPrice;
    const int spawns = GamePlay_Data::CountEnemies() - countBefore + kills;
    EXPECT_GT(kills, 60) << "the towers killed enemies";
    EXPECT_GT(spawns, 60) << "the wave went on coming";
    EXPECT_EQ(GamePlay_Data::Healthy(), lives) << "no enemy got through";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
