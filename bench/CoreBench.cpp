// The engine's per-frame costs beside the same work done by a plain loop
// over a vector of structs: the ratio is what matters.
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lw {
namespace {

// The transform is read back and written whole on each update, so only x moves while y and z pass
// through unchanged.
class Mover : public Component {
public:
    float speed = 1;
    void Update() override {
        Transform& t = transform();
        t.SetLocalPosition({t.localPosition().x + speed * Time::deltaTime(), t.localPosition().y, t.localPosition().z});
    }
};

void BM_Frame2000Updates(benchmark::State& state) {
    Log::SetPrintEnabled(false);
    auto engine = std::make_unique<Engine>();
    // Speeds cycle through 0 to 6 (object 9 gets 2), the same spread the plain loop uses.
    for (int i = 0; i < 2000; ++i)
        CreateObject("o")->AddComponent<Mover>()->speed = float(i % 7);
    // One tick before timing keeps whatever the first frame does once out of the measured loop.
    engine->Tick(1 / 60.f);
    for (auto _ : state)
        engine->Tick(1 / 60.f);
    // Items are single component updates, so the rate compares directly with the plain loop's.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame2000Updates);

struct PlainMover {
    float x = 0, speed = 1;
};
void BM_Plain2000Updates(benchmark::State& state) {
    std::vector<PlainMover> v(2000);
    for (int i = 0; i < 2000; ++i)
        v[size_t(i)].speed = float(i % 7);
    float dt = 1 / 60.f;
    for (auto _ : state) {
        for (auto& m : v)
            m.x += m.speed * dt;
        // Handing over the buffer's address makes the sums count as used; otherwise the compiler
        // could drop the loop.
        benchmark::DoNotOptimize(v.data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Plain2000Updates);

class Waiter : public Component {
public:
    // The routine never ends by itself: after each wait it starts another of the same length. The
    // parameter is taken by value, so it lives on in the coroutine's frame.
    Routine IEWait(float t) {
        for (;;)
            co_await WaitForSeconds{t};
    }
};

void BM_Frame1000RoutinesWaiting(benchmark::State& state) {
    Log::SetPrintEnabled(false);
    auto engine = std::make_unique<Engine>();
    for (int i = 0; i < 1000; ++i) {
        auto* w = CreateObject("w")->AddComponent<Waiter>();
        // Waits run from 100 to 1099 seconds, so at 1/60 s a tick nothing comes due for about 6000
        // ticks, and until then the frames measure pure waiting.
        w->StartCoroutine(w->IEWait(100.0f + float(i)));
    }
    engine->Tick(1 / 60.f);
    for (auto _ : state)
        engine->Tick(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000RoutinesWaiting);

void BM_Plain1000Timers(benchmark::State& state) {
    std::vector<double> due(1000);
    for (int i = 0; i < 1000; ++i)
        due[size_t(i)] = 100.0 + i;
    // The clock carries on across iterations, so ready stays 0 for about the first 6000 of them,
    // as with the routines.
    double now = 0;
    for (auto _ : state) {
        now += 1 / 60.0;
        int ready = 0;
        for (double d : due)
            ready += d <= now;
        benchmark::DoNotOptimize(ready);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Plain1000Timers);

// Queries run inside a frame, as units do in their updates.
class Querier : public Component {
public:
    std::vector<Collider2D*> hits;
    size_t found = 0;
    void Awake() override { hits.reserve(64); }
    void Update() override {
        for (int q = 0; q < 500; ++q) {
            // Integer division lays the queries out 25 to a row, 20 rows: q = 30 gives column 5,
            // row 1, hence centre (-7, -8.1).
            Physics2D::OverlapCircleAll({float(q % 25) - 12, float(q / 25) * 0.9f - 9}, 1.5f, Physics2D::kAllLayers,
                                        hits);
            found += hits.size();
        }
    }
};

void BM_500CircleQueries400Colliders(benchmark::State& state) {
    Log::SetPrintEnabled(false);
    auto engine = std::make_unique<Engine>();
    for (int i = 0; i < 400; ++i) {
        GameObject* o = CreateObject("c");
        // A 20 by 20 grid over nearly the same area as the queries: i = 45 lands at (-6, -7.2).
        o->transform().SetLocalPosition({float(i % 20) * 1.2f - 12, float(i / 20) * 0.9f - 9, 0});
        o->AddComponent<CircleCollider2D>()->radius = 0.3f;
    }
    auto* querier = CreateObject("q")->AddComponent<Querier>();
    engine->Tick(1 / 60.f);
    for (auto _ : state)
        engine->Tick(1 / 60.f); // one grid rebuild per frame, then the 500 queries
    benchmark::DoNotOptimize(querier->found);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_500CircleQueries400Colliders);

struct PlainCircle {
    float x, y, r;
};
void BM_Plain500CircleQueries400(benchmark::State& state) {
    std::vector<PlainCircle> cs;
    for (int i = 0; i < 400; ++i)
        cs.push_back({float(i % 20) * 1.2f - 12, float(i / 20) * 0.9f - 9, 0.3f});
    std::vector<int> hits;
    hits.reserve(64);
    for (auto _ : state) {
        size_t n = 0;
        for (int q = 0; q < 500; ++q) {
            float qx = float(q % 25) - 12, qy = float(q / 25) * 0.9f - 9;
            // Clearing keeps the capacity, so queries reuse the buffer.
            hits.clear();
            for (int i = 0; i < 400; ++i) {
                // Circles overlap when their centres are no further apart than the summed radii,
                // compared squared to avoid a root. Query 0 against circle 21: 1.44 + 0.81 = 2.25,
                // within 1.8 squared = 3.24, a hit.
                float dx = cs[size_t(i)].x - qx, dy = cs[size_t(i)].y - qy, rr = cs[size_t(i)].r + 1.5f;
                if (dx * dx + dy * dy <= rr * rr)
                    hits.push_back(i);
            }
            n += hits.size();
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Plain500CircleQueries400);

} // namespace
} // namespace lw

// This expands to main, so it must stay outside the namespaces and appear once per executable.
BENCHMARK_MAIN();
