#pragma once
// A list of callbacks with arguments, run in the order added: the battle's
// component events (hp changed, knocked down, spawned, next step).
//
// Contract
// - Add returns an id for Remove; ids are never reused.
// - A callback added with an owner belongs to that component: from the moment
//   the owner is destroyed it is never called again, and the next Invoke
//   forgets it. A component that subscribes to another object's signal
//   passes itself as the owner (or keeps the id and removes it when it goes).
//   Add<&C::Method>(owner) subscribes a member function that way.
// - Invoke calls every callback added before it began; one added during an
//   Invoke first runs at the next, one removed during an Invoke is not
//   called after its removal. Invoking allocates nothing.
// - Subscribing builds a std::function: subscribe when a component wakes or
//   starts, not every frame.
// - Frame loop only.

#include "platform/Handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace lw {

template <class... Args> class Signal {
public:
    using Id = uint64_t;
    using Callback = std::function<void(Args...)>;

    Id Add(Callback callback) {
        if (!callback)
            return 0;
        Id id = m_nextId++;
        // While running, the list must not move under the callback being called.
        (m_running ? m_added : m_entries).push_back({id, std::move(callback), {}, false});
        return id;
    }
    Id Add(Component* owner, Callback callback) {
        if (!owner)
            return 0;
        Id id = Add(std::move(callback));
        if (id != 0) {
            Entry& e = (m_running ? m_added : m_entries).back();
            e.owner = Handle<Component>(owner);
            e.owned = true;
        }
        return id;
    }
    template <auto Method, class C> Id Add(C* owner) {
        return Add(static_cast<Component*>(owner), [owner](Args... args) { (owner->*Method)(args...); });
    }
    // Room for `extra` more callbacks than the signal holds now, so that a
    // subscription made later in a battle frame (a decoy's hp bar) does not
    // grow the list.
    void ReserveMore(size_t extra) { m_entries.reserve(m_entries.size() + extra); }
    void Remove(Id id) {
        for (size_t i = 0; i < m_added.size(); ++i)
            if (m_added[i].id == id) {
                m_added.erase(m_added.begin() + std::ptrdiff_t(i));
                return;
            }
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].id == id) {
                if (m_running) {
                    m_entries[i].id = 0;
                    m_dirty = true;
                } else {
                    m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
                }
                return;
            }
    }
    void Invoke(Args... args) {
        if (m_entries.empty())
            return;
        bool outer = !m_running;
        m_running = true;
        size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = m_entries[i];
            if (e.id == 0)
                continue;
            if (e.owned && !e.owner.Get()) {
                e.id = 0;
                m_dirty = true;
                continue;
            }
            e.callback(args...);
        }
        if (outer)
            Settle();
    }
    // Invoke, then forget the callbacks it called (a one-shot list); those
    // added while it ran stay for the next time.
    void InvokeAndClear(Args... args) {
        bool outer = !m_running;
        m_running = true;
        size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i)
            if (m_entries[i].id != 0) {
                m_entries[i].id = 0;
                const bool ownerGone = m_entries[i].owned && !m_entries[i].owner.Get();
                Callback call = std::move(m_entries[i].callback);
                if (!ownerGone)
                    call(args...);
            }
        m_dirty = m_dirty || count > 0;
        if (outer)
            Settle();
    }
    // Forgets every callback.
    void Clear() {
        m_added.clear();
        if (m_running) {
            for (Entry& e : m_entries)
                e.id = 0;
            m_dirty = true;
        } else {
            m_entries.clear();
        }
    }
    // What an Invoke now would call.
    bool Empty() const { return Count() == 0; }
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : m_entries)
            n += e.Live();
        for (const Entry& e : m_added)
            n += e.Live();
        return n;
    }

private:
    void Settle() {
        m_running = false;
        if (m_dirty) {
            std::erase_if(m_entries, [](const Entry& e) { return e.id == 0; });
            m_dirty = false;
        }
        if (!m_added.empty()) {
            for (Entry& e : m_added)
                m_entries.push_back(std::move(e));
            m_added.clear();
        }
    }

    struct Entry {
        Id id;
        Callback callback;
        Handle<Component> owner;
        bool owned;
        bool Live() const { return id != 0 && (!owned || owner.Get()); }
    };
    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    Id m_nextId = 1;
    bool m_running = false;
    bool m_dirty = false;
};

} // namespace lw
