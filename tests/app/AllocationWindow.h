#pragma once
// A window of steady battle frames under the counting allocator: how many
// allocations it saw, in which frame the first came, and from where.

#include "support/AllocationCounter.h"

#include <string>

namespace lw::test {

struct AllocationWindow {
    long allocations = 0;
    int firstFrame = 0;
    std::string firstPath;
};

// Counts the allocations of `frames` calls of `step`, one frame each.
template <class Step> AllocationWindow CountAllocationsOver(int frames, Step&& step) {
    AllocationWindow w;
    AllocationCounter::Begin();
    for (int f = 1; f <= frames; ++f) {
        step();
        if (w.firstFrame == 0 && AllocationCounter::Count() > 0)
            w.firstFrame = f;
    }
    w.allocations = AllocationCounter::End();
    w.firstPath = AllocationCounter::FirstCallPath();
    return w;
}

inline std::string DescribeAllocations(const AllocationWindow& w) {
    return std::to_string(w.allocations) + " allocations, the first in frame " + std::to_string(w.firstFrame) +
           " from:\n" + w.firstPath;
}

// A minute of steady frames.
inline constexpr int kSteadyFrames = 3600;

} // namespace lw::test
