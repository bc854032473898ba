// Steady-state frames allocate nothing: a counting global allocator watches
// a frame of objects with updates, routines, delayed calls, queries and
// trigger contacts after a warm-up.
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/ObjectArena.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/AllocationCounter.h"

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
        Transform& t = transform();
        t.SetLocalPosition({std::sin(angle) * 3, t.localPosition().y, t.localPosition().z});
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
        o->transform().SetLocalPosition({float(i % 20) - 10, float(i / 20) - 5, 0});
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = 0.4f;
        c->isTrigger = (i % 4 == 0);
        o->AddComponent<Busy>();
        o->AddComponent<Sensor>();
    }
    driver.Step(120); // warm-up: vectors reach their working sizes
    test::AllocationCounter::Begin();
    driver.Step(120);
    EXPECT_EQ(test::AllocationCounter::End(), 0);
    std::vector<Busy*> busy;
    driver.engine().FindObjectsOfType<Busy>(busy);
    EXPECT_GT(busy.front()->found, 0);
}

// Switches pooled objects and components off and on, as spawners and
// effects do in a battle.
class Churn : public Component {
public:
    std::vector<GameObject*> pool;
    std::vector<Component*> parts;
    int frame = 0;
    void Update() override {
        ++frame;
        GameObject* o = pool[size_t(frame) % pool.size()];
        o->SetActive(!o->activeSelf());
        Component* c = parts[size_t(frame * 7) % parts.size()];
        c->SetEnabled(!c->enabled());
    }
};

// Walks to and fro on a routine and turns, so that the scene stays steady.
class Walker : public Component {
public:
    void OnEnable() override { StartCoroutine(IEWalk()); }
    void LateUpdate() override { transform().SetLocalAngleZ(transform().localAngleZ() + 1); }
    Routine IEWalk() {
        for (;;) {
            Transform& t = transform();
            t.SetLocalPosition({t.localPosition().x, std::sin(float(Time::time())) * 2, t.localPosition().z});
            co_await WaitNextFrame{};
        }
    }
};

TEST(Allocation, PoolsSwitchingSpritesAndTheCanvasAllocateNothing) {
    TestDriver driver;
    CreateObject("Camera")->AddComponent<Camera>();
    auto* churn = CreateObject("Churn")->AddComponent<Churn>();
    for (int i = 0; i < 100; ++i) {
        GameObject* o = CreateObject("pooled");
        o->transform().SetLocalPosition({float(i % 10) - 5, float(i / 10) - 5, 0});
        o->AddComponent<CircleCollider2D>()->radius = 0.3f;
        o->AddComponent<SpriteRenderer>()->sprite = "unit";
        churn->parts.push_back(o->AddComponent<Walker>());
        GameObject* child = CreateObject("effect", o);
        child->AddComponent<SpriteRenderer>()->sprite = "effect";
        churn->pool.push_back(o);
    }
    GameObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasGroup>();
    for (int i = 0; i < 20; ++i) {
        GameObject* o = CreateObject("icon", canvas);
        o->AddComponent<Image>()->sprite = "icon";
        o->AddComponent<RectTransform>()->anchoredPosition = {float(i * 30), 0};
        churn->parts.push_back(o->GetComponent<Image>());
    }
    driver.Step(600); // warm-up: every object has been off and on
    test::AllocationCounter::Begin();
    driver.Step(3600);
    EXPECT_EQ(test::AllocationCounter::End(), 0);
}

// The arena hands a freed block out again, serves what it reserved without
// the heap, and passes large blocks to the heap.
TEST(Allocation, TheObjectArenaReusesFreedBlocksAndServesWhatItReserved) {
    void* a = ObjectArena::Allocate(200);
    ObjectArena::Free(a, 200);
    EXPECT_EQ(ObjectArena::Allocate(193), a) << "a freed block serves the next of its size class";
    ObjectArena::Free(a, 193);

    constexpr size_t kBlocks = 2000, kSize = 96;
    ObjectArena::Reserve(kBlocks * kSize);
    std::vector<void*> blocks;
    blocks.reserve(kBlocks);
    test::AllocationCounter::Begin();
    for (size_t i = 0; i < kBlocks; ++i)
        blocks.push_back(ObjectArena::Allocate(kSize));
    EXPECT_EQ(test::AllocationCounter::End(), 0) << "reserved room asks nothing of the heap";
    for (void* b : blocks)
        ObjectArena::Free(b, kSize);

    test::AllocationCounter::Begin();
    void* large = ObjectArena::Allocate(ObjectArena::kLargest + 1);
    EXPECT_EQ(test::AllocationCounter::End(), 1) << "a large block comes from the heap";
    ObjectArena::Free(large, ObjectArena::kLargest + 1);
}

// Running out of its region, the arena takes a new one and hands the old
// one's unused end to its size classes: those blocks serve later requests
// (under AddressSanitizer, writing their links into the poisoned end was the
// fault this guards).
TEST(Allocation, TheObjectArenaGrowsByANewRegionAndKeepsTheOldOnesEnd) {
    const ObjectArena::Stats before = ObjectArena::GetStats();
    std::vector<void*> blocks;
    const size_t bound = before.reserved / ObjectArena::kLargest + 2;
    blocks.reserve(bound + 1);
    // An odd size first, so the region's end is not a whole number of the
    // large blocks that follow.
    void* odd = ObjectArena::Allocate(48);
    while (ObjectArena::GetStats().regions == before.regions && blocks.size() < bound)
        blocks.push_back(ObjectArena::Allocate(ObjectArena::kLargest));
    EXPECT_GT(ObjectArena::GetStats().regions, before.regions) << "a new region was taken";
    std::vector<void*> small;
    for (int i = 0; i < 64; ++i)
        small.push_back(ObjectArena::Allocate(16));
    for (void* b : small)
        ObjectArena::Free(b, 16);
    for (void* b : blocks)
        ObjectArena::Free(b, ObjectArena::kLargest);
    ObjectArena::Free(odd, 48);
}

// A pool that meets a new peak copies its template in a steady frame: the
// copy's object, components and lists come from the engine's arena, and so
// does a unit's child list that grows with the effects parked under it.
TEST(Allocation, CopiesOfATreeAndGrowingChildListsAllocateNothing) {
    TestDriver driver;
    GameObject* source = CreateObject("spark", nullptr, false);
    source->AddComponent<SpriteRenderer>()->sprite = "spark";
    source->AddComponent<CircleCollider2D>()->radius = 0.2f;
    CreateObject("glow", source)->AddComponent<SpriteRenderer>()->sprite = "glow";
    GameObject* unit = CreateObject("unit");
    Instantiate(source); // the first copy meets the copier's lists
    driver.Step();

    std::vector<GameObject*> copies;
    copies.reserve(64);
    test::AllocationCounter::Begin();
    for (int i = 0; i < 64; ++i) {
        GameObject* copy = Instantiate(source);
        copy->SetActive(true);
        copy->SetParent(unit, false);
        copies.push_back(copy);
    }
    driver.Step();
    const long allocations = test::AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << test::AllocationCounter::FirstCallPath();
    EXPECT_EQ(unit->childCount(), 64);
    EXPECT_NE(copies.back()->Find("glow"), nullptr);
}

// A query's list is given room for every collider at its first use, so a
// crowd that gathers round the probe does not grow it.
TEST(Allocation, AQueryListHasRoomForEveryColliderOnceUsed) {
    TestDriver driver;
    std::vector<GameObject*> units;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = CreateObject("unit");
        o->transform().SetLocalPosition({float(i) * 3, 0, 0});
        o->AddComponent<CircleCollider2D>()->radius = 0.4f;
        units.push_back(o);
    }
    driver.Step();
    std::vector<Collider2D*> hits;
    Physics2D::OverlapCircleAll({0, 0}, 1, Physics2D::kAllLayers, hits);
    ASSERT_EQ(hits.size(), 1u);
    for (GameObject* o : units)
        o->transform().SetLocalPosition({0, 0, 0});
    driver.Step();
    test::AllocationCounter::Begin();
    Physics2D::OverlapCircleAll({0, 0}, 1, Physics2D::kAllLayers, hits);
    const long allocations = test::AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << test::AllocationCounter::FirstCallPath();
    EXPECT_EQ(hits.size(), units.size());
}

} // namespace
} // namespace lw
