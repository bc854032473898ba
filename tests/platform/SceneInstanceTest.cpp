/*
 * Checks how a component type finds its one live instance through SceneInstance, in two styles.
 * SceneSolo registers itself whenever it wakes, so a newer one replaces an older one. Keeper has
 * to claim the place, so the first stays and later ones go. Both give the place up in OnDestroy,
 * and the tests follow what Instance returns through waking, destroying, scene unloading and the
 * end of a whole engine.
 */
#include "platform/SceneInstance.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace lw {
namespace {

class SceneInstanceTestMarker : public Component {};

class SceneSolo : public Component {
public:
    static SceneSolo* Instance() { return SceneInstance<SceneSolo>::Get(); }
    void Awake() override { SceneInstance<SceneSolo>::Set(this); }
    void OnDestroy() override { SceneInstance<SceneSolo>::Clear(this); }
};

class Keeper : public Component {
public:
    static constexpr const char* kObjectName = "Keeper";
    static Keeper* Instance() { return SceneInstance<Keeper>::Get(); }
    void Awake() override {
        // Claim fails when another Keeper is registered, and it also sees to destroying the
        // duplicate's object, as nothing here does. Setup must come after this check, or a
        // duplicate would run it a second time.
        if (!SceneInstance<Keeper>::Claim(this))
            return;
        setUp = true;
        ++setUps;
    }
    // Clear tells whether this component was the registered one, so a duplicate's end adds nothing
    // to the count.
    void OnDestroy() override { releases += SceneInstance<Keeper>::Clear(this) ? 1 : 0; }
    bool setUp = false;
    // Static counters outlive a test, so the test that reads them sets them to zero first.
    static inline int releases = 0;
    static inline int setUps = 0;
};

TEST(SceneInstanceTest, SceneSingletonFollowsTheLiveRegisteredComponent) {
    TestDriver driver;
    EXPECT_EQ(SceneSolo::Instance(), nullptr);
    GameObject* first = CreateObject("First");
    SceneSolo* a = first->AddComponent<SceneSolo>();
    EXPECT_EQ(SceneSolo::Instance(), a) << "set when it wakes";

    GameObject* second = CreateObject("Second");
    SceneSolo* b = second->AddComponent<SceneSolo>();
    EXPECT_EQ(SceneSolo::Instance(), b) << "the newest woken wins";
    Destroy(first);
    driver.Step();
    EXPECT_EQ(SceneSolo::Instance(), b) << "an older one's destroy leaves the registered one";

    Destroy(second);
    EXPECT_EQ(SceneSolo::Instance(), nullptr) << "null from Destroy, before the flush";
    driver.Step();
    EXPECT_EQ(SceneSolo::Instance(), nullptr);

    // Woken inside an inactive object it is not the instance until it wakes.
    GameObject* later = CreateObject("Later", nullptr, false);
    // Awake does not run on an inactive object, so nothing is registered yet. SetActive below
    // wakes the component at once, without a Step.
    SceneSolo* c = later->AddComponent<SceneSolo>();
    EXPECT_EQ(SceneSolo::Instance(), nullptr);
    later->SetActive(true);
    EXPECT_EQ(SceneSolo::Instance(), c);
}

TEST(SceneInstanceTest, SceneSingletonReadsNullAfterItsEngineIsTornDown) {
    // Held by pointer so that the engine can be torn down in the middle of the test, before the
    // second one is built.
    auto first = std::make_unique<TestDriver>();
    CreateObject("Solo")->AddComponent<SceneSolo>();
    ASSERT_NE(SceneSolo::Instance(), nullptr);
    first.reset();
    EXPECT_EQ(SceneSolo::Instance(), nullptr);

    TestDriver second;
    // Fill the slot the old instance had with another component.
    CreateObject("Other")->AddComponent<SceneInstanceTestMarker>();
    EXPECT_EQ(SceneSolo::Instance(), nullptr);
}

TEST(SceneInstanceTest, PersistentManagerKeepsTheFirstAndDestroysADuplicate) {
    TestDriver driver;
    Keeper::releases = 0;
    Keeper::setUps = 0;
    SceneInstance<Keeper>::Create(Keeper::kObjectName);
    // The second call finds a living Keeper and makes nothing.
    SceneInstance<Keeper>::Create(Keeper::kObjectName);
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->setUp);
    std::vector<Keeper*> keepers;
    driver.engine().FindObjectsOfType(keepers, true);
    EXPECT_EQ(keepers.size(), 1u) << "Create makes one while one lives";

    // Outside a frame the duplicate's object goes as soon as the call that
    // made it returns: only handles may look at it afterwards.
    ObjectHandle extra(CreateObject("Extra"));
    extra->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::setUps, 1) << "a duplicate sets nothing up";
    EXPECT_FALSE(extra) << "a duplicate destroys its own object";
    EXPECT_EQ(Keeper::Instance(), first);
    driver.Step();
    EXPECT_EQ(Keeper::Instance(), first) << "the duplicate's destroy leaves the first registered";
    EXPECT_EQ(Keeper::releases, 0);

    // Keeper itself never asks to be kept across loads; registering through SceneInstance does
    // that for it.
    driver.engine().UnloadSceneObjects();
    EXPECT_EQ(Keeper::Instance(), first) << "it lives across scene loads";

    Destroy(first->gameObject());
    EXPECT_EQ(Keeper::Instance(), nullptr);
    // Instance is null straight after Destroy, but the release is counted in OnDestroy, so it is
    // read after a Step.
    driver.Step();
    EXPECT_EQ(Keeper::releases, 1);
    SceneInstance<Keeper>::Create(Keeper::kObjectName);
    EXPECT_NE(Keeper::Instance(), nullptr) << "a new one may come once the first is gone";
}

} // namespace
} // namespace lw
