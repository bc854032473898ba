// A battle frame of the game's own units: 300 walkers of the content's
// first enemy and 40 archer towers shooting pooled arrows at them (and a
// mixed crowd of tower kinds with their shots and chains), from their real
// templates, beside the battle core's plain data-oriented loop
// (BM_PlainBattleFrame in BattleBench.cpp) and its crowd of test units.
#include "../tests/towers/TowerCrowd.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace lw {
namespace {

constexpr float kTowerBattleBenchStep = 1 / 60.f;

void TowerBattleFrame(benchmark::State& state, const std::vector<TowerID>& kinds) {
    Log::SetPrintEnabled(false);
    auto engine = std::make_unique<Engine>();
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build(kinds);
    if (!scene.ok) {
        state.SkipWithError("the content or a template did not load");
        return;
    }
    // Warm: the arrow pools and the buffers have grown to what the fight needs.
    for (int i = 0; i < 60 * 60; ++i)
        engine->Tick(kTowerBattleBenchStep);
    for (auto _ : state)
        engine->Tick(kTowerBattleBenchStep);
    GameObject* arrows = ProjectileSources::Get("Arrow_archer");
    state.counters["arrows"] = double(arrows ? PoolingManager::Instance()->CountActive(arrows) : 0);
    GameObject* chains = ProjectileSources::Get("LightningElectric_tower");
    state.counters["chains"] = double(chains ? PoolingManager::Instance()->CountActive(chains) : 0);
    GameObject* balls = ProjectileSources::Get("WizardBall_wizard");
    state.counters["balls"] = double(balls ? PoolingManager::Instance()->CountActive(balls) : 0);
    state.SetItemsProcessed(state.iterations() * (towercrowd::kEnemies + towercrowd::kTowers));
}

void BM_TowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, {TowerID::archer});
}
BENCHMARK(BM_TowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The crowd fought by the kinds built so far, in turn along the road.
void BM_MixedTowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, {TowerID::archer, TowerID::electric, TowerID::wizard});
}
BENCHMARK(BM_MixedTowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace lw
