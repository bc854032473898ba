// Steady-state frames allocate nothing: a counting global allocator watches
// a frame of objects with updates, routines, delayed calls, queries and
// trigger contacts after a warm-up.
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free throughout, which g++ cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
} // namespace

namespace {
void Count() {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}
void* Allocate(std::size_t n, std::size_t align) {
    Count();
    if (align <= alignof(std::max_align_t))
        return std::malloc(n ? n : 1);
    return std::aligned_alloc(align, (n + align - 1) / align * align);
}
void* AllocateOrThrow(std::size_t n, std::size_t align) {
    if (void* p = Allocate(n, align))
        return p;
    throw std::bad_alloc();
}
} // namespace

// Every form is replaced, so that nothing pairs the library's new with this free.
void* operator new(std::size_t n) { return AllocateOrThrow(n, 0); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n, 0); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, std::size_t(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace lw {
namespace {

class Busy : public Component {
public:
    std::vector<Collider2D*> hits;
    int found = 0;
    float angle = 0;
    void Start() override {
        hits.reserve(64);
        StartCoroutine(IEPulse());
        StartCoroutine(IETick());
    }
    void Update() override {
        angle += Time::deltaTime();
        transform().localPosition.x = std::sin(angle) * 3;
        Physics2D::OverlapCircleAll(transform().position().XY(), 1.5f, Physics2D::kAllLayers, hits);
        found += int(hits.size());
    }
    Routine IEPulse() {
        for (;;) {
            co_await WaitForSeconds{0.25f};
            co_await WaitForSecondsRealtime{0.1f};
        }
    }
    Routine IETick() {
        for (;;)
            co_await WaitNextFrame{};
    }
};

class Sensor : public Component {
public:
    int contacts = 0;
    void OnTriggerStay2D(Collider2D*) override { ++contacts; }
};

TEST(Allocation, SteadyFramesAllocateNothing) {
    TestDriver driver;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = CreateObject("unit");
        o->transform().localPosition = {float(i % 20) - 10, float(i / 20) - 5, 0};
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = 0.4f;
        c->isTrigger = (i % 4 == 0);
        o->AddComponent<Busy>();
        o->AddComponent<Sensor>();
    }
    driver.Step(120); // warm-up: vectors reach their working sizes
    g_allocations = 0;
    g_counting = true;
    driver.Step(120);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    std::vector<Busy*> busy;
    driver.engine().FindObjectsOfType<Busy>(busy);
    EXPECT_GT(busy.front()->found, 0);
}

} // namespace
} // namespace lw
