/*
 * Makes event logs comparable between runs and describes where two of them part. Text is split
 * into lines, wall-clock instants are rewritten relative to the run's start, and the lines are
 * then compared as plain strings. Both logs must therefore have gone through the same rewriting
 * before they are compared. Reading and writing use the same form, one event to a line.
 */
#include "app/GoldenLog.h"

#include "data/DateTime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace lw::test {
namespace {

// The fields that hold an instant of the wall clock, by event type: when the
// first-reward reminder is due (now plus its delay), as Unix milliseconds or
// as ISO text in the local time zone.
struct WallClockField {
    std::string_view type;
    std::string_view field;
    // Chooses how the value is read: ISO text if true, integer milliseconds if false.
    bool iso;
};
constexpr WallClockField kWallClockFields[] = {
    {"notification_scheduled", "fireUtcMillis", false},
    {"first_reward_scheduled", "fire", true},
};

// Returns nothing for a value of the wrong kind or text that does not parse; the caller then
// leaves the field as it stands, so it shows up in the comparison.
std::optional<int64_t> InstantMillis(const nlohmann::ordered_json& value, bool iso) {
    if (!iso)
        return value.is_number_integer() ? std::optional<int64_t>(value.get<int64_t>()) : std::nullopt;
    if (!value.is_string())
        return std::nullopt;
    std::optional<DateTime> t = DateTime::ParseIso(value.get<std::string>());
    return t ? std::optional<int64_t>(t->ToUniversalTime().UnixMillis()) : std::nullopt;
}

std::string FromRunStart(int64_t millis, int64_t runStartMillis) {
    // Integer division truncates towards zero, so negative distances need their own rounding: -1
    // ms gives minute -1, and -60001 ms gives -2. On the other side, 86402000 ms gives 1440, the
    // two seconds being dropped.
    const int64_t ms = millis - runStartMillis;
    // Floored, so that the time the binary takes to start does not show.
    const int64_t minutes = ms >= 0 ? ms / 60000 : -((-ms + 59999) / 60000);
    return minutes >= 0 ? "run start + " + std::to_string(minutes) + " min"
                        : "run start - " + std::to_string(-minutes) + " min";
}

// The length of the shortest edit (lines removed plus lines added) that turns
// `a` into `b`, by Myers' greedy walk over the diagonals.
size_t EditLength(const std::vector<std::string>& a, size_t aBegin, size_t aEnd, const std::vector<std::string>& b,
                  size_t bBegin, size_t bEnd) {
    // Signed, because diagonals k = x - y run below zero.
    const long n = long(aEnd - aBegin);
    const long m = long(bEnd - bBegin);
    const long max = n + m;
    // Holds the furthest x reached on each diagonal. The zeros let the first pass start from at(1)
    // = 0. The two ranges must not both be empty, or that read would fall outside the vector;
    // CompareLogs returns earlier for equal logs.
    std::vector<long> v(size_t(2 * max + 2), 0);
    auto at = [&](long k) -> long& { return v[size_t(k + max + 1)]; };
    for (long d = 0; d <= max; ++d) {
        // After d edits only diagonals of d's parity can be reached, so this pass overwrites those
        // and reads its neighbours as the previous pass left them.
        for (long k = -d; k <= d; k += 2) {
            // Coming from k + 1 keeps x and adds a line of `b`; coming from k - 1 moves x on and
            // removes a line of `a`. The neighbour that got further wins.
            long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            long y = x - k;
            // Equal lines cost no edit, so they are followed as far as they go.
            while (x < n && y < m && a[aBegin + size_t(x)] == b[bBegin + size_t(y)]) {
                ++x;
                ++y;
            }
            at(k) = x;
            // Passes run in order of d, so the first one to reach both ends has the shortest edit.
            if (x >= n && y >= m)
                return size_t(d);
        }
    }
    return size_t(max);
}

// Prints the half-open range [from, to), numbered from 0 like the event in the report's first
// line.
void AppendLines(std::string& out, const char* title, const std::vector<std::string>& lines, size_t from, size_t to) {
    out += title;
    // Happens when one log ends where the other goes on, or when the logs differ from the first
    // event.
    if (from >= to)
        out += " (none)";
    out += "\n";
    for (size_t i = from; i < to; ++i)
        out += "  " + std::to_string(i) + "  " + lines[i] + "\n";
}

} // namespace

// A final newline adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives "a",
// "" and "b". Empty text gives no lines.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string WithoutWallClock(const std::string& line, int64_t runStartMillis) {
    // The ordered type keeps the fields in their printed order, which matters since lines are
    // compared as text. Text that is not JSON yields a discarded value instead of throwing, and
    // the line is returned as it came.
    nlohmann::ordered_json e = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!e.is_object() || !e.contains("type") || !e["type"].is_string())
        return line;
    // A line without a rewritten field is returned byte for byte, not printed anew.
    bool changed = false;
    for (const WallClockField& f : kWallClockFields) {
        if (e["type"].get<std::string>() != f.type || !e.contains(f.field))
            continue;
        if (std::optional<int64_t> millis = InstantMillis(e[f.field], f.iso)) {
            e[f.field] = FromRunStart(*millis, runStartMillis);
            changed = true;
        }
    }
    // Printed as the event log prints its lines.
    return changed ? e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : line;
}

LogDiff CompareLogs(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    constexpr size_t kContext = 3;
    constexpr size_t kShown = 6;
    LogDiff d;
    size_t prefix = 0;
    while (prefix < expected.size() && prefix < actual.size() && expected[prefix] == actual[prefix])
        ++prefix;
    if (prefix == expected.size() && prefix == actual.size())
        return d;
    // Limited to what the prefix left over, so no line is counted twice: for "a", "a" against "a"
    // the prefix is 1 and the suffix stays 0.
    size_t suffix = 0;
    while (suffix < expected.size() - prefix && suffix < actual.size() - prefix &&
           expected[expected.size() - 1 - suffix] == actual[actual.size() - 1 - suffix])
        ++suffix;
    // Only the middle is walked, which keeps long, nearly equal logs cheap and does not change the
    // edit's length.
    const size_t edits = EditLength(expected, prefix, expected.size() - suffix, actual, prefix, actual.size() - suffix);
    // removed - added is the difference in length; removed + added is the edit.
    const long grow = long(actual.size()) - long(expected.size());
    d.same = false;
    d.firstDifference = prefix;
    // With 10 expected events, 12 actual and 4 edits, 1 is missing and 3 are extra. A changed
    // event counts once in each.
    d.missing = size_t((long(edits) - grow) / 2);
    d.extra = size_t((long(edits) + grow) / 2);

    std::string& r = d.report;
    r = "the event logs part at event " + std::to_string(prefix) + " (counting from 0): " + std::to_string(d.missing) +
        " expected events missing, " + std::to_string(d.extra) + " unexpected events (expected " +
        std::to_string(expected.size()) + " events, got " + std::to_string(actual.size()) + ")\n";
    // The min keeps the unsigned subtraction from wrapping when fewer than kContext events precede
    // the difference.
    AppendLines(r, "same in both, before it:", expected, prefix - std::min(prefix, kContext), prefix);
    AppendLines(r, "expected:", expected, prefix, std::min(expected.size(), prefix + kShown));
    AppendLines(r, "actual:", actual, prefix, std::min(actual.size(), prefix + kShown));
    return d;
}

// An empty file gives an empty list, while nothing is returned for one that cannot be opened or
// read.
std::optional<std::vector<std::string>> ReadLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return Lines(text);
}

// Writes beside the target and renames at the end, so a failed write leaves the earlier log
// untouched. The inner block closes the stream before the rename.
bool WriteLog(const std::string& path, const std::vector<std::string>& lines) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Pushes buffered output out first, so that a failure such as a full disk shows in the
        // check below.
        out.flush();
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

} // namespace lw::test
