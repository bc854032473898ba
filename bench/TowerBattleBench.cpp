// A battle frame of the game's own units: 300 walkers of the content's
// first enemy and 40 archer towers shooting pooled arrows at them, from
// their real templates, beside the battle core's plain data-oriented loop
// (BM_PlainBattleFrame in BattleBench.cpp) and its crowd of test units.
#include "../tests/towers/TowerCrowd.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace lw {
namespace {

constexpr float kTowerBattleBenchStep = 1 / 60.f;

void BM_TowerBattleFrame(benchmark::State& state) {
    Log::SetPrintEnabled(false);
    auto engine = std::make_unique<Engine>();
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build();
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
    state.SetItemsProcessed(state.iterations() * (towercrowd::kEnemies + towercrowd::kTowers));
}
BENCHMARK(BM_TowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace lw
