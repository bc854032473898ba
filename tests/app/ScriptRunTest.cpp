// The runner of the scripted battles reads a crashed binary as a failed run.
#include "app/ScriptRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace lw::test {
namespace {

TEST(ScriptRun, ExitCodeOfAChildKilledBySignalIsNotSuccess) {
    EXPECT_EQ(ExitCode(std::system("exit 0")), 0);
    EXPECT_EQ(ExitCode(std::system("exit 3")), 3);
    EXPECT_EQ(ExitCode(std::system("kill -SEGV $$")), 128 + SIGSEGV);
    EXPECT_EQ(ExitCode(std::system("kill -ABRT $$")), 128 + SIGABRT);
}

} // namespace
} // namespace lw::test
