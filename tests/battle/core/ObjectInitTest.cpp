// The spawn and despawn protocol of a unit.
#include "battle/CombatTestSupport.h"

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"

namespace lw::test {
namespace {

// Points at the call list of the running test, so that Step components on different objects write
// into one sequence. It is null outside a fixture's lifetime, and a Step must not be called then.
std::vector<std::string>* s_calls = nullptr;

class Step final : public Component, public IObjectInit, public IObjectDestroy {
public:
    std::string label;
    void Init() override { s_calls->push_back("init " + label); }
    void OnDestroyObject() override {
        // The mark is taken at the moment of the call, which proves that the components are told
        // of the despawn before the object is switched off.
        s_calls->push_back("destroy " + label + (gameObject()->activeInHierarchy() ? " (active)" : ""));
    }
};

class ObjectInitTest : public CombatTest {
protected:
    ObjectInitTest() { s_calls = &calls; }
    // The list dies with the fixture, so the pointer is cleared here and cannot dangle into the
    // next test.
    ~ObjectInitTest() override { s_calls = nullptr; }
    Step* AddStep(GameObject* o, const std::string& label) {
        auto* s = o->AddComponent<Step>();
        s->label = label;
        return s;
    }
    std::vector<std::string> calls;
};

TEST_F(ObjectInitTest, InitAndDestroyFanOutInListingOrder) {
    GameObject* root = CreateObject("Unit");
    auto* init = root->AddComponent<ObjectInit>();
    AddStep(root, "root 1");
    GameObject* child = CreateObject("Child", root);
    AddStep(child, "child");
    GameObject* grandchild = CreateObject("Grandchild", child);
    AddStep(grandchild, "grandchild");
    // Added after the children on purpose. It is still called before them, because an object's own
    // components come first whatever the order in which things were added.
    AddStep(root, "root 2");
    GameObject* off = CreateObject("Off", root);
    AddStep(off, "inactive child");
    off->SetActive(false);
    GameObject* second = CreateObject("Second", root);
    AddStep(second, "second child");

    int inited = 0;
    init->onObjectInited.Add([&] { ++inited; });
    init->Init();
    EXPECT_EQ(calls, (std::vector<std::string>{"init root 1", "init root 2", "init child", "init grandchild",
                                               "init second child"}))
        << "own components first, then children depth-first; inactive children skipped";
    EXPECT_TRUE(init->activate);
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(init->life(), 1u);

    calls.clear();
    // The plain event comes before the one with a parameter. Both record whether the root is still
    // active, since the switch-off has to come last.
    init->onObjectDestroyed.Add([&] { calls.push_back(root->activeSelf() ? "destroyed (active)" : "destroyed"); });
    init->onObjectDestroyedParam.Add([&](GameObject* o) {
        calls.push_back(std::string("destroyed param ") + o->name + (o->activeSelf() ? " (active)" : ""));
    });
    init->DestroyObject();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"destroy root 1 (active)", "destroy root 2 (active)", "destroy child (active)",
                                        "destroy grandchild (active)", "destroy second child (active)",
                                        "destroyed (active)", "destroyed param Unit (active)"}))
        << "listeners still see the unit active";
    EXPECT_FALSE(init->activate);
    EXPECT_FALSE(root->activeSelf()) << "switched off last: back to its pool";
}

TEST_F(ObjectInitTest, InitOnEnableRunsAtEveryEnabling) {
    GameObject* o = CreateObject("Unit", nullptr, false);
    auto* init = o->AddComponent<ObjectInit>();
    // Set while the object is still inactive, so that the very first enabling already sees it.
    init->initOnEnable = true;
    AddStep(o, "step");
    o->SetActive(true);
    EXPECT_EQ(calls.size(), 1u) << "the first enabling too";
    init->Init();
    EXPECT_EQ(calls.size(), 2u) << "a spawner that also calls Init makes it run twice";
    init->DestroyObject();
    o->SetActive(true);
    EXPECT_EQ(calls.back(), "init step");
    // Each Init begins a new life, from whichever side it comes: the first enabling, the direct
    // call and the enabling after the despawn make three.
    EXPECT_EQ(init->life(), 3u);
}

TEST_F(ObjectInitTest, AUnitRespawnsWithFreshHpAndStats) {
    UnitSpec s;
    s.maxHp = 50;
    GameObject* u = Spawn(s);
    auto* health = u->GetComponent<Base_Healthy>();
    auto* data = u->GetComponent<Base_Data>();
    EXPECT_EQ(health->currentHp(), 50);
    // The change goes to the unit's own copy, which the despawn below leaves alone. That is why
    // the next life starts with 80 hp and not with the authored 50.
    data->currentData->maxHp = 80;
    EXPECT_EQ(data->data->maxHp, 50) << "battle code changes the unit's copy, never the authored record";
    health->TakeDamage(nullptr, Damager(30));
    u->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(health->hp, 0);
    // The object has to be active again before Init, as when a pool hands it out. Its hp has gone
    // from 50 to 20 by the hit, to 0 by the despawn, and Init fills it to 80.
    u->SetActive(true);
    u->GetComponent<ObjectInit>()->Init();
    EXPECT_EQ(health->currentHp(), 80) << "the maximum is read anew";
}

} // namespace
} // namespace lw::test
