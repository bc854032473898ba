// Steady-state frames allocate nothing: a counting global allocator watches
// a frame of objects with updates, routines, delayed calls, queries and
// trigger contacts after a warm-up.
#include "platform/Collider2D.h"
#include "platform/Engine.h"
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
    void LateUpdate() override { transform().localAngleZ += 1; }
    Routine IEWalk() {
        for (;;) {
            transform().localPosition.y = std::sin(float(Time::time())) * 2;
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
        o->transform().localPosition = {float(i % 10) - 5, float(i / 10) - 5, 0};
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

} // namespace
} // namespace lw
