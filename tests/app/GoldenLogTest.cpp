// The comparison behind the golden battles: it must see every difference and
// say where the logs part, or a changed battle would pass as unchanged.
#include "app/GoldenLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw::test {
namespace {

// Builds `count` events whose frame and gold both follow the index (event 7 has gold 107), so no
// two lines are equal and an expected edit count can't be met by matching the wrong event.
std::vector<std::string> Log(size_t count) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i)
        lines.push_back("{\"frame\":" + std::to_string(i) +
                        ",\"t\":0.0,\"type\":\"gold\",\"gold\":" + std::to_string(100 + i) + "}");
    return lines;
}

TEST(GoldenLog, CompareFindsWhereTheLogsPartAndHowManyEventsDiffer) {
    struct Case {
        const char* name;
        std::vector<std::string> actual;
        bool same;
        size_t first;
        size_t missing;
        size_t extra;
    };
    const std::vector<std::string> expected = Log(20);
    std::vector<std::string> changed = expected;
    // Lines are compared whole, so one altered field (gold 107 to 0) counts as one missing event
    // plus one extra.
    changed[7] = "{\"frame\":7,\"t\":0.0,\"type\":\"gold\",\"gold\":0}";
    std::vector<std::string> inserted = expected;
    // The new line goes in before index 12 although its frame is 11: the first difference is a
    // position in the log, not a frame number.
    inserted.insert(inserted.begin() + 12, "{\"frame\":11,\"t\":0.0,\"type\":\"lives\",\"lives\":19}");
    std::vector<std::string> removed = expected;
    // The end of the range is exclusive, so events 3 and 4 go and frame 5 moves up to index 3.
    removed.erase(removed.begin() + 3, removed.begin() + 5);
    std::vector<std::string> cut = expected;
    // The 15 events left all match, so the logs part at the shorter length, 15, with 20 - 15 = 5
    // missing.
    cut.resize(15);
    std::vector<std::string> swapped = expected;
    // The shortest edit keeps one of the two lines and moves the other, giving 1 missing and 1
    // extra; a count by position would give 2 and 2.
    std::swap(swapped[0], swapped[1]);
    const Case cases[] = {
        {"same", expected, true, 0, 0, 0},
        {"one event changed", changed, false, 7, 1, 1},
        {"one event inserted", inserted, false, 12, 0, 1},
        {"two events removed", removed, false, 3, 2, 0},
        {"the log ends early", cut, false, 15, 5, 0},
        {"nothing printed", {}, false, 0, 20, 0},
        {"two events swapped", swapped, false, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogDiff d = CompareLogs(expected, c.actual);
        EXPECT_EQ(d.same, c.same);
        // Equal logs must leave the report empty; the position and counts are checked only for
        // logs that differ.
        if (c.same) {
            EXPECT_TRUE(d.report.empty());
            continue;
        }
        EXPECT_EQ(d.firstDifference, c.first);
        EXPECT_EQ(d.missing, c.missing);
        EXPECT_EQ(d.extra, c.extra);
        EXPECT_NE(d.report.find("part at event " + std::to_string(c.first)), std::string::npos) << d.report;
    }
}

TEST(GoldenLog, ReportShowsTheContextAndBothSidesOfTheFirstDifference) {
    const std::vector<std::string> expected = Log(10);
    std::vector<std::string> actual = expected;
    actual[5] = "{\"frame\":5,\"t\":0.0,\"type\":\"lives\",\"lives\":0}";
    const std::string report = CompareLogs(expected, actual).report;
    // Event 4 is the same in both logs. The spaces around the index are part of the report's
    // layout, so changing that layout breaks these searches.
    const size_t context = report.find("  4  " + expected[4]);
    const size_t want = report.find("  5  " + expected[5]);
    const size_t got = report.find("  5  " + actual[5]);
    // These stop the test on a failed search, since npos is the largest size_t and would make the
    // order checks below meaningless.
    ASSERT_NE(context, std::string::npos) << report;
    ASSERT_NE(want, std::string::npos) << report;
    ASSERT_NE(got, std::string::npos) << report;
    EXPECT_LT(context, want);
    EXPECT_LT(want, got);
    // The events hold no spaces, so this pattern can match only an index column; event 1 lies four
    // before the difference, too far back to be shown.
    EXPECT_EQ(report.find("  1  "), std::string::npos) << "only a few events of context:\n" << report;
}

TEST(GoldenLog, WallClockInstantsBecomeTheirDistanceFromTheRunStart) {
    // 2026-12-28T04:00:00Z, and the reminder 90 min and a few seconds later.
    const int64_t start = 1798430400000;
    // 5,400,000 ms plus 4.2 s: the odd seconds must drop out, leaving 90 whole minutes.
    const int64_t due = start + 90 * 60000 + 4200;
    struct Case {
        const char* name;
        std::string line;
        std::string want;
    };
    // The ISO case is the same instant as `due`, 05:30:04.2 UTC written at +09:00. One millisecond
    // before the start gives -1 min, so minutes round down, not toward zero. The gold event keeps
    // its `fire` because the event type decides which fields are rewritten.
    const Case cases[] = {
        {"milliseconds",
         "{\"frame\":1,\"t\":0.017,\"type\":\"notification_scheduled\",\"fireUtcMillis\":" + std::to_string(due) +
             ",\"id\":1}",
         "{\"frame\":1,\"t\":0.017,\"type\":\"notification_scheduled\",\"fireUtcMillis\":\"run start + 90 "
         "min\",\"id\":1}"},
        {"ISO text in another time zone",
         "{\"frame\":1,\"t\":0.017,\"type\":\"first_reward_scheduled\",\"count\":1,\"fire\":\"2026-12-28T14:30:04.2+09:"
         "00\"}",
         "{\"frame\":1,\"t\":0.017,\"type\":\"first_reward_scheduled\",\"count\":1,\"fire\":\"run start + 90 min\"}"},
        {"before the start",
         "{\"frame\":1,\"t\":0.017,\"type\":\"notification_scheduled\",\"fireUtcMillis\":" + std::to_string(start - 1) +
             "}",
         "{\"frame\":1,\"t\":0.017,\"type\":\"notification_scheduled\",\"fireUtcMillis\":\"run start - 1 min\"}"},
        {"another event's field of that name", "{\"frame\":3,\"t\":0.05,\"type\":\"gold\",\"fire\":\"x\"}",
         "{\"frame\":3,\"t\":0.05,\"type\":\"gold\",\"fire\":\"x\"}"},
        {"not JSON", "lanewarden: oops", "lanewarden: oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the whole line also checks that field order and number text such as 0.017
        // survive the rewrite.
        EXPECT_EQ(WithoutWallClock(c.line, start), c.want);
    }
}

} // namespace
} // namespace lw::test
