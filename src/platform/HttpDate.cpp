/*
 * Converts between the fixed-length HTTP date and seconds since 1970 using integer arithmetic and
 * fixed English names. Parsing checks the shape first, then the range of each field, and last the
 * day name against the computed day count; the later steps rely on the earlier ones. Formatting
 * clamps its input to years that fit four digits and then runs the same calendar formulas
 * backwards.
 */
#include "platform/HttpDate.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lw {
namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The digits text[at, at + count) as a number, or -1 if any is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    // No bound is tested here, so the caller must have checked the length of the text first.
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

template <size_t N> int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return int(i);
    return -1;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[size_t(month - 1)];
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar
// (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // therefore belong to the year before.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years or 146097 days. For 6 Nov 1994 the era is 4, dayOfYear 250 and dayOfEra
    // 144155, so the result is 584388 + 144155 - 719468 = 9075.
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

std::optional<int64_t> ParseHttpDate(std::string_view text) {
    // 0         1         2
    // 01234567890123456789012345678
    // Sun, 06 Nov 1994 08:49:37 GMT
    if (text.size() != 29)
        return std::nullopt;
    if (text[3] != ',' || text[4] != ' ' || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' || text[19] != ':' ||
        text[22] != ':' || text[25] != ' ' || text.substr(26) != "GMT")
        return std::nullopt;

    const int weekday = IndexOf(kDayNames, text.substr(0, 3));
    // An unknown name gives -1 + 1 = 0, which the month < 1 test below rejects before DaysInMonth
    // can index with it.
    const int month = IndexOf(kMonthNames, text.substr(8, 3)) + 1;
    const int day = Digits(text, 5, 2);
    const int year = Digits(text, 12, 4);
    const int hour = Digits(text, 17, 2);
    const int minute = Digits(text, 20, 2);
    const int second = Digits(text, 23, 2);
    if (weekday < 0 || month < 1 || year < 1 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;

    const int64_t days = DaysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday (index 4).
    if ((days % 7 + 7 + 4) % 7 != weekday)
        return std::nullopt;
    // For 6 Nov 1994 08:49:37 this is 9075 * 86400 + 31777 = 784111777.
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::string FormatHttpDate(int64_t seconds) {
    // 0001-01-01T00:00:00 and 9999-12-31T23:59:59.
    seconds = std::clamp<int64_t>(seconds, DaysFromCivil(1, 1, 1) * 86400, DaysFromCivil(10000, 1, 1) * 86400 - 1);
    int64_t days = seconds / 86400, rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 becomes day -1 with
    // 86399 seconds left, 23:59:59 on 31 Dec 1969.
    if (rest < 0)
        rest += 86400, --days;
    // The inverse of DaysFromCivil (H. Hinnant's civil_from_days).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // The corrections take out the leap days, so that the last day of a leap year isn't counted
    // into the next one. Day 144155 of the era gives year 394.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2);
    const int weekday = int((days % 7 + 7 + 4) % 7);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", std::string(kDayNames[weekday]).c_str(), day,
                  std::string(kMonthNames[month - 1]).c_str(), int(year), int(rest / 3600), int(rest / 60 % 60),
                  int(rest % 60));
    return buf;
}

} // namespace lw
