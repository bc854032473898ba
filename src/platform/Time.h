#pragma once
// The frame's clocks. Game code reads time only through these (tests drive
// them by stepping the engine).
//
// deltaTime is the scaled step of the current frame, unscaledDeltaTime the
// real one; time() is the scaled time since the engine started, realtime()
// the unscaled time. The time scale multiplies every scaled value; it must
// be >= 0.

#include <cstdint>

namespace lw {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double realtime();
    static uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// The wall clock, injectable so tests can fix the date and time zone.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    // Milliseconds since the Unix epoch, UTC.
    virtual int64_t NowUtcMillis() const = 0;
    // The local time zone's offset from UTC at `utcMillis`, in minutes.
    virtual int UtcOffsetMinutes(int64_t utcMillis) const = 0;
};

IWallClock& WallClock();
// Installs a clock (null restores the system clock).
void SetWallClock(IWallClock* clock);

// A clock that stands still unless a test moves it.
class FixedWallClock : public IWallClock {
public:
    explicit FixedWallClock(int64_t utcMillis = 0, int offsetMinutes = 0) : now(utcMillis), offset(offsetMinutes) {}
    int64_t NowUtcMillis() const override { return now; }
    int UtcOffsetMinutes(int64_t) const override { return offset; }
    void AdvanceSeconds(double s) { now += int64_t(s * 1000.0); }
    int64_t now;
    int offset;
};

// A clock that runs with the frames: it reads `startUtcMillis` until the
// engine has stepped, then moves on by the engine's unscaled time, so a
// headless run at a fixed step sees the same date-time on the same frame
// every time. The time zone's offset is fixed.
class FrameWallClock : public IWallClock {
public:
    FrameWallClock(int64_t startUtcMillis, int offsetMinutes) : m_start(startUtcMillis), m_offset(offsetMinutes) {}
    int64_t NowUtcMillis() const override;
    int UtcOffsetMinutes(int64_t) const override { return m_offset; }

private:
    int64_t m_start;
    int m_offset;
};

} // namespace lw
