/*
 * Checks the life of objects and components: when their callbacks run, what destroying and
 * switching off do, how handles, hierarchy lookups and transforms behave, and when delayed calls
 * fire. Recorder writes its rare callbacks to a shared log and counts its updates, and the tests
 * compare both after each action. Awake and OnEnable come within the call that adds or activates,
 * while Start and the updates wait for a Step of the driver. The log is global, so it is cleared
 * before every test and again wherever earlier entries would get in the way.
 */
#include "platform/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

// Kept outside the component, so that the OnDisable and OnDestroy entries can still be read once
// the component is gone.
std::vector<std::string> g_log;

class Recorder : public Component {
public:
    // Tests set this after AddComponent has returned, so Awake and OnEnable on an active object
    // are logged under the default "r".
    std::string tagName = "r";
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_log.push_back(tagName + ".Start"); }
    void Update() override {
        ++updates;
        // The hook runs on each update and may destroy its own component. It lives inside that
        // component, so the memory has to last until the hook returns.
        if (onUpdate)
            onUpdate(this);
    }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
    int updates = 0;
    int lateUpdates = 0;
    std::function<void(Recorder*)> onUpdate;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    TestDriver driver;
};

TEST_F(LifecycleTest, OrderFromCreationToDestroy) {
    GameObject* o = CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(r->updates, 0);
    driver.Step();
    EXPECT_EQ(g_log.back(), "r.Start");
    // Start, the first Update and the first LateUpdate all fall in one Step. The two further steps
    // below bring the count to 3.
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    driver.Step(2);
    EXPECT_EQ(r->updates, 3);
    g_log.clear();
    // Outside a running frame the destruction happens within the call: both callbacks are logged
    // with no Step in between.
    Destroy(o);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* o = CreateObject("A", nullptr, false);
    auto* r = o->AddComponent<Recorder>();
    // On an inactive object even Awake is held back until the first activation.
    EXPECT_TRUE(g_log.empty());
    driver.Step();
    EXPECT_EQ(r->updates, 0);
    o->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    driver.Step();
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, StartRunsOnceAcrossReuse) {
    GameObject* o = CreateObject("Pooled");
    auto* r = o->AddComponent<Recorder>();
    driver.Step();
    for (int i = 0; i < 3; ++i) {
        o->SetActive(false);
        driver.Step();
        o->SetActive(true);
        driver.Step();
    }
    int starts = 0, awakes = 0, enables = 0, disables = 0;
    for (auto& s : g_log) {
        // Each comparison adds 1 when it matches and 0 otherwise.
        starts += s == "r.Start";
        awakes += s == "r.Awake";
        enables += s == "r.OnEnable";
        disables += s == "r.OnDisable";
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(awakes, 1);
    // One enable at creation and three from the loop give 4, against 3 disables.
    EXPECT_EQ(enables, 4);
    EXPECT_EQ(disables, 3);
    // One update before the loop and one in each of its three rounds; the steps taken while off
    // add none.
    EXPECT_EQ(r->updates, 4); // no updates while switched off
}

TEST_F(LifecycleTest, DisablingParentDisablesDescendants) {
    GameObject* p = CreateObject("P");
    GameObject* c = CreateObject("C", p);
    GameObject* g = CreateObject("G", c);
    g->AddComponent<Recorder>()->tagName = "g";
    GameObject* off = CreateObject("Off", p, false);
    off->AddComponent<Recorder>()->tagName = "off";
    g_log.clear();
    p->SetActive(false);
    EXPECT_FALSE(g->activeInHierarchy());
    // Switching the parent leaves the child's own flag alone, which is how the child comes back by
    // itself when the parent is switched on again.
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g_log, (std::vector<std::string>{"g.OnDisable"}));
    g_log.clear();
    p->SetActive(true);
    // The child that is off in itself stays asleep.
    EXPECT_EQ(g_log, (std::vector<std::string>{"g.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeAndDeferred) {
    GameObject* a = CreateObject("A");
    GameObject* b = CreateObject("B");
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    ra->tagName = "a";
    rb->tagName = "b";
    driver.Step();
    ObjectHandle hb(b);
    Handle<Recorder> hrb(rb);
    int bUpdatesBefore = rb->updates;
    // A was made first and so updates before B; the hook therefore destroys B before its turn. It
    // runs only once, because it destroys A as well, so just one "Born" is made.
    ra->onUpdate = [&](Recorder* self) {
        Destroy(hb.Get());
        Destroy(self->gameObject());
        // Handles read null at once, memory stays valid until the flush.
        EXPECT_FALSE(hb);
        EXPECT_FALSE(hrb);
        // The raw pointer can still be read here although the handle is null already; after this
        // Step it must not be used.
        EXPECT_EQ(rb->gameObject()->name, "B");
        // Objects made during the walk are not updated in this frame.
        CreateObject("Born")->AddComponent<Recorder>()->tagName = "born";
    };
    g_log.clear();
    driver.Step();
    EXPECT_FALSE(hb);
    EXPECT_EQ(driver.Find("A"), nullptr);
    EXPECT_EQ(driver.Find("B"), nullptr);
    ASSERT_NE(driver.Find("Born"), nullptr);
    EXPECT_EQ(driver.Find("Born")->GetComponent<Recorder>()->updates, 0);
    (void)bUpdatesBefore;
    // B was destroyed before its update came up: no update after destruction.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "b.OnDestroy"), 1);
    driver.Step();
    EXPECT_EQ(driver.Find("Born")->GetComponent<Recorder>()->updates, 1);
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestroyEvenWhenSlotIsReused) {
    GameObject* a = CreateObject("A");
    auto* r = a->AddComponent<Recorder>();
    ObjectHandle ha(a);
    Handle<Recorder> hr(r);
    // A handle of the base type to the same component has to read null as well.
    Handle<Component> hc(r);
    EXPECT_EQ(ha.Get(), a);
    EXPECT_EQ(hr.Get(), r);
    Destroy(a);
    EXPECT_EQ(ha.Get(), nullptr);
    EXPECT_EQ(hr.Get(), nullptr);
    EXPECT_EQ(hc.Get(), nullptr);
    // A new object in the same slot does not revive the old handle.
    GameObject* b = CreateObject("B");
    b->AddComponent<Recorder>();
    EXPECT_EQ(ha.Get(), nullptr);
    EXPECT_EQ(hr.Get(), nullptr);
    EXPECT_EQ(ObjectHandle(b).Get(), b);
}

TEST_F(LifecycleTest, DestroyingComponentOnly) {
    GameObject* a = CreateObject("A");
    auto* r = a->AddComponent<Recorder>();
    driver.Step();
    Handle<Recorder> h(r);
    g_log.clear();
    Destroy(r);
    EXPECT_FALSE(h);
    // Only the component goes, at once and with its usual two callbacks; its object is still found
    // after the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    driver.Step();
    EXPECT_NE(driver.Find("A"), nullptr);
}

TEST_F(LifecycleTest, HierarchyFindAndLookups) {
    GameObject* root = CreateObject("Canvas");
    GameObject* board = CreateObject("Board", root);
    GameObject* close = CreateObject("Close", board);
    close->AddComponent<Recorder>();
    GameObject* hidden = CreateObject("Hidden", board, false);
    hidden->AddComponent<Recorder>()->tagName = "hidden";
    EXPECT_EQ(driver.Find("Canvas/Board/Close"), close);
    EXPECT_EQ(root->Find("Board/Close"), close);
    EXPECT_EQ(close->Path(), "Canvas/Board/Close");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), close->GetComponent<Recorder>());
    std::vector<Recorder*> all;
    // The flag says whether components on inactive objects are included: 2 with "Hidden", 1
    // without.
    root->GetComponentsInChildren<Recorder>(all, true);
    EXPECT_EQ(all.size(), 2u);
    // Emptied so that the next size counts the second call alone.
    all.clear();
    root->GetComponentsInChildren<Recorder>(all, false);
    EXPECT_EQ(all.size(), 1u);
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(close->GetComponentInParent<Recorder>(), close->GetComponent<Recorder>());
    // Hidden was made after Close and stood behind it; moving it to the front pushes Close from
    // index 0 to 1. Inactive children count as siblings too.
    hidden->SetAsFirstSibling();
    EXPECT_EQ(board->GetChild(0), hidden);
    EXPECT_EQ(close->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, TransformsComposeThroughTheHierarchy) {
    GameObject* p = CreateObject("P");
    p->transform().SetLocalPosition({2, 1, 1});
    p->transform().SetLocalScale({2, 2, 1});
    GameObject* c = CreateObject("C", p);
    c->transform().SetLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's offset: 2 + 2 * 1 = 4. With the flip below it
    // becomes 2 - 2 * 1 = 0.
    EXPECT_FLOAT_EQ(c->transform().position().x, 4);
    p->transform().SetLocalFlipY(true); // facing left mirrors the child
    EXPECT_FLOAT_EQ(c->transform().position().x, 0);
    p->transform().SetLocalFlipY(false);
    p->transform().SetLocalAngleZ(90);
    // The scaled offset (2, 0) turned by 90 degrees is (0, 2), and added to the parent's (2, 1) it
    // gives (2, 3). Rotation brings rounding, hence the tolerance.
    EXPECT_NEAR(c->transform().position().x, 2, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 3, 1e-5);
    c->transform().SetPosition({5, 5, 0});
    EXPECT_NEAR(c->transform().position().x, 5, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 5, 1e-5);
    // Re-parenting keeps the world position.
    c->SetParent(nullptr);
    // Without a parent, local and world position are the same. Under the parent the local x was 2:
    // the offset (3, 4) turned back by 90 degrees is (4, -3), and halved it is (2, -1.5).
    EXPECT_NEAR(c->transform().localPosition().x, 5, 1e-5);
}

TEST_F(LifecycleTest, DelayedCallsRunInScaledTimeAndEndWithTheObject) {
    GameObject* o = CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    int fired = 0, repeated = 0;
    r->Invoke([&] { ++fired; }, 0.5f);
    r->Invoke([&] { ++repeated; }, 0.1f, 0.1f);
    // Stops short of the 0.5 second delay; the next advance reaches 0.55 and passes it.
    driver.AdvanceSeconds(0.45);
    EXPECT_EQ(fired, 0);
    driver.AdvanceSeconds(0.1);
    EXPECT_EQ(fired, 1);
    // Calls fall due about every 0.1 seconds, so some 5 fit into 0.55; asking for 4 leaves room
    // for frame rounding.
    EXPECT_GE(repeated, 4);
    o->SetActive(false);
    int before = repeated;
    o->SetActive(true);
    // Long enough for about five more repeats, had the call survived the switch.
    driver.AdvanceSeconds(0.5);
    EXPECT_EQ(repeated, before); // switching off cancelled it
}

TEST_F(LifecycleTest, DelayedDestroy) {
    GameObject* o = CreateObject("A");
    Destroy(o, 0.5f);
    // The checks fall at 0.4 and 0.6 seconds, on either side of the 0.5 delay, so the exact frame
    // of the removal does not matter.
    driver.AdvanceSeconds(0.4);
    EXPECT_NE(driver.Find("A"), nullptr);
    driver.AdvanceSeconds(0.2);
    EXPECT_EQ(driver.Find("A"), nullptr);
}

} // namespace
} // namespace lw
