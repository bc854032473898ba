/*
 * Keeps one end time per stack on the game clock; Add appends it and Expire drops those reached.
 */
#include "enemies/EnemyStacks.h"

#include "platform/Time.h"

#include <cstddef>

namespace lw {

void EnemyStacks::Add(float seconds) {
    m_ends.push_back(Time::time() + double(seconds));
}

int EnemyStacks::Expire() {
    const double now = Time::time();
    size_t kept = 0;
    // Compacts in place and keeps the order: at time 5, ends of 4, 7 and 5 leave only 7, and 2 is
    // returned.
    for (size_t i = 0; i < m_ends.size(); ++i)
        if (m_ends[i] > now)
            m_ends[kept++] = m_ends[i];
    const int ended = int(m_ends.size() - kept);
    m_ends.resize(kept);
    return ended;
}

} // namespace lw
