// The real battle scene at full scale: stage 5's "GamePlay" scene, loaded
// as the app loads it and run headless, with 300 walkers on its roads and 40
// archers and barracks fighting them, warmed for 150 s of game time and
// measured frame by frame over 600 frames; beside it a plain loop over
// vectors of structs doing the same work on the same roads (300 path steps,
// 40 range checks against the 300, the shots in flight). Each reports the
// mean and the 99th percentile of its frames (counters mean_us, p99_us).
#include "../tests/app/GamePlayCrowd.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace lw {
namespace {

constexpr int kGamePlayBenchFrames = 600;
constexpr int kGamePlayBenchWarmFrames = 150 * 60;

void ReportFrames(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty())
        return;
    double sum = 0;
    for (double m : micros)
        sum += m;
    std::sort(micros.begin(), micros.end());
    const size_t p99 = std::min(micros.size() - 1, size_t(double(micros.size()) * 0.99));
    state.counters["mean_us"] = sum / double(micros.size());
    state.counters["p99_us"] = micros[p99];
    state.counters["max_us"] = micros.back();
}

template <class F> void TimeFrames(benchmark::State& state, F&& frame) {
    std::vector<double> micros;
    micros.reserve(kGamePlayBenchFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ReportFrames(state, micros);
}

// The scene in a new engine; null (the benchmark skipped) when it did not come up.
std::unique_ptr<Engine> LoadGamePlayScene(benchmark::State& state, gameplaycrowd::Scene& scene) {
    Log::SetPrintEnabled(false);
    if (std::string problem = gameplaycrowd::Prepare(false); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return nullptr;
    }
    auto engine = std::make_unique<Engine>();
    gameplaycrowd::Register();
    scene = gameplaycrowd::Build(*engine, false);
    if (!scene.ok()) {
        state.SkipWithError(scene.problem.c_str());
        return nullptr;
    }
    return engine;
}

void BM_GamePlayFrame(benchmark::State& state) {
    gameplaycrowd::HeadlessRenderer renderer;
    gameplaycrowd::Scene scene;
    std::unique_ptr<Engine> engine = LoadGamePlayScene(state, scene);
    if (!engine)
        return;
    for (int i = 0; i < kGamePlayBenchWarmFrames; ++i)
        engine->Tick(gameplaycrowd::kStep);
    TimeFrames(state, [&] { engine->Tick(gameplaycrowd::kStep); });
    state.counters["walkers"] = double(gameplaycrowd::Walking(scene));
    state.SetItemsProcessed(state.iterations() * (gameplaycrowd::kEnemies + gameplaycrowd::kTowers));
}
BENCHMARK(BM_GamePlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(kGamePlayBenchFrames);

// The same battle as plain data, on the stage's own lanes and tower places.
struct PlainGamePlayWalker {
    const Lane* lane = nullptr;
    float distance = 0;
    float hp = gameplaycrowd::kEnemyHp;
    Vector3 position{};
};
struct PlainGamePlayTower {
    Vector3 position{};
    float range = 3.5f;
    float reload = 0;
};
struct PlainGamePlayShot {
    Vector3 position{};
    int target = -1;
    float damage = 0;
};

void BM_PlainGamePlayFrame(benchmark::State& state) {
    std::vector<Lane> lanes;
    std::vector<Vector3> towerPlaces;
    {
        gameplaycrowd::Scene scene;
        std::unique_ptr<Engine> engine = LoadGamePlayScene(state, scene);
        if (!engine)
            return;
        for (const Road& road : *Map::GetWays(WayType::normal, MovementType::road))
            for (const Lane& lane : road)
                lanes.push_back(lane);
        for (const Handle<Tower>& t : scene.towers)
            if (Tower* tower = t.Get())
                towerPlaces.push_back(Extensions::ToPos2D(tower->transform().position()));
    }
    float shortest = 1e9f;
    for (const Lane& l : lanes)
        shortest = std::min(shortest, Extensions::GetLengthPath(l));
    const float speed = 0.4f * shortest / gameplaycrowd::kCrowdSeconds;
    // Spread as the scene spreads its crowd.
    const size_t perLane = (size_t(gameplaycrowd::kEnemies) + lanes.size() - 1) / lanes.size();
    const float spacing = (0.5f * shortest - 1) / float(perLane);
    std::vector<PlainGamePlayWalker> walkers(gameplaycrowd::kEnemies);
    for (size_t i = 0; i < walkers.size(); ++i) {
        walkers[i].lane = &lanes[i % lanes.size()];
        walkers[i].distance = 1 + float(i / lanes.size()) * spacing;
    }
    std::vector<PlainGamePlayTower> towers(towerPlaces.size());
    for (size_t i = 0; i < towers.size(); ++i)
        towers[i].position = towerPlaces[i];
    std::vector<PlainGamePlayShot> shots;
    shots.reserve(256);
    constexpr float kShotSpeed = 6;
    TimeFrames(state, [&] {
        for (PlainGamePlayWalker& w : walkers) {
            w.position = Extensions::GetPositionAtDistance(*w.lane, w.distance);
            w.distance += speed * gameplaycrowd::kStep;
        }
        // Every tower checks the whole crowd every frame and shoots at the
        // nearest in reach when it has reloaded.
        for (PlainGamePlayTower& t : towers) {
            t.reload -= gameplaycrowd::kStep;
            int best = -1;
            float bestDistance = 0;
            for (size_t i = 0; i < walkers.size(); ++i) {
                const float d = Vector3::Distance(walkers[i].position, t.position);
                if (d <= t.range && (best < 0 || d < bestDistance)) {
                    best = int(i);
                    bestDistance = d;
                }
            }
            if (best < 0 || t.reload > 0)
                continue;
            shots.push_back({t.position, best, 400});
            t.reload = 0.8f;
        }
        for (size_t i = 0; i < shots.size();) {
            PlainGamePlayShot& s = shots[i];
            PlainGamePlayWalker& w = walkers[size_t(s.target)];
            const Vector3 d = w.position - s.position;
            const float length = d.Magnitude();
            const float step = kShotSpeed * gameplaycrowd::kStep;
            if (length <= step) {
                w.hp -= s.damage;
                s = shots.back();
                shots.pop_back();
                continue;
            }
            s.position = s.position + d / length * step;
            ++i;
        }
        benchmark::DoNotOptimize(walkers.data());
        benchmark::DoNotOptimize(shots.data());
    });
    state.counters["shots"] = double(shots.size());
    state.SetItemsProcessed(state.iterations() * (gameplaycrowd::kEnemies + gameplaycrowd::kTowers));
}
BENCHMARK(BM_PlainGamePlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(kGamePlayBenchFrames);

} // namespace
} // namespace lw
