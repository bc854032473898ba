#pragma once
// A list of listeners that a widget calls when something happens (a click,
// a value change).
//
// Listeners are called in the order added. A listener may add or remove
// listeners while the event runs: one removed is not called afterwards, one
// added is first called the next time. Listeners belong to whoever added
// them; a widget copied from a template starts with none.

#include <functional>
#include <memory>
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

    int listenerCount() const {
        int n = 0;
        for (const Entry& e : m_entries)
            n += e.fn ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };

    void Compact() {
        if (m_depth == 0)
            std::erase_if(m_entries, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> m_entries;
    int m_nextId = 1;
    int m_depth = 0;
};

} // namespace lw
