// A frame of the battle core with 300 walkers on their lanes and 40
// attackers choosing targets, attacking, slowing and burning them, beside a
// plain data-oriented loop doing the same path steps, range checks and
// effect ticks over arrays of structs. The ratio is what matters.
#include "../tests/battle/BattleCrowd.h"

#include "battle/core/TargetManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "shell/Extensions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace lw {
namespace {

// Both benchmarks advance by this step, so one iteration stands for the same stretch of battle
// time in each.
constexpr float kStep = 1 / 60.f;

// The engine and the crowd are set up and run for 3600 ticks, a minute of battle time, before the
// timed loop, so that only steady frames are measured.
void BM_BattleFrame(benchmark::State& state) {
    Log::SetPrintEnabled(false);
    auto engine = std::make_unique<Engine>();
    crowd::RegisterCrowd();
    TargetManager::Clear();
    crowd::Crowd scene = crowd::Build();
    // Warm: every pool and buffer has grown to what the crowd needs.
    for (int i = 0; i < 60 * 60; ++i)
        engine->Tick(kStep);
    for (auto _ : state)
        engine->Tick(kStep);
    state.SetItemsProcessed(state.iterations() * (crowd::kWalkers + crowd::kAttackers));
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The same battle as plain data: lanes as point lists, walkers and attackers
// as structs, effects as end times.
struct PlainWalker {
    int lane = 0;
    float distance = 0;
    float direction = 1;
    float hp = 1e9f;
    Vector3 position{};
    // The times are compared with `now`, which is above 0 from the first frame on, so 0 means the
    // effect is not active.
    double slowUntil = 0;
    double burnUntil = 0;
    double nextBurnTick = 0;
};
struct PlainAttacker {
    Vector3 position{};
    float reload = 0;
    int target = -1;
};

void BM_PlainBattleFrame(benchmark::State& state) {
    std::vector<Lane> lanes;
    {
        std::vector<Vector3> waypoints;
        for (Vector2 p : {Vector2{-11, 3}, Vector2{11, 3}, Vector2{11, -3}, Vector2{-11, -3}})
            waypoints.push_back({p.x, p.y, p.y});
        lanes.push_back(Path::CreatePoint(waypoints, 0, 0));
        lanes.push_back(Path::CreatePoint(waypoints, 0.5f, 1));
        lanes.push_back(Path::CreatePoint(waypoints, 0.5f, -1));
    }
    // The lanes do not change, so their lengths are measured once outside the timed loop.
    std::vector<float> laneLength;
    for (const Lane& l : lanes)
        laneLength.push_back(Extensions::GetLengthPath(l));
    std::vector<PlainWalker> walkers(crowd::kWalkers);
    for (int i = 0; i < crowd::kWalkers; ++i) {
        walkers[size_t(i)].lane = i % int(lanes.size());
        // Spreads the crowd along the route: walker 0 starts at 1.5 and walker 299 at 47.845,
        // where the waypoints' segments add up to 22 + 6 + 22 = 50.
        walkers[size_t(i)].distance = 1.5f + float(i) * 0.155f;
    }
    std::vector<PlainAttacker> attackers(crowd::kAttackers);
    for (int i = 0; i < crowd::kAttackers; ++i) {
        // Two rows, one above and one below the route, with columns from x = -10.5 to 10.4.
        float y = i < crowd::kAttackers / 2 ? 4.5f : -4.5f;
        attackers[size_t(i)].position = {-10.5f + float(i % 20) * 1.1f, y, y};
    }
    const float reach = crowd::kAttackRange + 0.2f;
    double now = 0;
    for (auto _ : state) {
        now += kStep;
        for (PlainWalker& w : walkers) {
            float speed = 0.8f * (now < w.slowUntil ? 0.3f : 1.f) * w.direction;
            w.position = Extensions::GetPositionAtDistance(lanes[size_t(w.lane)], w.distance);
            w.distance += speed * kStep;
            float length = laneLength[size_t(w.lane)];
            // Walkers turn back within 1 unit of either end, so the crowd keeps its size. Testing
            // the direction too stops a walker from flipping again on the next frame while it is
            // still near that end.
            if (w.direction > 0 && length - w.distance < 1)
                w.direction = -1;
            else if (w.direction < 0 && w.distance < 1)
                w.direction = 1;
            if (now < w.burnUntil && now >= w.nextBurnTick) {
                w.hp -= 1;
                w.nextBurnTick = now + 1;
            }
        }
        for (PlainAttacker& a : attackers) {
            a.reload -= kStep;
            if (a.reload > 0)
                continue;
            int best = -1;
            float bestDistance = 0;
            for (size_t i = 0; i < walkers.size(); ++i) {
                float d = Vector3::Distance(walkers[i].position, a.position);
                // Reach is measured in 3D but the nearest is chosen in XY. Where z equals y, as in
                // the waypoints, a step of 1 in y counts as about 1.41 here and as 1 below.
                if (d > reach)
                    continue;
                float flat = Vector2::Distance(walkers[i].position.XY(), a.position.XY());
                // The strict comparison keeps the lowest index on a tie.
                if (best < 0 || flat < bestDistance) {
                    best = int(i);
                    bestDistance = flat;
                }
            }
            a.target = best;
            if (best < 0) {
                // Without a target the search is repeated after 0.2 s, not on every frame.
                a.reload = 0.2f;
                continue;
            }
            PlainWalker& w = walkers[size_t(best)];
            w.hp -= 5;
            w.slowUntil = std::max(w.slowUntil, now + 1.5);
            // Must run before burnUntil is extended, or a new burn could not be told from a
            // running one. A walker already burning keeps its tick times, so repeated hits do not
            // speed up the damage.
            if (now >= w.burnUntil)
                w.nextBurnTick = now;
            w.burnUntil = now + 2;
            a.reload = 0.5f;
        }
        // Makes the results count as used, so the compiler cannot drop the loop's work.
        benchmark::DoNotOptimize(walkers.data());
        benchmark::DoNotOptimize(attackers.data());
    }
    state.SetItemsProcessed(state.iterations() * (crowd::kWalkers + crowd::kAttackers));
}
BENCHMARK(BM_PlainBattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lw
