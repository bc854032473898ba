#include "platform/Engine.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// The headless clock stands at its start until the engine steps, then runs
// with the engine's unscaled time: a paused game does not stop it.
TEST(FrameWallClock, RunsWithTheFramesFromItsStart) {
    FrameWallClock clock(1'772'359'200'000, 420);
    SetWallClock(&clock);
    {
        Engine engine;
        EXPECT_EQ(WallClock().NowUtcMillis(), 1'772'359'200'000);
        for (int f = 0; f < 60; ++f)
            engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(WallClock().NowUtcMillis(), 1'772'359'201'000);
        Time::SetTimeScale(0.0f);
        for (int f = 0; f < 30; ++f)
            engine.Tick(1.0f / 60.0f);
        Time::SetTimeScale(1.0f);
        EXPECT_EQ(WallClock().NowUtcMillis(), 1'772'359'201'500);
        EXPECT_EQ(WallClock().UtcOffsetMinutes(0), 420);
    }
    SetWallClock(nullptr);
}

} // namespace
} // namespace lw
