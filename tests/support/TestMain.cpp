#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Expected failures log errors on purpose; keep the output to what a failing test shows.
    if (!std::getenv("LW_TEST_VERBOSE"))
        lw::Log::SetPrintEnabled(false);
    return RUN_ALL_TESTS();
}
