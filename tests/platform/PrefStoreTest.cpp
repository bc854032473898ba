/*
 * Holds the preference stores to one contract: the in-memory store and the SQLite one run the same
 * parameterised tests, and the SQLite one is then tried against what can happen to a file. A
 * shared table of keys and values feeds a writer and a checker, so a test can write, reopen and
 * check with little code of its own. Files are built and damaged from outside the store, by byte
 * writes or a bare SQLite connection. The kill tests fork a child that reports its writes through
 * a pipe, then compare the reopened file with the last report.
 */
#include "PlatformTestSupport.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using test::LogSpy;

// Sorted because a directory iterator gives its entries in no fixed order. It does not descend
// into subfolders.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened reads as an empty string, so a caller that needs the file to exist
// has to check that separately.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The stream closes when it leaves scope, so the bytes are in the file by
// the time the function returns.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Runs SQL on a file with a plain connection, to build foreign files and inspect ours.
std::string RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string out;
    char* err = nullptr;
    // The callback runs once per result row and appends it as text: a row of 1 and NULL becomes
    // "1|NULL" and a line break. Returning 0 tells SQLite to go on with the next row.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* o, int n, char** values, char**) {
            auto* s = static_cast<std::string*>(o);
            for (int i = 0; i < n; ++i)
                *s += (values[i] ? values[i] : "NULL") + std::string(i + 1 < n ? "|" : "\n");
            return 0;
        },
        &out, &err);
    // The message was allocated by SQLite and must go back through sqlite3_free. Adding it to the
    // result makes a failed statement visible to a caller that compares the output.
    if (err) {
        out += "error: "s + err;
        sqlite3_free(err);
    }
    sqlite3_close(db);
    return out;
}

using Value = std::variant<int32_t, float, std::string>;

// The alternative held by the variant decides the kind under which the value is stored, so an
// int32_t and a float of the same number are different cases.
struct Case {
    std::string key;
    Value value;
};

// The keys must stay distinct: tests compare the number of stored keys with the number of cases,
// and a repeated key would make the later value overwrite the earlier one. The s suffix matters
// for "EmbeddedNul", as it keeps all three characters where a plain C string would end after the
// first.
std::vector<Case> Cases() {
    return {
        {"Gem", int32_t(0)},
        {"HeroLevel3", int32_t(-5)},
        {"Min", std::numeric_limits<int32_t>::min()},
        {"Max", std::numeric_limits<int32_t>::max()},
        {"VolumeMusic", 0.75f},
        {"NegativeZero", -0.0f},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        {"Largest", std::numeric_limits<float>::max()},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"MinusInfinity", -std::numeric_limits<float>::infinity()},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
        {"Empty", ""s},
        {"Language", "English"s},
        {"Json", R"({"Item1":3,"Item2":true})"s},
        {"Utf8", "Tiếng Việt – 日本語"s},
        {"EmbeddedNul", "a\0b"s},
        {"Long", std::string(200000, 'x')},
        // Keys come from outside: they must never be read as SQL.
        {"'; DROP TABLE prefs; --", "still here"s},
        {"key with \"quotes\" and spaces", int32_t(1)},
        {"", "empty key"s},
        {"R2Vt", "Base64-looking key"s},
    };
}

// Picks the setter from the type in the variant at compile time, so an integer cannot slip into
// SetFloat through a conversion.
void Put(IPrefStore& store, const Case& c) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>)
                store.SetInt(c.key, v);
            else if constexpr (std::is_same_v<T, float>)
                store.SetFloat(c.key, v);
            else
                store.SetString(c.key, v);
        },
        c.value);
}

// Checks the value reads back exactly (floats bit for bit) and the other kinds read their fallbacks.
void ExpectStored(const IPrefStore& store, const Case& c) {
    // Puts the key into every failure message below, as one test checks many cases with the same
    // lines.
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(store.HasKey(c.key));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                // The fallbacks 1234, 12.5 and "fallback" differ from the values the tests store,
                // so a getter that wrongly falls back, or wrongly converts another kind, gives a
                // visible mismatch.
                EXPECT_EQ(store.GetInt(c.key, 1234), v);
            } else {
                EXPECT_EQ(store.GetInt(c.key, 1234), 1234);
            }
            if constexpr (std::is_same_v<T, float>) {
                float got = store.GetFloat(c.key, 12.5f);
                // NaN compares unequal even to itself, so it is only asked to come back as some
                // NaN. The other floats are compared by their bits, since == would accept 0.0 for
                // the stored -0.0.
                if (std::isnan(v))
                    EXPECT_TRUE(std::isnan(got));
                else
                    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(v)) << got << " vs " << v;
            } else {
                EXPECT_EQ(store.GetFloat(c.key, 12.5f), 12.5f);
            }
            if constexpr (std::is_same_v<T, std::string>) {
                EXPECT_EQ(store.GetString(c.key, "fallback"), v);
            } else {
                EXPECT_EQ(store.GetString(c.key, "fallback"), "fallback");
            }
        },
        c.value);
}

enum class StoreKind { Memory, Sqlite };

// Runs each test once per kind of store. A test can call Open again, but only the SQLite store
// then finds the earlier values.
class PrefStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        m_dir = test::TestFolder("prefs");
        m_store = Open();
        ASSERT_NE(m_store, nullptr);
    }
    // The store goes before its folder, so that a database is closed by the time its file is
    // removed.
    void TearDown() override {
        m_store.reset();
        fs::remove_all(m_dir);
    }
    // A memory store starts empty on each call, while the SQLite store opens the same path in the
    // test's folder again.
    std::unique_ptr<IPrefStore> Open() {
        if (GetParam() == StoreKind::Memory)
            return MakeMemoryPrefStore();
        return OpenSqlitePrefStore((m_dir / "prefs.db").string());
    }

    fs::path m_dir;
    std::unique_ptr<IPrefStore> m_store;
};

TEST_P(PrefStoreTest, EachKindRoundTrips) {
    LogSpy log;
    // All cases are written before the first is read, so a key that disturbs another one, for
    // instance by being taken as SQL, shows up in the second loop.
    for (const Case& c : Cases())
        Put(*m_store, c);
    for (const Case& c : Cases())
        ExpectStored(*m_store, c);
    EXPECT_EQ(m_store->Keys().size(), Cases().size());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_P(PrefStoreTest, SettingAnotherKindReplacesTheValue) {
    const std::vector<Value> kinds = {int32_t(7), 0.25f, "seven"s};
    // Goes through all nine ordered pairs of the three kinds, the same kind twice included.
    // ExpectStored also proves that the old kind no longer answers, and Keys that the key was not
    // stored twice.
    for (const Value& first : kinds) {
        for (const Value& second : kinds) {
            m_store->DeleteAll();
            Put(*m_store, {"Key", first});
            Put(*m_store, {"Key", second});
            ExpectStored(*m_store, {"Key", second});
            EXPECT_EQ(m_store->Keys(), std::vector<std::string>{"Key"});
        }
    }
}

TEST_P(PrefStoreTest, MissingKeyReadsFallback) {
    // With another key present, a store that answers with just any row would be caught.
    m_store->SetInt("Other", 3);
    EXPECT_FALSE(m_store->HasKey("Gem"));
    EXPECT_EQ(m_store->GetInt("Gem"), 0);
    EXPECT_EQ(m_store->GetInt("WorldMapIndex", 1), 1);
    EXPECT_EQ(m_store->GetFloat("VolumeSound", 1.0f), 1.0f);
    EXPECT_EQ(m_store->GetString("Language", "English"), "English");
    EXPECT_EQ(m_store->GetString("Language"), "");
}

TEST_P(PrefStoreTest, DeleteKeyDeleteAllAndSortedKeys) {
    // The keys are inserted out of order and differ in case and length. The expected order is by
    // bytes: "B" comes before "a" because capitals have the lower codes, and "a" before "aa"
    // because a prefix sorts first.
    for (const char* key : {"b", "StarsLevel2Stage1", "a", "B", "Gem", "aa"})
        m_store->SetInt(key, 1);
    m_store->SetString("zeta", "z");
    EXPECT_EQ(m_store->Keys(), (std::vector<std::string>{"B", "Gem", "StarsLevel2Stage1", "a", "aa", "b", "zeta"}));

    m_store->DeleteKey("Gem");
    // Deleting a key that does not exist must change nothing; the list below still holds the other
    // five.
    m_store->DeleteKey("NotThere");
    m_store->DeleteKey("zeta");
    EXPECT_FALSE(m_store->HasKey("Gem"));
    EXPECT_EQ(m_store->GetString("zeta", "gone"), "gone");
    EXPECT_EQ(m_store->Keys(), (std::vector<std::string>{"B", "StarsLevel2Stage1", "a", "aa", "b"}));

    m_store->DeleteAll();
    EXPECT_TRUE(m_store->Keys().empty());
    EXPECT_EQ(m_store->GetInt("a", -1), -1);
    // An emptied store has to stay usable, not just look empty.
    m_store->SetInt("a", 2);
    EXPECT_EQ(m_store->GetInt("a", -1), 2);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreTest, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const auto& info) { return info.param == StoreKind::Memory ? "Memory" : "Sqlite"; });

// Keeps the path apart from any open store, so that a test can decide what lies at the path before
// the first Open and how often it opens.
class SqlitePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = test::TestFolder("prefs");
        m_path = m_dir / "prefs.db";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::unique_ptr<IPrefStore> Open() { return OpenSqlitePrefStore(m_path.string()); }

    // Lists the databases that were moved out of the way. SQLite's side files, the write-ahead log
    // and its shared-memory index, may have been moved along with one, and counting them would
    // make one event look like several.
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> out;
        for (auto& name : FilesIn(m_dir))
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                out.push_back(name);
        return out;
    }

    fs::path m_dir;
    fs::path m_path;
};

TEST_F(SqlitePrefStoreTest, ReopenKeepsValues) {
    {
        // The inner scope closes this store before the second one opens, so what is read below has
        // to come from the file.
        auto store = Open();
        ASSERT_NE(store, nullptr);
        for (const Case& c : Cases())
            Put(*store, c);
        store->SetInt("Deleted", 1);
        store->DeleteKey("Deleted");
    }
    // Created after the writes, so the warnings counted below can come only from reopening and
    // reading.
    LogSpy log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    for (const Case& c : Cases())
        ExpectStored(*store, c);
    EXPECT_FALSE(store->HasKey("Deleted"));
    EXPECT_TRUE(SetAsideFiles().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SqlitePrefStoreTest, CreatesMissingFolders) {
    m_path = m_dir / "a" / "b" / "prefs.db";
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetString("Language", "English");
    EXPECT_TRUE(fs::is_regular_file(m_path));
}

// Opening fails in two ways: the path itself is a folder, or its parent is a regular file. Each
// gives a null store and one error in the log, hence the 2 at the end.
TEST_F(SqlitePrefStoreTest, NoStoreWhereNoFileCanBe) {
    LogSpy log;
    fs::create_directories(m_path);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(fs::is_directory(m_path)) << "a folder in the way is not moved aside";

    WriteBytes(m_dir / "file", "x");
    EXPECT_EQ(OpenSqlitePrefStore((m_dir / "file" / "prefs.db").string()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores. The function builds the file at the path it is given.
struct ForeignFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Adds the parameter to the SQLite fixture, so these tests share its path and its search for
// set-aside files.
class ForeignFileTest : public SqlitePrefStoreTest, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(ForeignFileTest, IsSetAsideAndAFreshStoreWorks) {
    GetParam().make(m_path);
    // Read before the open, because afterwards another file stands at this path.
    std::string original = ReadBytes(m_path);

    LogSpy log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // An assertion that ends the test, since the next line indexes the first message and must not
    // run on an empty list.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(log.messages[0].second.find("moved it to"), std::string::npos) << log.messages[0].second;

    auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(m_dir / aside[0]), original) << "the set-aside file keeps its bytes";

    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("Gem", 40);
    // Closed before the reopen, so the value must be read back from the new file.
    store.reset();

    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Gem"), 40);
    EXPECT_EQ(SetAsideFiles().size(), 1u) << "the fresh store is taken as ours on the next open";
    // The spy has been listening since before the first open, so a count still at 1 means the
    // second open gave no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A linear congruential generator with a fixed seed: the bytes look random but are the same on
// every run, so a failure can be repeated. The product wraps modulo 2^32 and the top eight bits
// are taken; the first state is 0xD3DC167E, which gives the byte 0xD3.
std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return bytes;
}

// Writes a real store with some rows, then damages it with `damage`.
std::function<void(const fs::path&)> DamagedStore(std::function<void(std::string&)> damage) {
    // The damage is captured by value because the returned function runs later, when the test case
    // is executed.
    return [damage](const fs::path& p) {
        {
            // The store must be closed before its bytes are read, as SQLite may hold recent writes
            // in a side file until the last connection closes.
            auto store = OpenSqlitePrefStore(p.string());
            // 300 values of 100 characters come to 30000 bytes, which fill more than seven pages
            // of 4096 bytes. Cutting the file in half or spoiling the second page therefore hits a
            // page that is in use.
            for (int i = 0; i < 300; ++i)
                store->SetString("Key" + std::to_string(i), std::string(100, 'v'));
        }
        std::string bytes = ReadBytes(p);
        damage(bytes);
        WriteBytes(p, bytes);
    };
}

// The files differ from a sound store in ever smaller ways: no database at all, a valid database
// with other tables, our table name with other columns, our application id with another version,
// and finally a real store that was damaged. Page numbers start at 1, so page 2 begins at byte
// 4096, just past the page with the file header.
INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileTest,
    ::testing::Values(
        ForeignFile{"GarbageBytes", [](const fs::path& p) { WriteBytes(p, Garbage(8192)); }},
        ForeignFile{"ShortText", [](const fs::path& p) { WriteBytes(p, "not a database"); }},
        ForeignFile{"UnrelatedDatabase",
                    [](const fs::path& p) {
                        RawSql(p,
                               "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
                    }},
        ForeignFile{"SameTableNameOtherColumns",
                    [](const fs::path& p) { RawSql(p, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, blob BLOB);"); }},
        ForeignFile{"OurIdOtherVersion",
                    [](const fs::path& p) {
                        RawSql(p, "PRAGMA application_id=" + std::to_string(SqlitePrefStore::kApplicationId) +
                                      "; PRAGMA user_version=99; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                                      "kind INTEGER NOT NULL, value);");
                    }},
        ForeignFile{"Truncated", DamagedStore([](std::string& b) { b.resize(b.size() / 2 + 100); })},
        ForeignFile{"BrokenPage", DamagedStore([](std::string& b) {
                        // Page 2's b-tree header (4096-byte pages).
                        for (size_t i = 4096; i < 4096 + 12; ++i)
                            b[i] = char(0xee);
                    })}),
    [](const auto& info) { return std::string(info.param.name); });

// Each Open here gives a temporary that is destroyed at the end of its statement, so the second
// WriteBytes replaces a closed file. The two files are set aside in quick succession and still
// need different names.
TEST_F(SqlitePrefStoreTest, SetAsideFilesNeverOverwriteEachOther) {
    WriteBytes(m_path, "first");
    ASSERT_NE(Open(), nullptr);
    WriteBytes(m_path, "second");
    ASSERT_NE(Open(), nullptr);

    auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(m_dir / aside[0]), ReadBytes(m_dir / aside[1])};
    // The order of the names need not be the order in which the files were moved, so only the set
    // of contents is compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SqlitePrefStoreTest, BusyStoreIsLeftAlone) {
    // The temporary store closes at the end of this line; left open, it could keep the other
    // connection from getting its exclusive lock.
    Open()->SetInt("Gem", 5);

    // Another process holding the file exclusively: the store is in use, not broken.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 6;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A locked file must give no store at all. Taking it for a broken one would move the data away
    // from the process that is using it.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(SetAsideFiles().empty());
    // Takes back the uncommitted 6, which is why the store reads 5 again below.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Gem"), 5);
}

// Runs `writes` in a child that reports each number it has written (through
// `report`) and is killed after `killAfter` reports; returns the last number
// reported, or -1 when the child did not end killed (a test failure).
int32_t KilledWhileWriting(int killAfter,
                           const std::function<void(const std::function<void(int32_t)>& report)>& writes) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    pid_t pid = fork();
    if (pid == 0) {
        // The child only writes, so it drops its copy of the reading end.
        close(fds[0]);
        writes([&](int32_t i) {
            // A report is a mere four bytes, which a pipe takes whole or not at all, so the parent
            // cannot read half a number.
            if (write(fds[1], &i, sizeof i) != ssize_t(sizeof i))
                _exit(4);
        });
        // _exit rather than exit: the child is a copy of the test process and must not run its
        // exit handlers or flush its buffered output a second time.
        _exit(0);
    }
    // The parent has to close its own writing end, or the loop below would wait forever after the
    // child's death: a pipe reports its end only when no writer is left.
    close(fds[1]);
    int reports = 0;
    int32_t acked = -1, v = 0;
    // Reading goes on after the kill until the pipe is empty, because the child may have sent more
    // reports before the signal took effect. With killAfter at 15 the last number may come from
    // report 16 or later, and that write counts as reported too. Comparing with == sends the
    // signal once.
    while (read(fds[0], &v, sizeof v) == ssize_t(sizeof v)) {
        acked = v;
        if (++reports == killAfter)
            kill(pid, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    // A failed fork is tested first, as waitpid with -1 would wait for any child. A child that
    // left by itself, through an _exit code or by finishing its loop, did not die of the signal
    // and fails here.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL ||
        reports < killAfter) {
        ADD_FAILURE() << "the child was not killed mid-loop (status " << status << ", " << reports << " reports)";
        return -1;
    }
    return acked;
}

// A child writes keys in a loop and reports each write after the call returns;
// it is killed mid-loop. Every reported write must be there on reopen, and
// the file must be whole.
TEST_F(SqlitePrefStoreTest, SurvivesKillWhileWriting) {
    int32_t next = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t first = next;
        // The rounds kill after 15, 55, 95 and 135 reports, so the signal meets files of different
        // sizes. The child opens its own store after the fork, because an SQLite connection must
        // not be carried into another process.
        const int32_t acked = KilledWhileWriting(15 + round * 40, [&](const auto& report) {
            auto store = OpenSqlitePrefStore(m_path.string());
            if (!store)
                _exit(3);
            // The upper bound is just far beyond the number of writes expected before the kill.
            for (int32_t i = first; i < first + 100000; ++i) {
                store->SetInt("Key" + std::to_string(i), i * 3);
                store->SetString("Last", std::to_string(i));
                report(i);
            }
        });
        ASSERT_GE(acked, first);

        LogSpy log;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_TRUE(SetAsideFiles().empty());
        // Starts at 0 and not at first, so the keys of earlier rounds are checked again after each
        // later kill.
        for (int32_t i = 0; i <= acked; ++i)
            ASSERT_EQ(store->GetInt("Key" + std::to_string(i), -1), i * 3) << "key " << i;
        int32_t last = std::stoi(store->GetString("Last", "-1"));
        // "Last" is written before the report, so the kill can fall between the two. The file may
        // then be one step ahead of the last report, but not more.
        EXPECT_GE(last, acked);
        EXPECT_LE(last, acked + 1);
        next = acked + 1;
    }
    EXPECT_EQ(RawSql(m_path, "PRAGMA integrity_check"), "ok\n");
}

// A child commits batches of three keys that always hold the same number
// and is killed mid-loop: on reopen every batch is there whole or not at
// all, and every batch reported committed is there.
TEST_F(SqlitePrefStoreTest, ABatchLandsWholeOrNotAtAllWhenKilled) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The kills come after 20, 70 and 120 commits. Each round counts from 1 again over the
        // values of the round before.
        const int32_t acked = KilledWhileWriting(20 + round * 50, [&](const auto& report) {
            auto store = OpenSqlitePrefStore(m_path.string());
            if (!store)
                _exit(3);
            for (int32_t i = 1; i < 100000; ++i) {
                PrefBatch batch(*store);
                store->SetInt("Stars", i);
                store->SetInt("Gem", i);
                store->SetString("Gift", std::to_string(i));
                // A commit that fails ends the child with its own code, which the parent then sees
                // as a child that was not killed.
                if (!batch.Commit())
                    _exit(5);
                report(i);
            }
        });
        ASSERT_GE(acked, 1);

        auto store = Open();
        ASSERT_NE(store, nullptr);
        const int32_t stars = store->GetInt("Stars", -1);
        // As the report follows the commit, the file holds the last reported batch or the one
        // after it. The other two keys are compared with this one and not with acked, for what
        // matters is that all three come from the same batch.
        EXPECT_GE(stars, acked);
        EXPECT_LE(stars, acked + 1);
        EXPECT_EQ(store->GetInt("Gem", -1), stars);
        EXPECT_EQ(store->GetString("Gift", ""), std::to_string(stars));
    }
}

// A write of a batch that fails takes the whole batch back with it, and the
// store counts every write that did not land; nested batches commit once.
TEST_F(SqlitePrefStoreTest, AFailedWriteTakesItsBatchBack) {
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("Gem", 1);
    }
    // A plain connection adds the trigger to the existing table, so the store meets a write that
    // the database itself refuses while its other writes go through.
    RawSql(m_path, "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'Poison' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    LogSpy log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FailedWrites(), 0u);
    {
        PrefBatch outer(*store);
        store->SetInt("Gem", 2);
        {
            PrefBatch inner(*store);
            store->SetInt("Stars", 3);
            // The inner commit succeeds, yet it lands nothing by itself: "Stars" is gone once the
            // outer batch fails.
            EXPECT_TRUE(inner.Commit());
        }
        store->SetInt("Poison", 1);
        // This write would be fine alone, but its batch has already failed, so it must not land
        // either.
        store->SetInt("After", 1);
        EXPECT_FALSE(outer.Commit());
    }
    // The four are "Gem", "Stars", "Poison" and "After": writes that had gone through before the
    // failure count as well, since they were taken back.
    EXPECT_EQ(store->FailedWrites(), 4u);
    EXPECT_EQ(store->GetInt("Gem", -1), 1);
    EXPECT_FALSE(store->HasKey("Stars"));
    EXPECT_FALSE(store->HasKey("After"));
    EXPECT_GE(log.Count(LogLevel::Error), 1);

    // A lone write that fails is counted too; the store goes on.
    store->SetInt("Poison", 1);
    EXPECT_EQ(store->FailedWrites(), 5u);
    {
        // No Commit is called here. The batch lands when it goes out of scope, as the reopened
        // store shows.
        PrefBatch batch(*store);
        store->SetInt("Gem", 7);
        store->SetInt("Stars", 3);
    }
    EXPECT_EQ(store->FailedWrites(), 5u);
    // Without the reset, the assignment would open the new store while the old one still existed.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("Gem", -1), 7);
    EXPECT_EQ(store->GetInt("Stars", -1), 3);
}

// Forwards everything but GetValue, so that the interface's own answer is asked.
class TypedGettersOnly final : public IPrefStore {
public:
    // Keeps a reference, so the wrapped store must outlive this object. The setters do nothing, as
    // the wrapped store is const and is used for reading here.
    explicit TypedGettersOnly(const IPrefStore& store) : m_store(store) {}
    void SetInt(std::string_view, int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return m_store.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return m_store.GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return m_store.GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return m_store.HasKey(key); }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    std::vector<std::string> Keys() const override { return m_store.Keys(); }

private:
    const IPrefStore& m_store;
};

// An image keeps one value per key, so its size matches the list only while the keys in the list
// are distinct.
PrefImage ImageOf(const std::vector<Case>& cases) {
    PrefImage image;
    for (const Case& c : cases)
        image.emplace(c.key, c.value);
    return image;
}

// A restore swaps the whole image in, and every value comes back out with
// its kind, whether the store answers GetValue itself or the interface does.
TEST_P(PrefStoreTest, ReplaceSwapsInAWholeImageAndSnapshotReadsItBack) {
    // One key that the image lacks must vanish, and one that it holds with another value must be
    // overwritten.
    m_store->SetInt("FromBefore", 1);
    m_store->SetString("Language", "French");
    const PrefImage image = ImageOf(Cases());
    ASSERT_TRUE(ReplacePrefs(*m_store, image));
    EXPECT_FALSE(m_store->HasKey("FromBefore"));
    for (const Case& c : Cases())
        ExpectStored(*m_store, c);

    const TypedGettersOnly typed(*m_store);
    for (const IPrefStore* store :
         {static_cast<const IPrefStore*>(m_store.get()), static_cast<const IPrefStore*>(&typed)}) {
        SCOPED_TRACE(store == &typed ? "typed getters" : "store");
        const PrefImage snapshot = SnapshotPrefs(*store);
        ASSERT_EQ(snapshot.size(), image.size());
        // The snapshot is checked by loading it into a second store instead of comparing it with
        // the image: the cases contain NaN, so two equal images would still compare as different.
        auto again = MakeMemoryPrefStore();
        ASSERT_TRUE(ReplacePrefs(*again, snapshot));
        for (const Case& c : Cases())
            ExpectStored(*again, c);
        EXPECT_EQ(store->GetValue("Missing"), std::nullopt);
    }
}

// A store that refuses writes of the key "Poison", as a full disk would.
class RefusingStoreTest : public PrefStoreTest {
protected:
    // The base set-up has to run first, because its open creates the table to which the trigger is
    // attached. The store is then closed, changed from outside and opened again; a memory store
    // gets a function that names the refused key instead.
    void SetUp() override {
        PrefStoreTest::SetUp();
        if (GetParam() == StoreKind::Memory) {
            m_store = MakeMemoryPrefStore([](std::string_view key) { return key == "Poison"; });
            return;
        }
        m_store.reset();
        RawSql(m_dir / "prefs.db", "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'Poison' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        m_store = Open();
        ASSERT_NE(m_store, nullptr);
    }
};

// Whatever write of a group fails, the store is left exactly as it was.
TEST_P(RefusingStoreTest, AGroupThatFailsPartWayLeavesTheStoreAsItWas) {
    m_store->SetInt("Gem", 1);
    m_store->SetFloat("VolumeMusic", 0.75f);
    m_store->SetString("Language", "English");
    const PrefImage before = SnapshotPrefs(*m_store);
    ASSERT_EQ(before.size(), 3u);

    struct Group {
        const char* name;
        std::vector<PrefWrite> writes;
    };
    // The refused write comes first, in the middle and last, so both the writes before it and the
    // ones after it are covered. A nullopt stands for a delete, which must be undone as well.
    const std::vector<Group> groups = {
        {"poison first", {{"Poison", int32_t(1)}, {"Gem", int32_t(2)}}},
        {"poison between a set and a delete",
         {{"Gem", int32_t(2)}, {"Language", std::nullopt}, {"Poison", "x"s}, {"After", 0.5f}}},
        {"poison last", {{"VolumeMusic", std::nullopt}, {"New", int32_t(4)}, {"Poison", int32_t(1)}}},
    };
    LogSpy log;
    uint64_t failed = m_store->FailedWrites();
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        EXPECT_FALSE(WritePrefs(*m_store, g.writes));
        EXPECT_EQ(SnapshotPrefs(*m_store), before);
        EXPECT_GT(m_store->FailedWrites(), failed);
        // Moves the mark along, so every group has to raise the count itself.
        failed = m_store->FailedWrites();
    }

    PrefImage restored = {{"StageCurrent", int32_t(7)}, {"Poison", "x"s}, {"VolumeMusic", 0.5f}};
    EXPECT_FALSE(ReplacePrefs(*m_store, restored));
    EXPECT_EQ(SnapshotPrefs(*m_store), before);
    // Three groups and one replacement failed, each with at least one error.
    EXPECT_GE(log.Count(LogLevel::Error), 4);

    // The same store takes a sound group whole afterwards.
    const std::vector<PrefWrite> sound = {{"Gem", int32_t(9)}, {"Language", std::nullopt}, {"Stars", "3"s}};
    EXPECT_TRUE(WritePrefs(*m_store, sound));
    // "VolumeMusic" was not named by the group and keeps its value, whereas "Language" was deleted
    // by it.
    EXPECT_EQ(SnapshotPrefs(*m_store), (PrefImage{{"Gem", int32_t(9)}, {"Stars", "3"s}, {"VolumeMusic", 0.75f}}));
    // Without the refused key the very same image is accepted, so the refusal above was due to
    // that key alone.
    restored.erase("Poison");
    EXPECT_TRUE(ReplacePrefs(*m_store, restored));
    EXPECT_EQ(SnapshotPrefs(*m_store), restored);
}

INSTANTIATE_TEST_SUITE_P(Stores, RefusingStoreTest, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const auto& info) { return info.param == StoreKind::Memory ? "Memory" : "Sqlite"; });

// The current store is shared by the whole process, so the test leaves with SetPrefs(nullptr) and
// its values do not reach later tests.
TEST(PrefsTest, CurrentStoreIsMemoryUntilSet) {
    Prefs().SetInt("Gem", 3);
    EXPECT_EQ(Prefs().GetInt("Gem"), 3);

    auto store = MakeMemoryPrefStore();
    // Kept from before the move, to show that Prefs returns this very object and not a copy.
    IPrefStore* raw = store.get();
    SetPrefs(std::move(store));
    EXPECT_EQ(&Prefs(), raw);
    EXPECT_FALSE(Prefs().HasKey("Gem"));

    Prefs().SetInt("Mark", 1);
    // Null does not leave the process without a store: Prefs still returns one that works, without
    // the values of the store just replaced.
    SetPrefs(nullptr);
    EXPECT_FALSE(Prefs().HasKey("Mark"));
    Prefs().SetInt("Gem", 4);
    EXPECT_EQ(Prefs().GetInt("Gem"), 4);
    SetPrefs(nullptr);
}

} // namespace
} // namespace lw
