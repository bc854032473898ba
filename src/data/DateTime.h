#pragma once
// A calendar date and time of day in 100-nanosecond ticks since
// 0001-01-01T00:00:00, with its kind: UTC, local time of the device, or
// unspecified. The stored time keys of the player data are of this type; the
// default value (tick 0) means "never set".
//
// Comparisons and equality look at the ticks only, as plain date-times;
// compare instants by converting both sides with ToUniversalTime first.
// "Now" comes from the platform wall clock, so tests can fix it.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // 9999-12-31T23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are clamped.
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : m_ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_kind(kind) {}

    // None when a field is out of range (month 13, 30 February, ...).
    static std::optional<DateTime> FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMillis(int64_t millis, DateTimeKind kind = DateTimeKind::Utc);

    static DateTime UtcNow();
    // The device's local time now.
    static DateTime Now();

    int64_t ticks() const { return m_ticks; }
    DateTimeKind kind() const { return m_kind; }
    bool IsDefault() const { return m_ticks == 0; }
    int64_t UnixMillis() const { return (m_ticks - UnixEpochTicks) / TicksPerMillisecond; }

    // Unspecified times are taken as local, as the device clock shows them.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Midnight of the same calendar day, of the same kind.
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TicksPerDay, m_kind); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // ISO-8601 round-trip text: 2024-05-01T10:20:30.25 followed by "Z" for
    // UTC, the local offset ("+07:00") for local, nothing for unspecified.
    // The fraction has up to seven digits, trailing zeros dropped, and is left
    // out when zero.
    std::string ToIsoString() const;
    // Reads that form back: "Z" gives UTC; an offset gives the same instant
    // as local time of the device; no suffix gives unspecified. None for any
    // other text.
    static std::optional<DateTime> ParseIso(std::string_view text);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_ticks == b.m_ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.m_ticks <=> b.m_ticks; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

} // namespace lw
