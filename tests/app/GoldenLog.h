#pragma once
// Golden event logs: the event log of a seeded scripted battle as the game
// printed it when its golden was made (tests/app/golden/<name>.jsonl, one
// event per line), compared event by event with a new run.
//
// The logs are compared as lines: the game prints each event with its fields
// in a fixed order, so the same events print the same line. The only fields
// rewritten before the comparison are instants of the wall clock (when a
// reminder is due), which differ from run to run; they become their distance
// from the run's start, which is the game's own (the reminder's delay).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::test {

// The lines of `text` without their line ends; a last line without one counts.
std::vector<std::string> Lines(std::string_view text);

// `line` with every wall-clock instant the table of GoldenLog.cpp names in its
// event written as whole minutes from `runStartMillis` (Unix milliseconds,
// taken before the run started): "run start + 90 min". A line that is not a
// JSON object, or has no such field, comes back as it is.
std::string WithoutWallClock(const std::string& line, int64_t runStartMillis);

// How two logs differ. `firstDifference` is the index of the first event in
// which they part (the shorter log's length when one is the start of the
// other); `missing` and `extra` count the events of the shortest edit that
// turns the expected log into the actual one.
struct LogDiff {
    bool same = true;
    size_t firstDifference = 0;
    size_t missing = 0;
    size_t extra = 0;
    // For a failed test: the first differing events of both logs with their
    // indices, a few events of context before them, and the counts.
    std::string report;
};
LogDiff CompareLogs(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

// The lines of the file at `path`; none when it cannot be read.
std::optional<std::vector<std::string>> ReadLog(const std::string& path);
// Writes `lines` to `path` (through a temporary file, so a failed write leaves
// the old file whole); false when it could not.
bool WriteLog(const std::string& path, const std::vector<std::string>& lines);

} // namespace lw::test
