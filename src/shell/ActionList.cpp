#include "shell/ActionList.h"

#include <algorithm>

namespace lw {

ActionList::Id ActionList::Add(std::function<void()> action) {
    Id id = m_nextId++;
    m_entries.push_back({id, std::move(action)});
    return id;
}

void ActionList::Remove(Id id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

void ActionList::Invoke() {
    // The ids present now; each is looked up again before its call.
    std::vector<Id> ids;
    ids.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        ids.push_back(e.id);
    for (Id id : ids) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_entries.end() || !it->action)
            continue;
        // A copy, so that the callback may remove itself while it runs.
        std::function<void()> action = it->action;
        action();
    }
}

} // namespace lw
