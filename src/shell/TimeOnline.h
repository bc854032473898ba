#pragma once
// Network time: the current time read from the "date" header of a web
// server's answer, so that arena and tournament periods, the first-open time
// and timed offers do not hang on the device clock. Each call makes its own
// request; nothing is cached. The time is not authenticated beyond what
// HTTPS gives: never base a security decision on it.
//
// Readings
// - Universal (TimeStyles::None): the header's clock time as it stands (GMT).
// - Local (TimeStyles::AssumeUniversal): that instant on the device's local
//   clock (the wall clock's time zone).
// When no usable answer comes (no network, time-out, no or a malformed
// "date" header) the device clock stands in: its UTC time for the universal
// reading, its local time for the local one. The header is parsed strictly
// (ParseHttpDate) and its name is matched without regard to case.
//
// Forms
// - GetTime, UTCValue, Value block the calling thread (the frame loop, for
//   every caller of the game) until the answer, for at most
//   kTimeoutSeconds.
// - GetTimeAsync, GetValueUTC, GetValue return at once; `onLoaded` runs on
//   the frame loop (through the HTTP client's main-thread queue) exactly
//   once, with the reading or its fallback. A null `onLoaded` is not called.
//
// The server is a setting: SetServerUrl, else the environment variable
// LANEWARDEN_TIME_SERVER, else kDefaultServer. Every reading is recorded in
// the event log as a "network_time" event with its form and source (and the
// reason when the device clock stood in), without the time itself, so that
// logs of scripted runs compare line by line.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace lw {

enum class TimeStyles { None = 0, AssumeUniversal = 1 };

// A clock reading as milliseconds since 1970-01-01 00:00:00 of its own clock:
// UTC for the universal reading, the device's local clock for the local one
// (so the field values of a date-time of that kind).
struct NetworkTime {
    int64_t clockMillis = 0;
    bool isLocal = false;
    // False when the device clock stood in for the server.
    bool fromServer = false;
};

class TimeOnline {
public:
    using OnLoaded = std::function<void(NetworkTime)>;

    static constexpr const char* kDefaultServer = "https://www.google.com/generate_204";
    static constexpr float kTimeoutSeconds = 5;

    static std::string ServerUrl();
    // An empty URL goes back to the environment's or the default server.
    static void SetServerUrl(std::string url);

    static NetworkTime GetTime(TimeStyles timeStyles);
    static NetworkTime UTCValue() { return GetTime(TimeStyles::None); }
    static NetworkTime Value() { return GetTime(TimeStyles::AssumeUniversal); }

    static void GetTimeAsync(OnLoaded onLoaded, TimeStyles timeStyles);
    static void GetValueUTC(OnLoaded onLoaded) { GetTimeAsync(std::move(onLoaded), TimeStyles::None); }
    static void GetValue(OnLoaded onLoaded) { GetTimeAsync(std::move(onLoaded), TimeStyles::AssumeUniversal); }

    // The device clock's reading in that style.
    static NetworkTime DeviceTime(TimeStyles timeStyles);
};

} // namespace lw
