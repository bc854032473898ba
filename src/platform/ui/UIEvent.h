#pragma once
// A list of listeners that a widget calls when something happens (a click,
// a value change).
//
// Listeners are called in the order added, then the calls a template bound
// to the event (see UIMethods.h). A listener may add or remove listeners
// while the event runs: one removed is not called afterwards, one added is
// first called the next time. Listeners belong to whoever added them: a copy
// of a widget keeps the template's bound calls but no listeners.

#include "platform/ui/UIMethods.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace lw {

template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        int id = m_nextId++;
        if (fn)
            m_entries.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }

    void RemoveListener(int id) {
        for (Entry& e : m_entries)
            if (e.id == id)
                e.fn.reset();
        Compact();
    }

    void RemoveAllListeners() {
        for (Entry& e : m_entries)
            e.fn.reset();
        Compact();
    }

    void Invoke(Args... args) {
        InvokeListeners(args...);
        if (!calls.empty()) {
            nlohmann::json value = ValueOf(args...);
            for (size_t i = 0; i < calls.size(); ++i)
                UIMethods::Run(calls[i], value);
        }
    }

    int listenerCount() const {
        int n = 0;
        for (const Entry& e : m_entries)
            n += e.fn ? 1 : 0;
        return n;
    }

    // The calls bound by a template, run after the listeners.
    std::vector<PersistentCall> calls;

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };

    void InvokeListeners(Args... args) {
        ++m_depth;
        size_t n = m_entries.size();
        for (size_t i = 0; i < n && i < m_entries.size(); ++i) {
            // Holding the listener keeps it alive if it removes itself.
            std::shared_ptr<Listener> fn = m_entries[i].fn;
            if (fn)
                (*fn)(args...);
        }
        --m_depth;
        Compact();
    }

    // The event's value as bound methods take it (null when it has none).
    static nlohmann::json ValueOf(Args... args) {
        if constexpr (sizeof...(Args) == 1) {
            using V = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>)
                return nlohmann::json(args...);
        }
        return nullptr;
    }

    void Compact() {
        if (m_depth == 0)
            std::erase_if(m_entries, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> m_entries;
    int m_nextId = 1;
    int m_depth = 0;
};

// In templates an event is the list of its bound calls.
template <class... Args> struct FieldCodec<UIEvent<Args...>> {
    static bool Read(const nlohmann::json& j, UIEvent<Args...>& out, const RefMap& refs) {
        std::vector<PersistentCall> calls;
        if (!FieldCodec<std::vector<PersistentCall>>::Read(j, calls, refs))
            return false;
        out.calls = std::move(calls);
        return true;
    }
    static void Copy(UIEvent<Args...>& d, const UIEvent<Args...>& s, const RefMap& refs) {
        FieldCodec<std::vector<PersistentCall>>::Copy(d.calls, s.calls, refs);
    }
};

} // namespace lw
