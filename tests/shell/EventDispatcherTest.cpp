/*
 * Checks the event bus: callbacks register under an EventID, a post runs them in the order they
 * were added, and the argument travels in a std::any that EventArg reads back by type. Several
 * tests change the bus while it is posting, by adding, removing, clearing, posting again or
 * throwing, and pin down who is still called. The bus is static state shared between tests, so the
 * fixture clears it before and after each one. The scene fixture adds an engine and scenes to
 * check that listeners go away with their owner or their scene.
 */
#include "data/EventDispatcher.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lw {
namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;

    void SetUp() override { EventDispatcher::Clear(); }
    // Callbacks made by Note hold the address of the fixture, so none may stay on the bus once the
    // test is over.
    void TearDown() override { EventDispatcher::Clear(); }

    // Gives a listener that ignores its argument and appends the name to calls, so the order of
    // calls can be compared as a list. The name is captured by value because the parameter is gone
    // by the time the listener runs.
    EventCallback Note(std::string name) {
        return [this, name](const std::any&) { calls.push_back(name); };
    }
};

TEST_F(EventDispatcherTest, PostingWithoutListenersDoesNothing) {
    EventDispatcher::PostEvent(EventID::GemChanged, 5);
    // A listener on another event shows that a post reaches only the list of its own event.
    EventDispatcher::AddEvent(EventID::CrystalChanged, Note("crystal"));
    EventDispatcher::PostEvent(EventID::GemChanged, 5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::GemChanged), 0u);
}

TEST_F(EventDispatcherTest, ListenersRunInOrderWithTheArgument) {
    std::vector<int> seen;
    // EventArg gives a pointer that is null when the type differs. The post below carries an int,
    // so the pointer can be dereferenced here.
    EventDispatcher::AddEvent(EventID::GemChanged, [&](const std::any& a) { seen.push_back(*EventArg<int>(a)); });
    EventDispatcher::AddEvent(EventID::GemChanged, [&](const std::any& a) { seen.push_back(*EventArg<int>(a) * 10); });
    EventDispatcher::PostEvent(EventID::GemChanged, 3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

TEST_F(EventDispatcherTest, ArgumentsOfAnotherTypeOrNoneReadAsNull) {
    // Starts as a non-null marker that is not dereferenced, so finding nullptr afterwards proves
    // that the callback ran and that EventArg refused the string.
    const int* asInt = reinterpret_cast<const int*>(1);
    bool empty = false;
    EventDispatcher::AddEvent(EventID::PlayerNameChanged, [&](const std::any& a) {
        asInt = EventArg<int>(a);
        empty = !a.has_value();
    });
    EventDispatcher::PostEvent(EventID::PlayerNameChanged, std::string("Ann"));
    EXPECT_EQ(asInt, nullptr);
    EventDispatcher::PostEvent(EventID::PlayerNameChanged);
    EXPECT_TRUE(empty);
}

TEST_F(EventDispatcherTest, ACallbackAddedTwiceRunsTwiceUntilOneRemoval) {
    EventCallback cb = Note("a");
    // Each registration has its own id, and removal goes by that id. The callback itself could not
    // serve, as two std::function objects cannot be compared with each other.
    EventDispatcher::ListenerId first = EventDispatcher::AddEvent(EventID::BadgesChanged, cb);
    EventDispatcher::ListenerId second = EventDispatcher::AddEvent(EventID::BadgesChanged, cb);
    EXPECT_NE(first, second);
    EventDispatcher::PostEvent(EventID::BadgesChanged, 1);
    EXPECT_EQ(calls.size(), 2u);
    EventDispatcher::RemoveEvent(EventID::BadgesChanged, second);
    EventDispatcher::PostEvent(EventID::BadgesChanged, 1);
    // Two calls come from the first post and one from the second.
    EXPECT_EQ(calls.size(), 3u);
    EventDispatcher::RemoveEvent(EventID::BadgesChanged, first);
    // Removing an id again, or under an event that does not hold it, must be harmless.
    EventDispatcher::RemoveEvent(EventID::BadgesChanged, first);
    EventDispatcher::RemoveEvent(EventID::GemChanged, first);
    EventDispatcher::PostEvent(EventID::BadgesChanged, 1);
    EXPECT_EQ(calls.size(), 3u) << "every callback removed: nothing runs";
}

TEST_F(EventDispatcherTest, ListenersAddedDuringAPostHearTheNextPost) {
    EventDispatcher::AddEvent(EventID::GemChanged, [this](const std::any&) {
        calls.push_back("outer");
        // Enough additions that any vector-backed list would reallocate under us.
        for (int i = 0; i < 64; ++i)
            EventDispatcher::AddEvent(EventID::GemChanged, Note("added"));
        calls.push_back("outer done");
    });
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer done"}));
    calls.clear();
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    // The outer listener notes two names, and the 64 listeners added by the first post run once
    // each. The 64 that this post adds wait for the next one; if they ran too, the count would be
    // 130.
    EXPECT_EQ(calls.size(), 2u + 64u);
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringAPostAreNotCalledAfterwards) {
    // The callback captures both ids by reference because they are known only once AddEvent has
    // returned. They are set before the post, so the callback sees the real values.
    EventDispatcher::ListenerId later = 0;
    EventDispatcher::ListenerId self = 0;
    self = EventDispatcher::AddEvent(EventID::GemChanged, [&](const std::any&) {
        calls.push_back("first");
        // This listener is registered but has not had its turn, so the running post has to notice
        // the removal before it gets there.
        EventDispatcher::RemoveEvent(EventID::GemChanged, later);
        // The callback removes itself while it is running, so the bus must keep the function
        // object alive until the call returns.
        EventDispatcher::RemoveEvent(EventID::GemChanged, self);
    });
    later = EventDispatcher::AddEvent(EventID::GemChanged, Note("later"));
    EventDispatcher::AddEvent(EventID::GemChanged, Note("last"));
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    calls.clear();
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"last"});
}

TEST_F(EventDispatcherTest, ListenersMayPostFurtherEvents) {
    EventDispatcher::AddEvent(EventID::GemChanged, [this](const std::any& a) {
        calls.push_back("gem " + std::to_string(*EventArg<int>(a)));
        // Ends the recursion at 3.
        if (*EventArg<int>(a) < 3)
            EventDispatcher::PostEvent(EventID::GemChanged, *EventArg<int>(a) + 1);
        // A nested post runs to its end before this line is reached. The chain from 1 to 3
        // therefore notes the three gem calls first, and the three pings follow as the calls
        // unwind.
        EventDispatcher::PostEvent(EventID::PingGem);
    });
    EventDispatcher::AddEvent(EventID::PingGem, Note("ping"));
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"gem 1", "gem 2", "gem 3", "ping", "ping", "ping"}));
}

TEST_F(EventDispatcherTest, AClearDuringAPostStopsThatPost) {
    EventDispatcher::AddEvent(EventID::GemChanged, [this](const std::any&) {
        calls.push_back("first");
        EventDispatcher::Clear();
        // This listener joins the same event after the clear, yet the running post must not reach
        // it. It is heard from the next post on.
        EventDispatcher::AddEvent(EventID::GemChanged, Note("new scene"));
    });
    EventDispatcher::AddEvent(EventID::GemChanged, Note("old scene"));
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"new scene"});
}

TEST_F(EventDispatcherTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // The event carries an int, so this cast throws std::bad_any_cast.
    EventDispatcher::AddEvent(EventID::GemChanged, [](const std::any& a) { (void)std::any_cast<std::string>(a); });
    // An int does not derive from std::exception, so a handler for that type alone would let this
    // one escape the post.
    EventDispatcher::AddEvent(EventID::GemChanged, [](const std::any&) { throw 5; });
    EventDispatcher::AddEvent(EventID::GemChanged, Note("after"));
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

// An empty component that lets a listener be owned by a component instead of a whole game object.
class MarkerComponent : public Component {};

class EventDispatcherSceneTest : public EventDispatcherTest {
protected:
    Engine engine;

    void SetUp() override {
        EventDispatcherTest::SetUp();
        SceneManager::ResetForTests();
        SceneManager::ClearRegistry();
    }
    void TearDown() override {
        // Scene builders registered by a test capture the fixture, so they are dropped before it
        // goes. The base part comes last, the reverse of SetUp.
        SceneManager::ResetForTests();
        SceneManager::ClearRegistry();
        EventDispatcherTest::TearDown();
    }
};

// Listeners with an owner are never called once the owner is gone, also
// when a listener destroys its own object during the post.
TEST_F(EventDispatcherSceneTest, ListenersOfDestroyedOwnersAreSkippedAndDropped) {
    GameObject* a = engine.CreateObject("A");
    GameObject* b = engine.CreateObject("B");
    MarkerComponent* bc = b->AddComponent<MarkerComponent>();
    EventDispatcher::AddEvent(
        EventID::HeroUnlocked,
        [this, a](const std::any&) {
            calls.push_back("a destroys itself");
            Destroy(a);
        },
        a);
    // Shares its owner with the listener above, which destroys that owner. No tick runs in
    // between, so the call to Destroy alone has to silence this one.
    EventDispatcher::AddEvent(EventID::HeroUnlocked, Note("a again"), a);
    EventDispatcher::AddEvent(EventID::HeroUnlocked, Note("b"), bc);
    EventDispatcher::AddEvent(EventID::HeroUnlocked, Note("free"));
    EventDispatcher::PostEvent(EventID::HeroUnlocked);
    EXPECT_EQ(calls, (std::vector<std::string>{"a destroys itself", "b", "free"}));

    calls.clear();
    // Only the component is destroyed and object B stays, so the listener must follow the
    // component it was given as owner.
    engine.Destroy(bc);
    engine.Tick(1.0f / 60);
    EventDispatcher::PostEvent(EventID::HeroUnlocked);
    EXPECT_EQ(calls, std::vector<std::string>{"free"});
    // The count shows that listeners of dead owners are taken off the list and not just passed
    // over.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::HeroUnlocked), 1u);
}

TEST_F(EventDispatcherSceneTest, ASceneChangeForgetsTheOldScenesListeners) {
    EventDispatcher::Init();
    EventDispatcher::Init();
    SceneManager::RegisterScene("First", [this] {
        GameObject* o = CreateObject("Counter");
        EventDispatcher::AddEvent(EventID::GemChanged, Note("first scene"), o);
    });
    SceneManager::RegisterScene("Second", [this] {
        GameObject* o = CreateObject("Counter");
        EventDispatcher::AddEvent(EventID::GemChanged, Note("second scene"), o);
    });
    // A persistent listener without an owner goes too: the bus forgets everything.
    EventDispatcher::AddEvent(EventID::GemChanged, Note("before any scene"));

    SceneManager::LoadScene("First", true);
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    // The listener added before any scene is still heard after the first load and is gone only
    // after the change to Second.
    EXPECT_EQ(calls, (std::vector<std::string>{"before any scene", "first scene"}));

    calls.clear();
    // The old listeners must be dropped before the builder of Second runs, otherwise the one it
    // adds would be lost with them.
    SceneManager::LoadScene("Second", true);
    EventDispatcher::PostEvent(EventID::GemChanged, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"second scene"}) << "once per scene, though Init ran twice";
}

} // namespace
} // namespace lw
