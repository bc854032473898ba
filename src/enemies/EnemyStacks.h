#pragma once
// The running stacks of one enemy status effect: every application adds a
// stack that ends on its own after its time, and the effect holds while any
// stack runs. Timed by the owner's Update against the scaled game clock, so
// applying and ending stacks allocates nothing once the list has grown.

#include <cstddef>
#include <vector>

namespace lw {

class EnemyStacks {
public:
    // Room for `room` stacks at once before the list grows.
    explicit EnemyStacks(size_t room = 4) { m_ends.reserve(room); }

    int count() const { return int(m_ends.size()); }
    // A new stack ending `seconds` of game time from now.
    void Add(float seconds);
    // Ends the stacks that are due by now; returns how many ended.
    int Expire();
    void Clear() { m_ends.clear(); }

private:
    std::vector<double> m_ends;
};

} // namespace lw
