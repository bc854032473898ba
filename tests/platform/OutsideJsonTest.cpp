// Outside JSON of the wrong shape (kept schedules, scripts, templates) is a
// fault with its place, never an exception that ends the game.
#include "PlatformTestSupport.h"

#include "platform/Assets.h"
#include "platform/Input.h"
#include "platform/JsonReader.h"
#include "platform/Templates.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/testing/ScriptPlayer.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lw {
namespace {

// Reads a whole number at a.n with an allowed range of 0 to 1000. A missing key is no fault and
// leaves the value alone, while a present but unfit one leaves the value alone and reports one
// fault.
TEST(JsonReaderTest, AWrongTypeOrRangeIsAFaultWithItsPlaceAndKeepsTheValue) {
    struct Case {
        const char* json;
        const char* place; // of the one fault; null: no fault
        int expected;
    };
    // The number -1 and 18446744073709551615, which would wrap to -1 in an int, look like the kept
    // start value if wrongly accepted, so the fault has to be checked as well as the value. 7.0
    // passes since it is whole, 7.5 doesn't.
    const Case cases[] = {
        {R"({"a": {"n": 7}})", nullptr, 7},
        {R"({"a": {}})", nullptr, -1},
        {R"({"a": {"n": 7.0}})", nullptr, 7},
        {R"({"a": {"n": "7"}})", "a.n", -1},
        {R"({"a": {"n": null}})", "a.n", -1},
        {R"({"a": {"n": 7.5}})", "a.n", -1},
        {R"({"a": {"n": 2147483647}})", "a.n", -1},
        {R"({"a": {"n": -1}})", "a.n", -1},
        {R"({"a": {"n": 1e300}})", "a.n", -1},
        {R"({"a": {"n": 18446744073709551615}})", "a.n", -1},
        {R"({"a": [1]})", "a", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        nlohmann::json doc = nlohmann::json::parse(c.json);
        std::vector<JsonFault> faults;
        JsonReader root(doc, faults);
        int n = -1;
        // For {"a": [1]} the fault is already reported at "a" and no object comes back, so the
        // inner read is skipped and the count stays at one.
        if (const nlohmann::json* a = root.Object("a"))
            root.Nested(*a, "a").Whole("n", n, 0, 1000);
        EXPECT_EQ(n, c.expected);
        if (c.place) {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].place, c.place);
        } else {
            // The text after << is evaluated only when the check fails, so faults[0] isn't touched
            // on an empty list.
            EXPECT_TRUE(faults.empty()) << faults[0].Text();
        }
    }
}

// Gives each test its own folder with the path of a schedule file in it. The file doesn't exist
// until Write is called, and the folder is deleted afterwards together with anything set aside in
// it.
class KeptScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::TestFolder("schedule");
        file = (dir / "schedule.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // schedule is opened. Binary mode keeps the bytes as given, line ends included.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    std::filesystem::path dir;
    std::string file;
};

TEST_F(KeptScheduleTest, AnUnreadableScheduleStartsEmptyAndIsSetAside) {
    // Covers wrong types, numbers out of range, a missing time, text cut off in the middle, bytes
    // that aren't UTF-8 and a root that is no object. One bad entry spoils the whole file: the row
    // with a sound entry followed by 7 must also start empty.
    const char* bad[] = {
        R"({"channels": [{"id": "c", "name": 5}], "pending": []})",
        R"({"channels": [{"id": "c", "importance": "high"}], "pending": []})",
        R"({"channels": [{"id": 1}], "pending": []})",
        R"({"channels": [], "pending": [{"id": 2147483647, "fireUtcMillis": 1}]})",
        R"({"channels": [], "pending": [{"id": "3", "fireUtcMillis": 1}]})",
        R"({"channels": [], "pending": [{"id": 3, "fireUtcMillis": 1, "title": null}]})",
        R"({"channels": [], "pending": [{"id": 3, "fireUtcMillis": 1e300}]})",
        R"({"channels": [], "pending": [{"id": 3}]})",
        R"({"channels": [], "pending": {}})",
        R"({"channels": [], "pending": [{"id": 3, "fireUtcMillis": 1}, 7]})",
        R"({"channels": [], "pending": [{"id": 3, "fireU)",
        "\xff\xfe",
        "[]",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Write(text);
        test::LogSpy log;
        // The constructor does the reading and the setting aside, so the checks follow without
        // another call. The file is moved out of the way, and the next round writes a fresh one
        // under the same name.
        DesktopNotifications desktop(file, "");
        EXPECT_TRUE(desktop.channels().empty());
        EXPECT_TRUE(desktop.pending().empty());
        EXPECT_FALSE(std::filesystem::exists(file)) << "set aside";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    // Counts the names that begin with the set-aside prefix; rfind with position 0 matches at the
    // start alone. There must be as many files as bad texts, so each needs a name of its own.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        setAside += entry.path().filename().string().rfind("schedule.json.unreadable", 0) == 0;
    EXPECT_EQ(setAside, int(std::size(bad))) << "no earlier file is overwritten";
}

TEST_F(KeptScheduleTest, ASoundScheduleIsReadAndIdsNeverPassTheLast) {
    // With the highest id already pending, one more than the last would leave the allowed range,
    // so numbering has to start again from the lowest free id: 1, then 2.
    int last = DesktopNotifications::kMaxId;
    Write(R"({"channels": [{"id": "c", "name": "Daily", "importance": 2}],
              "pending": [{"id": )" +
          std::to_string(last) + R"(, "channel": "c", "title": "t", "text": "x", "fireUtcMillis": 99}]})");
    DesktopNotifications desktop(file, "");
    ASSERT_EQ(desktop.pending().size(), 1u);
    // The importance is kept as a number in the file; 2 has to come back as high.
    EXPECT_EQ(desktop.channels()[0].importance, NotificationImportance::high);
    EXPECT_EQ(desktop.SendNotification({"c", "a", "b", 5}), 1) << "after the last id the lowest free one";
    EXPECT_EQ(desktop.SendNotification({"c", "a", "b", 5}), 2);
}

TEST(ScriptDragTest, FramesOfTheWrongKindAreAnErrorOfTheirLine) {
    struct Case {
        const char* frames;
        bool ok;
    };
    // The text goes into the script as raw JSON, so "\"ten\"" carries its own quotes. 30000 is
    // accepted and 100001 refused, so a long drag is allowed but not one without bound.
    const Case cases[] = {{"\"ten\"", false}, {"null", false},   {"0", false},    {"-3", false},
                          {"1e300", false},   {"100001", false}, {"30000", true}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        ScriptPlayer player;
        std::optional<std::string> err =
            player.Load(std::string(R"({"drag": {"from": [0, 0], "to": [100, 0], "frames": )") + c.frames + "}}");
        // Load answers with an error or with nothing, so success is the empty optional.
        EXPECT_EQ(!err.has_value(), c.ok) << err.value_or("");
        if (err) {
            // A refusal has to name both the script's line and the field, so the writer of a
            // script can find the place.
            EXPECT_NE(err->find("line 1"), std::string::npos) << *err;
            EXPECT_NE(err->find("drag.frames"), std::string::npos) << *err;
        }
    }
}

// One pixel per frame over 30000 frames, so an error in the fraction shows up as a step back or a
// wrong end.
TEST(ScriptDragTest, ALongDragMovesSteadilyToItsEnd) {
    TestDriver driver;
    ScriptPlayer player;
    ASSERT_FALSE(player.Load(R"({"drag": {"from": [0, 0], "to": [30000, 0], "frames": 30000}})"));
    float lastX = -1;
    bool steady = true;
    for (uint64_t f = 1; f <= 30001; ++f) {
        // The player goes before the frame it feeds, so the mouse position read after the step
        // belongs to frame f. The loop runs one frame longer than the drag, which leaves room for
        // its end.
        player.BeforeFrame(f);
        driver.Step();
        float x = Input::mousePosition().x;
        // Gathered in one flag and checked once at the end, so a fault gives one failure and not
        // thousands.
        steady = steady && x >= lastX;
        lastX = x;
    }
    EXPECT_TRUE(steady) << "no fraction overflows past 21,474 frames";
    EXPECT_FLOAT_EQ(lastX, 30000);
}

// Sets up an asset folder with a file just outside its templates folder, so that "../secret" names
// something that exists. The root and the cache are shared state: both are reset before the test
// and again before the folder is removed, so no other test gets this one's templates.
class OutsideTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::TestFolder("outside-templates");
        std::filesystem::create_directories(dir / "templates");
        std::ofstream(dir / "secret.json") << R"({"name": "Secret"})";
        Assets::SetRoot(dir.string());
        Templates::ClearCache();
    }
    void TearDown() override {
        Assets::SetRoot("");
        Templates::ClearCache();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    TestDriver driver;
};

TEST_F(OutsideTemplateTest, ABadTreeIsAnErrorWithItsPlace) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // The expected text is part of the message. "t/0" is the place: the tree's name and the index
    // of the child. For the two names that lead out of the folder the message must speak of the
    // template name, so a mere missing file would not pass.
    const Case cases[] = {
        {R"({"name": "X", "children": [{"name": 5}]})", "t/0: \"name\" must be text"},
        {R"({"name": "X", "children": [{"name": ["a"], "children": []}]})", "\"name\" must be text"},
        {R"({"name": "X", "angle": 1e300})", "\"angle\""},
        {R"({"name": "X", "position": [1e300, 0]})", "\"position\""},
        {R"({"name": "X", "layer": 1e300})", "\"layer\""},
        {R"({"name": "X", "children": [{"template": "../secret"}]})", "template name"},
        {R"({"name": "X", "children": [{"template": "/etc/passwd"}]})", "template name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Templates::FromJson(nlohmann::json::parse(c.json), "t"), nullptr);
        // Stops here if there is no error, as the next line reads the message through the
        // optional.
        ASSERT_TRUE(Templates::LastError().has_value());
        EXPECT_NE(Templates::LastError()->message.find(c.expect), std::string::npos) << Templates::LastError()->message;
        // The check alone has to find the same trees bad, without building any objects from them.
        EXPECT_TRUE(Templates::CheckJson(nlohmann::json::parse(c.json), "t").has_value());
    }
}

} // namespace
} // namespace lw
