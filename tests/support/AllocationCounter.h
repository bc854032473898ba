#pragma once
// Counts heap allocations between Begin and End on every thread, and keeps
// the call path of the first one so that a test can say where it came from.

#include <string>

namespace lw::test {

class AllocationCounter {
public:
    static void Begin();
    // The allocations made since Begin so far (counting goes on).
    static long Count();
    // Stops counting and returns the allocations made since Begin.
    static long End();
    // The call path of the first allocation counted since Begin, innermost
    // call first, one function a line (the counter's own frames left out);
    // empty when there was none. Call it after End: it allocates.
    static std::string FirstCallPath();
};

} // namespace lw::test
