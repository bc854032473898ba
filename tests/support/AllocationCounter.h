#pragma once
// Counts heap allocations between Begin and End on every thread.

namespace lw::test {

class AllocationCounter {
public:
    static void Begin();
    // Stops counting and returns the allocations made since Begin.
    static long End();
};

} // namespace lw::test
