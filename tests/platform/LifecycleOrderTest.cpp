// The order in which the frame loop calls components: who is updated in a
// frame, in which order, and what happens to objects made, switched or
// destroyed while the walk is under way. A seeded battle replays the same
// only while this order holds.
#include "platform/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lw {
namespace {

std::vector<std::string> g_orderLog;
using CallLog = std::vector<std::string>;

class OrderTracer : public Component {
public:
    std::string id = "t";
    std::function<void(OrderTracer*)> onUpdate;
    std::function<void(OrderTracer*)> onLateUpdate;
    void Awake() override { g_orderLog.push_back(id + ".Awake"); }
    void OnEnable() override { g_orderLog.push_back(id + ".OnEnable"); }
    void Start() override { g_orderLog.push_back(id + ".Start"); }
    // Each hook runs once, on the next call.
    void Update() override {
        g_orderLog.push_back(id + ".Update");
        if (auto hook = std::exchange(onUpdate, nullptr))
            hook(this);
    }
    void LateUpdate() override {
        g_orderLog.push_back(id + ".LateUpdate");
        if (auto hook = std::exchange(onLateUpdate, nullptr))
            hook(this);
    }
    void OnDisable() override { g_orderLog.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_orderLog.push_back(id + ".OnDestroy"); }
};

// Only updates; the walk must not call the others' empty callbacks.
class UpdateOnly : public Component {
public:
    void Update() override { g_orderLog.push_back("u.Update"); }
};

class LifecycleOrderTest : public ::testing::Test {
protected:
    void SetUp() override { g_orderLog.clear(); }
    OrderTracer* Make(const std::string& id, GameObject* parent = nullptr) {
        auto* t = CreateObject(id, parent)->AddComponent<OrderTracer>();
        t->id = id;
        return t;
    }
    // One frame's log, cleared first.
    CallLog Frame() {
        g_orderLog.clear();
        driver.Step();
        return g_orderLog;
    }
    TestDriver driver;
};

TEST_F(LifecycleOrderTest, StartsThenUpdatesThenLateUpdatesInCreationOrder) {
    Make("a");
    Make("b");
    Make("c");
    EXPECT_EQ(Frame(), (CallLog{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                "b.LateUpdate", "c.LateUpdate"}));
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, ComponentsOfOneObjectAwakeBeforeAnyIsEnabled) {
    GameObject* o = CreateObject("o", nullptr, false);
    o->AddComponent<OrderTracer>()->id = "x";
    o->AddComponent<OrderTracer>()->id = "y";
    GameObject* child = CreateObject("child", o);
    child->AddComponent<OrderTracer>()->id = "z";
    g_orderLog.clear();
    o->SetActive(true);
    EXPECT_EQ(g_orderLog, (CallLog{"x.Awake", "y.Awake", "x.OnEnable", "y.OnEnable", "z.Awake", "z.OnEnable"}));
}

TEST_F(LifecycleOrderTest, ReusedSlotsKeepTheirPlaceInTheWalk) {
    Make("a");
    OrderTracer* b = Make("b");
    Make("c");
    driver.Step();
    Destroy(b->gameObject());
    Make("d"); // takes the slot b left
    EXPECT_EQ(Frame(),
              (CallLog{"d.Start", "a.Update", "d.Update", "c.Update", "a.LateUpdate", "d.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, ObjectsMadeDuringTheFrameStartOnTheNext) {
    OrderTracer* a = Make("a");
    Make("b");
    driver.Step();
    a->onUpdate = [this](OrderTracer*) { Make("born"); };
    a->onLateUpdate = [this](OrderTracer*) { Make("late"); };
    // Their ids are set after AddComponent has woken them.
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "t.Awake", "t.OnEnable", "b.Update", "a.LateUpdate", "t.Awake",
                                "t.OnEnable", "b.LateUpdate"}));
    EXPECT_EQ(Frame(), (CallLog{"born.Start", "late.Start", "a.Update", "b.Update", "born.Update", "late.Update",
                                "a.LateUpdate", "b.LateUpdate", "born.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, SwitchingDuringTheWalkTakesEffectForThoseNotYetVisited) {
    OrderTracer* a = Make("a");
    OrderTracer* b = Make("b");
    OrderTracer* c = Make("c");
    OrderTracer* d = Make("d");
    driver.Step();
    c->SetEnabled(false);
    // b switches off the later d, on the later c, and off the earlier a.
    b->onUpdate = [&](OrderTracer*) {
        d->SetEnabled(false);
        c->SetEnabled(true);
        a->gameObject()->SetActive(false);
    };
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "b.Update", "d.OnDisable", "c.OnEnable", "a.OnDisable", "c.Update",
                                "b.LateUpdate", "c.LateUpdate"}));
    a->gameObject()->SetActive(true);
    d->SetEnabled(true);
    g_orderLog.clear();
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                                "c.LateUpdate", "d.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, SwitchedOffAndOnBeforeItsTurnIsStillUpdated) {
    OrderTracer* a = Make("a");
    OrderTracer* b = Make("b");
    driver.Step();
    a->onUpdate = [&](OrderTracer*) {
        b->gameObject()->SetActive(false);
        b->gameObject()->SetActive(true);
    };
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "b.OnDisable", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, NotStartedWhileOffAndStartedWhenFirstOn) {
    OrderTracer* a = Make("a");
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), CallLog{});
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (CallLog{"a.Start", "a.Update", "a.LateUpdate"}));
    // Switched on during the start phase by a later component: its place in
    // the walk has passed, so it starts (and is first updated) next frame.
    OrderTracer* c = Make("c");
    c->gameObject()->SetActive(false);
    driver.Step();
    struct Starter : Component {
        OrderTracer* target = nullptr;
        void Start() override { target->gameObject()->SetActive(true); }
    };
    CreateObject("s")->AddComponent<Starter>()->target = c;
    EXPECT_EQ(Frame(), (CallLog{"c.OnEnable", "a.Update", "a.LateUpdate"}));
    EXPECT_EQ(Frame(), (CallLog{"c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, DestroyedDuringTheFrameGetNoFurtherCallsAndLeaveAtTheFlush) {
    OrderTracer* a = Make("a");
    OrderTracer* b = Make("b");
    OrderTracer* child = Make("child", b->gameObject());
    OrderTracer* c = Make("c");
    driver.Step();
    a->onUpdate = [&](OrderTracer*) {
        Destroy(b->gameObject());
        Destroy(c);
    };
    // OnDisable of the whole tree first, then OnDestroy, at the flush after the frame.
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "a.LateUpdate", "c.OnDisable", "c.OnDestroy", "b.OnDisable",
                                "child.OnDisable", "b.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "a.LateUpdate"}));
    (void)child;
}

TEST_F(LifecycleOrderTest, OnlyTheCallbacksAComponentHasAreWalked) {
    CreateObject("u")->AddComponent<UpdateOnly>();
    Make("a");
    EXPECT_EQ(Frame(), (CallLog{"a.Start", "u.Update", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, AddedToALiveObjectDuringTheFrameStartsOnTheNext) {
    OrderTracer* a = Make("a");
    driver.Step();
    a->onUpdate = [](OrderTracer* self) { self->gameObject()->AddComponent<OrderTracer>()->id = "added"; };
    // "added" logs its Awake under its default id before the id is set.
    EXPECT_EQ(Frame(), (CallLog{"a.Update", "t.Awake", "t.OnEnable", "a.LateUpdate"}));
    EXPECT_EQ(Frame(), (CallLog{"added.Start", "a.Update", "added.Update", "a.LateUpdate", "added.LateUpdate"}));
}

} // namespace
} // namespace lw
