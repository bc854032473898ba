/*
 * Keeps one list of listeners per event number in a single process-wide State and calls them in
 * place. AddEvent appends through Append, which hands out rising ids; PostEvent walks the list by
 * index; RemoveEvent and Clear erase at once only when no post is running, and otherwise mark
 * entries for Compact. postDepth counts nested posts and dirty records that marked entries are
 * waiting, so the outermost post does the sweep. Init must have run for scene unloads to reach
 * Clear.
 */
#include "data/EventDispatcher.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

#include <deque>
#include <exception>
#include <string>
#include <unordered_map>

namespace lw {
namespace {

enum class OwnerKind : uint8_t { None, Component, Object };

struct Listener {
    EventDispatcher::ListenerId id = 0;
    EventCallback callback;
    Handle<Component> component;
    ObjectHandle object;
    OwnerKind owner = OwnerKind::None;
    bool removed = false;

    // A listener without an owner has no handle to test, so it counts as alive until it is removed
    // or cleared.
    bool OwnerAlive() const {
        switch (owner) {
        case OwnerKind::Component:
            return component.Get() != nullptr;
        case OwnerKind::Object:
            return object.Get() != nullptr;
        case OwnerKind::None:
            break;
        }
        return true;
    }
};

// A deque keeps every listener at its address while others are appended, so
// a callback running in place survives listeners added from inside it.
// Entries are only marked removed while a post runs; they leave the lists
// when the outermost post returns.
struct State {
    std::unordered_map<int32_t, std::deque<Listener>> listeners;
    // Starts at 1, so the 0 that AddEvent returns for a null owner never names a listener.
    EventDispatcher::ListenerId nextId = 1;
    int postDepth = 0;
    bool dirty = false;
    int unloadSubscription = 0;
};

State& S() {
    static State s;
    return s;
}

void Compact(State& s) {
    for (auto& [id, list] : s.listeners)
        std::erase_if(list, [](const Listener& l) { return l.removed; });
    s.dirty = false;
}

EventDispatcher::ListenerId Append(EventID id, Listener listener) {
    State& s = S();
    listener.id = s.nextId++;
    EventDispatcher::ListenerId result = listener.id;
    s.listeners[int32_t(id)].push_back(std::move(listener));
    return result;
}

} // namespace

EventDispatcher::ListenerId EventDispatcher::AddEvent(EventID id, EventCallback callback) {
    Listener l;
    l.callback = std::move(callback);
    return Append(id, std::move(l));
}

EventDispatcher::ListenerId EventDispatcher::AddEvent(EventID id, EventCallback callback, Component* owner) {
    if (!LW_CHECK(owner != nullptr))
        return 0;
    Listener l;
    l.callback = std::move(callback);
    l.component = Handle<Component>(owner);
    l.owner = OwnerKind::Component;
    return Append(id, std::move(l));
}

EventDispatcher::ListenerId EventDispatcher::AddEvent(EventID id, EventCallback callback, GameObject* owner) {
    if (!LW_CHECK(owner != nullptr))
        return 0;
    Listener l;
    l.callback = std::move(callback);
    l.object = ObjectHandle(owner);
    l.owner = OwnerKind::Object;
    return Append(id, std::move(l));
}

void EventDispatcher::RemoveEvent(EventID id, ListenerId listener) {
    State& s = S();
    auto it = s.listeners.find(int32_t(id));
    if (it == s.listeners.end())
        return;
    std::deque<Listener>& list = it->second;
    for (auto l = list.rbegin(); l != list.rend(); ++l) {
        if (l->id != listener || l->removed)
            continue;
        if (s.postDepth > 0) {
            // Only marked, since this callback may be the one now running; erasing it would
            // destroy it in mid-call.
            l->removed = true;
            s.dirty = true;
        } else {
            // A reverse iterator's base lies one element further on, so next(l).base() is the
            // forward iterator to l itself.
            list.erase(std::next(l).base());
        }
        return;
    }
}

void EventDispatcher::PostEvent(EventID id, const std::any& argument) {
    State& s = S();
    auto it = s.listeners.find(int32_t(id));
    if (it == s.listeners.end())
        return;
    // This reference survives a rehash of the map when a callback registers for a new event; the
    // iterator may not, so the loop does not use it.
    std::deque<Listener>& list = it->second;
    // Listeners are appended in id order: everything past this id was added
    // during the post.
    const ListenerId lastBefore = s.nextId - 1;
    ++s.postDepth;
    // Goes by index because appending to a deque invalidates its iterators.
    for (size_t i = 0; i < list.size(); ++i) {
        Listener& l = list[i];
        // With ids 1 to 3 handed out, lastBefore is 3; a listener added by a callback gets 4 and
        // ends the loop.
        if (l.id > lastBefore)
            break;
        if (l.removed)
            continue;
        if (!l.OwnerAlive()) {
            l.removed = true;
            s.dirty = true;
            continue;
        }
        if (!l.callback)
            continue;
        // Catching everything also ensures that postDepth is lowered again below; a count left too
        // high would keep marked entries from being swept.
        try {
            l.callback(argument);
        } catch (const std::exception& e) {
            LW_LOG_ERROR("listener of event " + std::to_string(int32_t(id)) + " failed: " + e.what());
        } catch (...) {
            LW_LOG_ERROR("listener of event " + std::to_string(int32_t(id)) + " failed");
        }
    }
    if (--s.postDepth == 0 && s.dirty)
        Compact(s);
}

void EventDispatcher::Init() {
    State& s = S();
    if (s.unloadSubscription != 0)
        SceneManager::RemoveListener(s.unloadSubscription);
    s.unloadSubscription = SceneManager::AddSceneUnloaded([](const std::string&) { Clear(); });
}

void EventDispatcher::Clear() {
    State& s = S();
    if (s.postDepth == 0) {
        s.listeners.clear();
        return;
    }
    // Marks the lists of all events, so enclosing posts stop too; listeners added later in the
    // same post are unmarked and stay.
    for (auto& [id, list] : s.listeners)
        for (Listener& l : list)
            l.removed = true;
    s.dirty = true;
}

size_t EventDispatcher::ListenerCount(EventID id) {
    State& s = S();
    auto it = s.listeners.find(int32_t(id));
    if (it == s.listeners.end())
        return 0;
    // Listeners with a dead owner are left out of the count but not marked; a later post does
    // that.
    size_t n = 0;
    for (const Listener& l : it->second)
        if (!l.removed && l.OwnerAlive())
            ++n;
    return n;
}

} // namespace lw
