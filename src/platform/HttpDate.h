#pragma once
// Reading the date of an HTTP header ("Date", "Last-Modified").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

// Seconds since the Unix epoch for a date in the fixed-length HTTP format,
// "Sun, 06 Nov 1994 08:49:37 GMT", always GMT. Strict: exact length, English
// day and month names in that case, two-digit fields with leading zeros, a
// real calendar date whose day name matches it, seconds 00 to 59, years
// 0001 to 9999. Anything else (the obsolete RFC 850 and asctime forms
// included) gives none. Independent of the locale and the time zone.
std::optional<int64_t> ParseHttpDate(std::string_view text);
// That format for seconds since the Unix epoch (years 1 to 9999; outside,
// the nearest end of that range).
std::string FormatHttpDate(int64_t seconds);

} // namespace lw
