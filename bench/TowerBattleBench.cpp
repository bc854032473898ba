// A battle frame of the game's own units: 300 walkers of the content's
// first enemy and 40 archer towers shooting pooled arrows at them (and a
// mixed crowd of tower kinds with their shots, chains and alien squads, and pets), from their real
// templates, beside the battle core's plain data-oriented loop
// (BM_PlainBattleFrame in BattleBench.cpp) and its crowd of test units.
#include "../tests/app/GamePlayCrowd.h"
#include "../tests/app/PetCrowd.h"
#include "../tests/towers/TowerCrowd.h"

#include "allies/AllyComponents.h"
#include "battle/core/Base_Data.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "data/AttackData.h"
#include "enemies/bosses/Eyestone.h"
#include "enemies/bosses/MachineOctopus.h"
#include "enemies/bosses/Pinett.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace lw {
namespace {

constexpr float kTowerBattleBenchStep = 1 / 60.f;

// The kinds built so far, in turn along the road.
const std::vector<TowerID> kMixedKinds = {TowerID::archer, TowerID::turret, TowerID::electric, TowerID::wizard,
                                          TowerID::golem,  TowerID::alien,  TowerID::ice};

// The stage boss fighting above the crowd, if any.
enum class BenchBoss { none, eyestone, octopus, dragon, pinett };

// Brings the boss onto the field and wakes it at once (its appearance
// first); false when its template did not load.
bool WakeBoss(Engine& engine, BenchBoss which) {
    switch (which) {
    case BenchBoss::none:
        return true;
    case BenchBoss::eyestone: {
        GameObject* boss = Templates::Instantiate("Boss_Eyestone", Vector3{-4, 1.2f, 1.2f});
        Eyestone* body = boss ? boss->GetComponent<Eyestone>() : nullptr;
        if (!body)
            return false;
        engine.Tick(kTowerBattleBenchStep);
        body->OnWaveChanged(body->waveAction, body->waveAction);
        return true;
    }
    case BenchBoss::octopus: {
        GameObject* boss = Templates::Instantiate("Boss_MachineOctopus", Vector3{4.6f, 0.4f, 0.4f});
        MachineOctopus* body = boss ? boss->GetComponent<MachineOctopus>() : nullptr;
        if (!body)
            return false;
        engine.Tick(kTowerBattleBenchStep);
        body->OnWaveChanged(body->waveAction, body->waveAction);
        return true;
    }
    case BenchBoss::dragon: {
        GameObject* boss = Templates::Instantiate("Boss_Ghidorad2", Vector3{0, 0, 0});
        GameObject* dragon = boss ? boss->Find("Dragon") : nullptr;
        ObjectInit* spawn = dragon ? dragon->GetComponent<ObjectInit>() : nullptr;
        if (!spawn)
            return false;
        engine.Tick(kTowerBattleBenchStep);
        spawn->Init();
        return true;
    }
    case BenchBoss::pinett: {
        // Pinett's lair (laid out in its map's coordinates), broken out at
        // once: it roams and attacks through the warm minute and the frames.
        GameObject* lair = Templates::Instantiate("Boss_Pinett");
        Pinett* boss = lair ? lair->GetComponentInChildren<Pinett>() : nullptr;
        if (!boss)
            return false;
        // Hit points past the crowd's towers, so that it fights through the
        // warm minute and the frames measured instead of falling in them.
        if (AttackData* stats = boss->gameObject()->GetComponent<Base_Data>()->current<AttackData>())
            stats->maxHp = 1e12f;
        engine.Tick(kTowerBattleBenchStep);
        GamePlay_Data::SetWaveCurrent(Pinett::kWaveWake);
        boss->OnCallWave();
        return true;
    }
    }
    return false;
}

void TowerBattleFrame(benchmark::State& state, const std::vector<TowerID>& kinds,
                      const std::vector<TowerLevel>& levels = {TowerLevel{1, 0, 0}}, bool pets = false,
                      BenchBoss boss = BenchBoss::none) {
    Log::SetPrintEnabled(false);
    // As a headless battle runs: no screenshot pending, so no draw list is collected.
    gameplaycrowd::HeadlessRenderer headless;
    auto engine = std::make_unique<Engine>();
    towercrowd::Register();
    RegisterAllyComponents(); // the alien towers' soldiers
    towercrowd::Scene scene = towercrowd::Build(kinds, levels);
    if (!scene.ok) {
        state.SkipWithError("the content or a template did not load");
        return;
    }
    if (pets && petcrowd::Add(scene.enemies).empty()) {
        state.SkipWithError("a pet template did not load");
        return;
    }
    if (!WakeBoss(*engine, boss)) {
        state.SkipWithError("the boss's template did not load");
        return;
    }
    // Warm: the arrow pools and the buffers have grown to what the fight needs.
    for (int i = 0; i < 60 * 60; ++i)
        engine->Tick(kTowerBattleBenchStep);
    for (auto _ : state)
        engine->Tick(kTowerBattleBenchStep);
    const auto active = [](const char* source) {
        GameObject* o = ProjectileSources::Get(source);
        return double(o ? PoolingManager::Instance()->CountActive(o) : 0);
    };
    state.counters["arrows"] = active("Arrow_archer");
    state.counters["shells"] = active("Cannon_turret");
    state.counters["rockets"] = active("RocketChaseSeparate_turret");
    state.counters["chains"] = active("LightningElectric_tower");
    state.counters["electricBalls"] = active("BallElectricTower_electric");
    state.counters["balls"] = active("WizardBall_wizard");
    state.counters["graves"] = active("RipDiePet_pet");
    state.counters["rings"] = active("ShakerCircle_pet");
    state.counters["rocks"] = active("Rock_golem");
    state.counters["alienBullets"] = active("Bullet_alien");
    state.counters["bubbles"] = active("Bubble_eyestone");
    state.counters["bossRockets"] = active("RocketPointer_boss");
    state.counters["burnBalls"] = active("BurnBall_boss");
    state.counters["ghosts"] = active("GhostPinett_pinett");
    state.counters["skulls"] = active("SkullPinett_pinett");
    state.SetItemsProcessed(state.iterations() * (towercrowd::kEnemies + towercrowd::kTowers));
}

void BM_TowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, {TowerID::archer});
}
BENCHMARK(BM_TowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The crowd fought by the kinds built so far, in turn along the road, in
// their plain and branch forms, and by the pets among the walkers.
void BM_MixedTowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, kMixedKinds, towercrowd::kMixedLevels, true);
}
BENCHMARK(BM_MixedTowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same crowd and kinds with the Eyestone fighting above it.
void BM_EyestoneTowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, kMixedKinds, towercrowd::kMixedLevels, true, BenchBoss::eyestone);
}
BENCHMARK(BM_EyestoneTowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same crowd and kinds with the MachineOctopus's tentacles fighting
// beside it.
void BM_OctopusTowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, kMixedKinds, towercrowd::kMixedLevels, true, BenchBoss::octopus);
}
BENCHMARK(BM_OctopusTowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same crowd and kinds with Ghidorad2 shuttling and striking over it.
void BM_GhidoradTowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, kMixedKinds, towercrowd::kMixedLevels, true, BenchBoss::dragon);
}
BENCHMARK(BM_GhidoradTowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same crowd and kinds with Pinett roaming and attacking among them.
void BM_PinettTowerBattleFrame(benchmark::State& state) {
    TowerBattleFrame(state, kMixedKinds, towercrowd::kMixedLevels, true, BenchBoss::pinett);
}
BENCHMARK(BM_PinettTowerBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace lw
