/*
 * Does calendar arithmetic on a single tick count: dates become day numbers and back, and local
 * time is UTC plus the offset the platform clock gives for that instant. FromDate and ParseIso
 * refuse bad input with an empty result, while the Add methods clamp to the supported range.
 * ParseIso mirrors ToIsoString, except that a text with an offset goes through UTC and comes back
 * in the device's own offset.
 */
#include "data/DateTime.h"

#include "platform/Time.h"

#include <cmath>
#include <cstdio>

namespace lw {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted first to make it round
    // down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day within the March-based year. 1 March gives 2 / 5 + 0 = 0, and 1 April gives (153 + 2) /
    // 5 = 31, the length of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is 0000-03-01 to 1970-01-01; 719162 is 0001-01-01 to 1970-01-01.
    return era * 146097 + int64_t(doe) - 719468 + 719162;
}

// The inverse of DaysFromCivil: splits off eras of 400 years (146097 days), then finds year, month
// and day counted from March. Day 0 gives z = 306, so mp = 10, and comes out as 1 January of year
// 1.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // The corrections take out leap days before the division, so the last day of a leap year does
    // not spill into the next: doe 1460 gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(int64_t(yoe) + era * 400 + (month <= 2));
}

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[month - 1];
}

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    int64_t millis = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
    return int64_t(WallClock().UtcOffsetMinutes(millis)) * DateTime::TicksPerMinute;
}

// The offset in force at a local wall-clock time: guess with the time read as
// UTC, then correct once (enough away from the hour that a change happens).
int64_t OffsetTicksAtLocal(int64_t localTicks) {
    // At +07:00, local 10:00 is first looked up as 10:00 UTC, then as 03:00 UTC, which is the real
    // instant.
    int64_t guess = OffsetTicksAtUtc(localTicks);
    return OffsetTicksAtUtc(localTicks - guess);
}

// Takes exactly `count` digits, so "5" fails where two are asked for. `pos` and `out` change only
// on success, so a caller must not use `out` after a failure.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size())
        return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

std::optional<DateTime> DateTime::FromDate(int year, int month, int day, int hour, int minute, int second,
                                           DateTimeKind kind) {
    // The order matters: a bad month ends the test before DaysInMonth can index its table with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    int64_t ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixMillis(int64_t millis, DateTimeKind kind) {
    return DateTime(UnixEpochTicks + millis * TicksPerMillisecond, kind);
}

DateTime DateTime::UtcNow() {
    return FromUnixMillis(WallClock().NowUtcMillis(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc)
        return *this;
    return DateTime(m_ticks - OffsetTicksAtLocal(m_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local)
        return *this;
    // Only the label changes here; the ticks already show local time, so adding the offset would
    // count it twice.
    if (m_kind == DateTimeKind::Unspecified)
        return DateTime(m_ticks, DateTimeKind::Local);
    return DateTime(m_ticks + OffsetTicksAtUtc(m_ticks), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left up to MaxTicks instead of adding first, so the sum cannot
    // overflow.
    if (ticks > 0 && m_ticks > MaxTicks - ticks)
        return DateTime(MaxTicks, m_kind);
    if (ticks < 0 && m_ticks < -ticks)
        return DateTime(0, m_kind);
    return DateTime(m_ticks + ticks, m_kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds))
        return *this;
    double ticks = std::round(seconds * double(TicksPerSecond));
    // The limits are tested while the value is still a double, because converting one that does
    // not fit int64_t is undefined. Infinities are caught here too; NaN would pass both tests and
    // is therefore handled above.
    if (ticks >= double(MaxTicks))
        return DateTime(MaxTicks, m_kind);
    if (ticks <= -double(MaxTicks))
        return DateTime(0, m_kind);
    return AddTicks(int64_t(ticks));
}

std::string DateTime::ToIsoString() const {
    int year, month, day;
    CivilFromDays(m_ticks / TicksPerDay, year, month, day);
    int64_t rest = m_ticks % TicksPerDay;
    int hour = int(rest / TicksPerHour);
    int minute = int(rest / TicksPerMinute % 60);
    int second = int(rest / TicksPerSecond % 60);
    int64_t fraction = rest % TicksPerSecond;

    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    std::string out(buf, size_t(n));
    if (fraction != 0) {
        // The leading zeros carry the place value and must stay: 2500000 ticks become "25", but
        // 500 ticks become "00005".
        std::snprintf(buf, sizeof buf, "%07lld", static_cast<long long>(fraction));
        std::string digits(buf);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        out += '.';
        out += digits;
    }
    if (m_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (m_kind == DateTimeKind::Local) {
        // Uses the offset in force at the stored time, not the one of today. The sign is split off
        // so that hours and minutes both print without one: -210 gives "-03:30".
        int64_t offsetMinutes = OffsetTicksAtLocal(m_ticks) / TicksPerMinute;
        char sign = offsetMinutes < 0 ? '-' : '+';
        int64_t a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(a / 60),
                      static_cast<long long>(a % 60));
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    // Reuses the range checks of FromDate, so hour 24 and second 60 are refused. Only the ticks
    // are taken over; the kind is decided by the suffix further down.
    std::optional<DateTime> date = FromDate(year, month, day, hour, minute, second);
    if (!date)
        return std::nullopt;
    int64_t ticks = date->m_ticks;

    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t digits = 0;
        int64_t fraction = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // An eighth digit is finer than a tick, so the text is refused and not rounded.
            if (digits == 7)
                return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0)
            return std::nullopt;
        // Scales the digits to ticks: "25" is read as 25, and five more factors of ten make it
        // 2500000.
        for (size_t i = digits; i < 7; ++i)
            fraction *= 10;
        ticks += fraction;
    }

    if (pos == text.size())
        return DateTime(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z') {
        if (pos + 1 != text.size())
            return std::nullopt;
        return DateTime(ticks, DateTimeKind::Utc);
    }
    if (text[pos] != '+' && text[pos] != '-')
        return std::nullopt;
    int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int offH, offM;
    if (!ReadDigits(text, pos, 2, offH) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offM) ||
        pos != text.size() || offH > 14 || offM > 59)
        return std::nullopt;
    // Local time is UTC plus the offset, so it is subtracted: 10:00+07:00 is 03:00 UTC. The range
    // is checked before constructing, because the constructor would clamp and silently give
    // another instant.
    int64_t utc = ticks - sign * (offH * TicksPerHour + offM * TicksPerMinute);
    if (utc < 0 || utc > MaxTicks)
        return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

} // namespace lw
