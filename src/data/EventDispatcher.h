#pragma once
// The game's one publish-and-subscribe channel, keyed by EventID. Static and
// process-wide; every listener is forgotten when a scene unloads, so each
// scene hears only the listeners of its own objects.
//
// Contract
// - PostEvent calls the listeners of the identifier synchronously, in the
//   order they were added, and returns after the last one. Posting an
//   identifier that nobody listens to does nothing.
// - The argument is one value of any type (empty for "no argument"); the
//   table in EventID.h says what each poster passes. Read it with EventArg<T>,
//   which gives null for an empty argument or another type.
// - GraphicChanged is posted before the new level is stored: its listeners
//   must use the argument, not the stored value.
// - A listener may post, add or remove listeners, or destroy objects during a
//   post. Listeners added during a post are first called by the next post;
//   a listener removed during a post is not called after its removal; a clear
//   (scene unload) during a post stops the rest of that post.
// - A listener registered with an owner (a component or an object) is skipped
//   and dropped once its owner is destroyed, so a post never calls into a
//   destroyed object. Scene components pass themselves as the owner.
// - A listener that throws is logged and the post goes on with the others.
// - Frame loop only. A post allocates nothing.

#include "data/EventID.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace lw {

class Component;
class GameObject;

using EventCallback = std::function<void(const std::any& argument)>;

class EventDispatcher {
public:
    // Names one registration; callbacks cannot be compared, so RemoveEvent
    // takes the id that AddEvent returned. Ids are never reused.
    using ListenerId = uint64_t;

    // Appends a listener. Adding the same callback twice calls it twice per post.
    static ListenerId AddEvent(EventID id, EventCallback callback);
    static ListenerId AddEvent(EventID id, EventCallback callback, Component* owner);
    static ListenerId AddEvent(EventID id, EventCallback callback, GameObject* owner);

    // Removes that registration from the list of `id`; nothing if it is not there.
    static void RemoveEvent(EventID id, ListenerId listener);

    static void PostEvent(EventID id, const std::any& argument = {});

    // Subscribes the bus to scene unloading (a run-on-load hook). Calling it
    // again replaces the earlier subscription, so it never subscribes twice.
    static void Init();

    // Forgets every listener: what a scene unload does.
    static void Clear();

    // Listeners of `id` that a post would call now (tests and diagnostics).
    static size_t ListenerCount(EventID id);
};

// The event's argument as a T, or null when it is empty or holds another type.
template <class T> const T* EventArg(const std::any& argument) {
    return std::any_cast<T>(&argument);
}

} // namespace lw
