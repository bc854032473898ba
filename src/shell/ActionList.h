#pragma once
// A list of callbacks without arguments, run in the order added. A callback
// may add or remove callbacks while the list runs: one added then first runs
// at the next Invoke, one removed is not called after its removal.
// Frame loop only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace lw {

class ActionList {
public:
    using Id = uint64_t;

    // Returns an id for Remove; ids are never reused.
    Id Add(std::function<void()> action);
    void Remove(Id id);
    void Invoke();
    void Clear() { m_entries.clear(); }
    size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        Id id;
        std::function<void()> action;
    };
    std::vector<Entry> m_entries;
    Id m_nextId = 1;
};

} // namespace lw
