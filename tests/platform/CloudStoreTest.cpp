// The local store's own promises: one store per file and process, foreign
// files left alone, damaged rows skipped, and the value forms it keeps.
#include "CloudTestWorld.h"

#include "platform/PrefStore.h"
#include "platform/cloud/CloudValue.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace lw {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Binary mode keeps every byte as it is, so two results can be compared for exact equality. A file
// that can't be opened gives an empty string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Calls the store directly and hands back its reply, with no client or queue to pump. Only the uid
// is set in the auth, and the deadline lies five seconds ahead.
CloudReply RunAs(LocalCloudStore& store, const std::string& uid, CloudOp op, const CloudPath& path, json value = {}) {
    CloudRequest r;
    r.op = op;
    r.path = path;
    r.value = std::move(value);
    r.auth.uid = uid;
    r.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    return store.Run(r);
}

TEST(CloudStore, OneStorePerFileAndProcess) {
    fs::path dir = test::TestFolder("cloud-store");
    std::string file = (dir / "cloud.db").string();
    auto store = LocalCloudStore::Open(file);
    ASSERT_TRUE(store);
    // The extra "." makes a different string for the same file, and the comparison is of pointers:
    // a second Open must share the live store, not build another.
    EXPECT_EQ(LocalCloudStore::Open((dir / "." / "cloud.db").string()), store);

    // Another process is refused instead of working on a copy of the tree that would drift apart. (The
    // child reaches the file through a second name: under the first it would find its copy of our store.)
    fs::path alias = dir / "alias.db";
    // A hard link rather than a symlink, because canonicalising a symlink would lead back to the
    // first name, while a hard link stays a path of its own for the same file.
    fs::create_hard_link(file, alias);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code: 0 when Open refused, 1 when it got a store. _exit
    // skips the destructors and exit handlers that the child inherited from the test process.
    if (child == 0)
        _exit(LocalCloudStore::Open(alias.string()) ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED comes first, so a child killed by a signal fails the test instead of passing for a
    // refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Once every holder is gone the file can be opened again.
    store.reset();
    EXPECT_TRUE(LocalCloudStore::Open(file));
}

TEST(CloudStore, AFileThatIsNotAStoreIsLeftAlone) {
    fs::path dir = test::TestFolder("cloud-store");
    fs::path garbage = dir / "garbage.db";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Contents reads them.
    std::ofstream(garbage, std::ios::binary) << "this is no database at all, not even close to one......";
    std::string before = Contents(garbage);
    EXPECT_EQ(LocalCloudStore::Open(garbage.string()), nullptr);
    EXPECT_EQ(Contents(garbage), before);

    // The harder case: a valid SQLite database that belongs to something else. The inner scope
    // closes the preference store before the cloud store tries the file.
    fs::path prefs = dir / "prefs.db";
    {
        auto store = OpenSqlitePrefStore(prefs.string());
        ASSERT_TRUE(store);
        store->SetInt("Gem", 5);
    }
    EXPECT_EQ(LocalCloudStore::Open(prefs.string()), nullptr);
    // Reading through the file's own opener shows that the refused Open left its data usable.
    EXPECT_EQ(OpenSqlitePrefStore(prefs.string())->GetInt("Gem"), 5);
}

TEST(CloudStore, DamagedRowsAreSkippedAndTheRestLoads) {
    fs::path dir = test::TestFolder("cloud-store");
    std::string file = (dir / "cloud.db").string();
    {
        auto store = LocalCloudStore::Open(file);
        ASSERT_TRUE(store);
        // One good row to survive the damage. The scope then lets go of the store, so the raw
        // SQLite connection below works on a closed file.
        ASSERT_TRUE(RunAs(*store, "a", CloudOp::Set, CloudPath::Literal("Profile/a"), json{{"name", "A"}}).ok);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Three bad rows and a good one: text that isn't JSON, a path that isn't valid, an object
    // where a row should hold a plain value, and the number 7.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO nodes VALUES ('Profile/b/x', '{broken'), ('bad..path', '1'), "
                           "('Profile/c/obj', '{\"k\":1}'), ('Profile/d/n', '7')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = LocalCloudStore::Open(file);
    ASSERT_TRUE(store);
    CloudReply all = RunAs(*store, "a", CloudOp::Get, CloudPath::Literal("Profile"));
    // Neither b nor c appears, not even as an empty child. The bad path lies outside Profile, so
    // for that row the test shows only that loading carries on.
    EXPECT_EQ(all.value, (json{{"a", json{{"name", "A"}}}, {"d", json{{"n", 7}}}}));
}

TEST(CloudStore, ADamagedStoreIsSetAsideAndAFreshOneStarts) {
    fs::path dir = test::TestFolder("cloud-store");
    fs::path file = dir / "cloud.db";
    {
        auto store = LocalCloudStore::Open(file.string());
        ASSERT_TRUE(store);
        ASSERT_TRUE(RunAs(*store, "a", CloudOp::Set, CloudPath::Literal("Profile/a"), json{{"name", "A"}}).ok);
    }
    // Still an SQLite file by its first bytes, but its header is torn.
    {
        // Opening for both reading and writing doesn't truncate, so everything outside the
        // overwritten range stays.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // An SQLite header is 100 bytes long and starts with a 16-byte signature. Writing 84 bytes
        // from offset 16 ruins the rest of the header and nothing after it.
        f.seekp(16);
        f << std::string(84, '\xff');
    }
    const std::string damaged = Contents(file);

    // The spy must exist before Open, since the warning is logged while opening.
    test::LogSpy log;
    auto store = LocalCloudStore::Open(file.string());
    ASSERT_TRUE(store) << "a damaged file must not fail every start";
    EXPECT_TRUE(RunAs(*store, "a", CloudOp::Get, CloudPath::Literal("Profile")).value.is_null());
    EXPECT_TRUE(RunAs(*store, "b", CloudOp::Set, CloudPath::Literal("Profile/b"), 1).ok);

    std::vector<fs::path> aside;
    // SQLite's -wal and -shm companions may carry the same prefix, so they are left out and the
    // count covers database files only.
    for (const auto& entry : fs::directory_iterator(dir))
        if (std::string name = entry.path().filename().string();
            name.starts_with("cloud.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), damaged) << "kept as it was, for whoever wants to look";
    bool named = false;
    // One warning has to hold both the canonical path and the new file name; two messages with one
    // each would not do.
    for (const auto& [level, text] : log.messages)
        named = named ||
                (level == LogLevel::Warning && text.find(fs::weakly_canonical(file).string()) != std::string::npos &&
                 text.find(aside[0].filename().string()) != std::string::npos);
    EXPECT_TRUE(named) << "the log names the file and where it went";
}

TEST(CloudStore, ATransactionSeesTheCurrentValueAndRunsOnce) {
    fs::path dir = test::TestFolder("cloud-store");
    auto store = LocalCloudStore::Open((dir / "cloud.db").string());
    ASSERT_TRUE(store);
    ASSERT_TRUE(RunAs(*store, "a", CloudOp::Set, CloudPath::Literal("Profile/a/n"), 41).ok);
    int runs = 0;
    json seen;
    CloudRequest r;
    r.op = CloudOp::Transaction;
    r.path = CloudPath::Literal("Profile/a/n");
    r.auth.uid = "a";
    r.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The captures are references to locals, so the update has to run before Run returns. With 41
    // stored, seen becomes 41 and 42 is committed. The earlier Set matters: get<int64_t> throws on
    // null.
    r.update = [&](json& data) {
        ++runs;
        seen = data;
        data = data.get<int64_t>() + 1;
        return CloudUpdate::Commit;
    };
    CloudReply reply = store->Run(r);
    EXPECT_TRUE(reply.ok && reply.committed);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 41);
    EXPECT_EQ(reply.value, 42);
}

TEST(CloudValue, ArraysReadBackWhileMostIndicesAreThere) {
    struct Case {
        json stored;
        json read;
    };
    // An object reads as an array when more than half of the slots up to its highest index are
    // filled. Keys 0 and 2 fill 2 of 3, so the gap becomes null; 0 and 5 fill 2 of 6, and a lone 1
    // fills 1 of 2, so both stay objects. "00" and "x" don't count as indices, and the rule
    // applies to nested values too.
    const Case cases[] = {
        {json{{"0", "a"}, {"1", "b"}}, json::array({"a", "b"})},
        {json{{"0", "a"}, {"2", "c"}}, json::array({"a", nullptr, "c"})},
        {json{{"0", "a"}, {"5", "f"}}, json{{"0", "a"}, {"5", "f"}}},
        {json{{"1", "b"}}, json{{"1", "b"}}},
        {json{{"00", "a"}, {"1", "b"}}, json{{"00", "a"}, {"1", "b"}}},
        {json{{"0", "a"}, {"x", "b"}}, json{{"0", "a"}, {"x", "b"}}},
        {json{{"0", json{{"0", 1}}}}, json::array({json::array({1})})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudValue::ToRead(c.stored), c.read) << c.stored.dump();

    // The largest uint64, which the JSON library holds as an unsigned integer. ToStored changes
    // the value in place.
    json big = 18446744073709551615ull;
    std::string error;
    ASSERT_TRUE(CloudValue::ToStored(big, error));
    EXPECT_TRUE(big.is_number_float()) << "too big for int64: kept as a double";
    json huge = 1e300;
    ASSERT_TRUE(CloudValue::ToStored(huge, error));
    EXPECT_TRUE(huge.is_number_float());
    // This is 2^63, one past the largest int64. That maximum itself rounds up to 2^63 as a double,
    // so a check for "not above the maximum" done in doubles would wrongly let it through.
    json edge = 9223372036854775808.0;
    ASSERT_TRUE(CloudValue::ToStored(edge, error));
    EXPECT_TRUE(edge.is_number_float());
    // JSON has no form for NaN, so it is refused rather than converted.
    json nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(CloudValue::ToStored(nan, error));
}

TEST(CloudValue, DepthIsCountedWithoutParsingAndBracketsInTextDoNotCount) {
    struct Case {
        const char* text;
        size_t depth;
    };
    // Brackets inside strings and keys add nothing. In the fifth text the escaped quote doesn't
    // end its string, but the quote after the escaped backslash does, so only the outer array and
    // ["x"] count: depth 2.
    const Case cases[] = {
        {"1", 0},
        {R"("[[[{{{")", 0},
        {"[]", 1},
        {R"({"a":[1,{"b":2}],"c":3})", 3},
        {R"(["\"[[[", "\\", ["x"]])", 2},
        {R"({"k]}":{"}]":1}})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CloudValue::TextDepth(c.text, 100), c.depth);
        json parsed = CloudValue::Parse(c.text);
        ASSERT_FALSE(parsed.is_discarded());
        EXPECT_EQ(CloudValue::Depth(parsed), c.depth);
        // The limit is inclusive: a text of depth 3 parses with limit 3 and is discarded with
        // limit 2.
        EXPECT_FALSE(CloudValue::Parse(c.text, c.depth).is_discarded());
        // Depth is unsigned, so 0 - 1 would wrap to the largest size_t and act as no limit at all.
        if (c.depth > 0) {
            EXPECT_TRUE(CloudValue::Parse(c.text, c.depth - 1).is_discarded());
        }
    }
    // The scan of a hostile text stops as soon as it is too deep.
    EXPECT_EQ(CloudValue::TextDepth(std::string(1000000, '['), 32), 33u);
}

} // namespace
} // namespace lw
