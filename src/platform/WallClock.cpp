/*
 * Supplies the current wall clock through one process-wide pointer, which starts at the system
 * clock and can be swapped for another clock that the caller must keep alive while it is
 * installed.
 */
#include "platform/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace lw {
namespace {

class SystemWallClock : public IWallClock {
public:
    int64_t NowUtcMillis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    int UtcOffsetMinutes(int64_t utcMillis) const override {
        std::time_t t = std::time_t(utcMillis / 1000);
        std::tm local{};
        if (!localtime_r(&t, &local))
            return 0;
        // tm_gmtoff counts seconds east of UTC, so 19800 gives 330 minutes.
        return int(local.tm_gmtoff / 60);
    }
};

SystemWallClock g_system;
IWallClock* g_clock = &g_system;

} // namespace

IWallClock& WallClock() {
    return *g_clock;
}

void SetWallClock(IWallClock* clock) {
    g_clock = clock ? clock : &g_system;
}

int64_t FrameWallClock::NowUtcMillis() const {
    return m_start + int64_t(std::floor(Time::realtime() * 1000.0));
}

} // namespace lw
