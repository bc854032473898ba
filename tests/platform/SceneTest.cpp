/*
 * Checks scene switching: the order of callbacks, objects that outlive a switch, loads held back,
 * unknown names and the event log. The fixture registers two small scenes, each building a Probe
 * and a Persistent manager. Probes and the scene callbacks append to the shared g_order, so one
 * list shows how they interleave. LoadScene on the manager only asks for a switch, and a Step is
 * needed to carry it out.
 */
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

// Global, so SetUp clears it before each test.
std::vector<std::string> g_order;

class Probe : public Component {
public:
    explicit Probe(std::string l = {}) : label(std::move(l)) {}
    std::string label;
    void Awake() override { g_order.push_back(label + " awake"); }
    void Start() override { g_order.push_back(label + " start"); }
    void OnDestroy() override { g_order.push_back(label + " destroyed"); }
};

class Persistent : public Component {
public:
    static Persistent* Instance;
    void Awake() override {
        // A duplicate made by a later scene destroys itself.
        if (Instance && Instance != this) {
            Destroy(gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // A duplicate also gets here when it is destroyed, and without this check it would wipe
        // the pointer to the survivor.
        if (Instance == this)
            Instance = nullptr;
    }
};
Persistent* Persistent::Instance = nullptr;

void MakeScene(const std::string& name) {
    // The builder runs later, when the scene is loaded, so it captures the name by value; the
    // reference may be gone by then. Each scene makes its own Manager, so every load after the
    // first produces a duplicate.
    SceneManager::RegisterScene(name, [name] {
        CreateObject(name + "Root")->AddComponent<Probe>(name);
        CreateObject("Manager")->AddComponent<Persistent>();
    });
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_order.clear();
        Persistent::Instance = nullptr;
        MakeScene("GameStart");
        MakeScene("GameMenu");
        SceneManager::AddSceneUnloaded([](const std::string& s) { g_order.push_back("unloaded " + s); });
        SceneManager::AddSceneLoaded([](const std::string& s) { g_order.push_back("loaded " + s); });
        SceneManager::AddRunOnLoad([] { g_order.push_back("run-on-load"); });
    }
    // Members are built before SetUp runs, so the engine exists when the scenes and callbacks are
    // registered.
    TestDriver driver;
};

TEST_F(SceneTest, SwitchNotifiesInOrder) {
    driver.LoadScene("GameStart");
    driver.Step();
    EXPECT_EQ(g_order,
              (std::vector<std::string>{"GameStart awake", "loaded GameStart", "run-on-load", "GameStart start"}));
    g_order.clear();
    SceneManager::LoadScene("GameMenu");
    driver.Step(); // applied at the end of the frame
    driver.Step();
    // The old scene is fully gone before the new one wakes, and Start waits for the next frame.
    // The run-on-load callback is absent because it runs for the first scene only.
    EXPECT_EQ(g_order, (std::vector<std::string>{"GameStart destroyed", "unloaded GameStart", "GameMenu awake",
                                                 "loaded GameMenu", "GameMenu start"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameMenu");
    EXPECT_EQ(driver.Find("GameStartRoot"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveAndDuplicatesGo) {
    driver.LoadScene("GameStart");
    Persistent* first = Persistent::Instance;
    ASSERT_NE(first, nullptr);
    // The handle shows that the very same object survived, not merely that some Persistent is
    // registered.
    ObjectHandle h(first->gameObject());
    SceneManager::LoadScene("GameMenu");
    driver.Step(2);
    EXPECT_TRUE(h);
    EXPECT_EQ(Persistent::Instance, first);
    std::vector<Persistent*> all;
    driver.engine().FindObjectsOfType<Persistent>(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    driver.LoadScene("GameStart");
    auto op = SceneManager::LoadSceneAsync("GameMenu");
    // Set before the first Step, so the load can't finish on its own. Thirty frames then let
    // progress climb, never falling, to the 0.9 where it waits.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        driver.Step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameStart");
    op->allowSceneActivation = true;
    driver.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameMenu");
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    driver.LoadScene("GameStart");
    SceneManager::LoadScene("Nowhere");
    driver.Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameStart");
}

TEST_F(SceneTest, SceneEventsReachTheEventLog) {
    driver.LoadScene("GameStart");
    SceneManager::LoadScene("GameMenu");
    driver.Step();
    auto loaded = driver.Events("scene_loaded");
    // Checked first because the next line indexes the second entry; the first entry is the load of
    // GameStart.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]["name"], "GameMenu");
    EXPECT_EQ(driver.Events("scene_unloaded").at(0)["name"], "GameStart");
}

} // namespace
} // namespace lw
