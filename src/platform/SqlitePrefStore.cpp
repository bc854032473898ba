/*
 * Keeps typed preferences as rows of one SQLite table and reads them back only as the kind they
 * were saved as. Open probes the file, sets the journal up, creates the table if the file is fresh
 * and prepares the statements; a file that is no store is renamed once and the opening tried
 * again. Writes then bind a prepared statement and go through RunWrite, which also keeps the batch
 * state, while reads by key go through StepRow. The statements are shared by all calls, so each
 * call resets the one it used before returning.
 */
#include "platform/SqlitePrefStore.h"

#include "platform/Log.h"
#include "platform/SqliteStatement.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace lw {
namespace {

namespace fs = std::filesystem;

// These numbers are stored in the kind column, so changing one would make rows already on disk
// read as another kind.
enum Kind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

// The value column has no declared type, so SQLite keeps an integer, a double or a text as it was
// bound, without converting it. CheckSchema compares against these columns: a change here needs
// the same change there, or a new store is refused when it is next opened.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                     "kind INTEGER NOT NULL, value)";

// How a file at the path turned out when we tried to take it as a store.
enum class Probe { Ours, Fresh, Foreign, Failed };

// The reason is text for the log, filled for Foreign and Failed and left empty for Ours and Fresh.
struct ProbeResult {
    Probe probe = Probe::Failed;
    std::string reason;
};

// The split decides what happens to the user's file: Foreign lets Open rename it, while Failed
// (busy, no permission, out of memory) leaves it where it is.
ProbeResult FromError(sqlite3* db, int rc, std::string_view doing) {
    ProbeResult r;
    r.probe = IsSqliteContentError(rc) ? Probe::Foreign : Probe::Failed;
    // Without a connection there is no message to ask for, so the text comes from the code alone.
    // sqlite3_open_v2 leaves the pointer null when it cannot allocate the connection.
    r.reason = std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return r;
}

// Steps a statement without parameters, handing each row to `row`. Returns
// the SQLite result code (SQLITE_DONE on success).
template <class RowFn> int Query(sqlite3* db, const char* sql, RowFn&& row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return rc;
    }
    // The loop ends on any code other than a row, and that code is returned, so callers compare
    // with SQLITE_DONE to tell the end of the rows from an error.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        row(stmt);
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    // The text is asked for before its size because fetching it may convert the value to UTF-8,
    // which changes the byte count. The pointer is good only until the next step or reset, hence
    // the copy.
    const unsigned char* text = sqlite3_column_text(stmt, col);
    int size = sqlite3_column_bytes(stmt, col);
    return text ? std::string(reinterpret_cast<const char*>(text), size_t(size)) : std::string();
}

ProbeResult CheckSchema(sqlite3* db) {
    struct Column {
        const char* name;
        const char* type;
        int pk;
    };
    static constexpr Column kExpected[] = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};
    size_t n = 0;
    bool match = true;
    int rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
        // The bound on n is tested first, so a table with a fourth column is a mismatch and does
        // not read past kExpected.
        if (n >= std::size(kExpected) || ColumnText(s, 1) != kExpected[n].name ||
            ColumnText(s, 2) != kExpected[n].type || sqlite3_column_int(s, 5) != kExpected[n].pk)
            match = false;
        ++n;
    });
    if (rc != SQLITE_DONE)
        return FromError(db, rc, "reading the schema");
    if (!match || n != std::size(kExpected))
        return {Probe::Foreign, "table prefs does not have the store's columns"};
    return {Probe::Ours, {}};
}

// Decides what the file is without writing to it. The integrity check comes first, since the
// header values of a damaged file mean nothing.
ProbeResult ProbeFile(sqlite3* db) {
    std::string check;
    int rows = 0;
    // A sound database answers with the single row "ok", a damaged one with a row per problem; the
    // first of these is kept for the log.
    int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (rows++ == 0)
            check = ColumnText(s, 0);
    });
    if (rc != SQLITE_DONE)
        return FromError(db, rc, "checking the file");
    if (rows != 1 || check != "ok")
        return {Probe::Foreign, "quick_check failed: " + check};

    int appId = 0, version = 0, objects = 0;
    rc = Query(db, "PRAGMA application_id", [&](sqlite3_stmt* s) { appId = sqlite3_column_int(s, 0); });
    // Each query runs only if the one before it finished, so rc still holds the first failure when
    // it is tested below.
    if (rc == SQLITE_DONE)
        rc = Query(db, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
    if (rc == SQLITE_DONE)
        rc = Query(db, "SELECT count(*) FROM sqlite_master",
                   [&](sqlite3_stmt* s) { objects = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_DONE)
        return FromError(db, rc, "reading the header");

    // A file that sqlite3_open_v2 has just created has id 0 and no objects. A database with id 0
    // that does hold tables belongs to something else and falls through to the next test.
    if (appId == 0 && objects == 0)
        return {Probe::Fresh, {}};
    if (appId != SqlitePrefStore::kApplicationId)
        return {Probe::Foreign, "not a preference store (application id " + std::to_string(appId) + ")"};
    // Any version but the current one is refused, a higher one too, and Open then moves that file
    // aside.
    if (version != SqlitePrefStore::kSchemaVersion)
        return {Probe::Foreign, "unknown store version " + std::to_string(version)};
    return CheckSchema(db);
}

// Journal and sync settings are per connection (WAL persists in the file).
void ConfigureDurability(sqlite3* db, const std::string& path) {
    std::string mode;
    int rc = Query(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
    if (rc != SQLITE_DONE || mode != "wal")
        LW_LOG_INFO("preference store " + path + ": WAL unavailable, using a rollback journal");
    if (Exec(db, "PRAGMA synchronous=FULL") != SQLITE_OK)
        LW_LOG_WARN("preference store " + path + ": could not set synchronous=FULL: " + sqlite3_errmsg(db));
}

// The id, the version and the table land in one transaction, so a process that dies halfway leaves
// a file that still probes as Fresh. If two processes both saw it as Fresh, the second waits for
// the lock and IF NOT EXISTS lets it succeed too.
ProbeResult CreateSchema(sqlite3* db) {
    std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id=" + std::to_string(SqlitePrefStore::kApplicationId) +
                      "; PRAGMA user_version=" + std::to_string(SqlitePrefStore::kSchemaVersion) + "; " + kCreateTable +
                      "; COMMIT;";
    int rc = Exec(db, sql.c_str());
    if (rc != SQLITE_OK) {
        // The message is taken before the ROLLBACK, which would replace it. sqlite3_exec stops at
        // the first failing statement, so the transaction may still be open here.
        ProbeResult r = FromError(db, rc, "creating the store");
        Exec(db, "ROLLBACK");
        return r;
    }
    return {Probe::Ours, {}};
}

// Opens `path` and makes sure it holds a store; on success *out owns the connection.
ProbeResult TryOpen(const std::string& path, sqlite3** out) {
    *out = nullptr;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        ProbeResult r = FromError(db, rc, "opening");
        // A failed open can still hand back a connection that must be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return r;
    }
    sqlite3_extended_result_codes(db, 1);
    // Lets a lock held by another connection clear for up to 2000 ms before a call fails as busy.
    sqlite3_busy_timeout(db, 2000);

    ProbeResult r = ProbeFile(db);
    if (r.probe == Probe::Ours || r.probe == Probe::Fresh) {
        // Waits until the file is known to be ours or empty, because switching to WAL writes to
        // the file and a foreign one must stay untouched.
        ConfigureDurability(db, path);
        if (r.probe == Probe::Fresh)
            r = CreateSchema(db);
    }
    // Also reached when CreateSchema failed. The connection has to be closed before Open renames
    // the file.
    if (r.probe != Probe::Ours) {
        sqlite3_close(db);
        return r;
    }
    *out = db;
    return r;
}

// Runs on every way out of a call. The reset ends the statement's hold on the database and makes
// it ready for the next call; clearing the bindings drops the pointers to the caller's text, which
// BindText did not copy.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Bound without a copy: every statement is stepped and reset within the call.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& path) {
    if (path.empty()) {
        LW_LOG_ERROR("preference store: empty path");
        return nullptr;
    }
    std::error_code ec;
    fs::path p(path);
    // A bare file name such as "prefs.db" has no parent, and there is no folder to make.
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path(), ec);
        if (ec) {
            LW_LOG_ERROR("preference store " + path + ": cannot create its folder: " + ec.message());
            return nullptr;
        }
    }
    if (fs::is_directory(p, ec)) {
        LW_LOG_ERROR("preference store " + path + " is a folder");
        return nullptr;
    }

    // At most one file is moved aside per Open: if the file made on the second attempt is Foreign
    // too, that is logged as an error and null is returned.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        ProbeResult r = TryOpen(path, &db);
        if (r.probe == Probe::Ours) {
            // The store owns the connection from here, so a failed Prepare closes it through the
            // destructor.
            std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, path));
            if (!store->Prepare())
                return nullptr;
            return store;
        }
        if (r.probe == Probe::Foreign && attempt == 0) {
            std::string movedTo, error;
            if (!MoveSqliteFileAside(path, movedTo, error)) {
                LW_LOG_ERROR("preference store " + error);
                return nullptr;
            }
            LW_LOG_WARN("preference store " + path + " was unreadable (" + r.reason + "); moved it to " + movedTo +
                        " and started an empty store");
            continue;
        }
        LW_LOG_ERROR("preference store " + path + " cannot be opened: " + r.reason);
        return nullptr;
    }
    return nullptr;
}

SqlitePrefStore::SqlitePrefStore(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}

// Statements go first, because sqlite3_close refuses to close a connection that still has some.
// Entries that were never prepared are null, which finalize accepts. A batch still open is rolled
// back by the close.
SqlitePrefStore::~SqlitePrefStore() {
    for (sqlite3_stmt* stmt : m_statements)
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

bool SqlitePrefStore::Prepare() {
    // The order must match the Statement enum, whose values index m_statements. The first
    // statement replaces the kind along with the value, so a key may change from int to string.
    static constexpr const char* kSql[kStatementCount] = {
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        "SELECT kind, value FROM prefs WHERE key = ?1",
        "SELECT 1 FROM prefs WHERE key = ?1",
        "DELETE FROM prefs WHERE key = ?1",
        "DELETE FROM prefs",
        "SELECT key FROM prefs ORDER BY key",
    };
    for (int i = 0; i < kStatementCount; ++i) {
        int rc = sqlite3_prepare_v3(m_db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &m_statements[size_t(i)], nullptr);
        if (rc != SQLITE_OK) {
            LW_LOG_ERROR("preference store " + m_path + ": cannot prepare statements: " + sqlite3_errmsg(m_db));
            return false;
        }
    }
    return true;
}

// Expects the parameters to be bound already. In a batch of five writes whose third fails,
// m_batchWrites is 3 and is added to m_failedWrites at the failure; the fourth and fifth are
// skipped and add one each, which makes 5.
void SqlitePrefStore::RunWrite(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
    StatementReset reset{stmt};
    if (m_batchDepth > 0) {
        if (m_batchFailed) {
            ++m_failedWrites;
            return;
        }
        ++m_batchWrites;
    }
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return;
    LW_LOG_ERROR("preference store " + m_path + ": " + std::string(what) + " \"" + std::string(key) +
                 "\" failed: " + sqlite3_errmsg(m_db));
    if (m_batchDepth == 0) {
        ++m_failedWrites;
        return;
    }
    // None of the batch may land without the rest.
    m_batchFailed = true;
    // SQLite rolls back by itself after some errors, such as a full disk. Autocommit is then on
    // again and a ROLLBACK would only fail.
    if (!sqlite3_get_autocommit(m_db))
        Exec(m_db, "ROLLBACK");
    m_failedWrites += m_batchWrites;
}

// Nested calls only raise the depth; the outermost one opens the transaction. The depth rises even
// when BEGIN fails, so each call needs its CommitBatch either way.
void SqlitePrefStore::BeginBatch() {
    if (m_batchDepth++ > 0)
        return;
    m_batchFailed = false;
    m_batchWrites = 0;
    if (Exec(m_db, "BEGIN IMMEDIATE") != SQLITE_OK) {
        LW_LOG_ERROR("preference store " + m_path + ": cannot begin a batch: " + sqlite3_errmsg(m_db));
        m_batchFailed = true;
    }
}

// An inner commit writes nothing to disk and only tells whether the batch is still whole; the
// outermost one decides.
bool SqlitePrefStore::CommitBatch() {
    if (!LW_CHECK(m_batchDepth > 0))
        return false;
    if (--m_batchDepth > 0)
        return !m_batchFailed;
    // The transaction was already rolled back by RunWrite or never began, and its writes are
    // already counted.
    if (m_batchFailed)
        return false;
    if (Exec(m_db, "COMMIT") == SQLITE_OK)
        return true;
    LW_LOG_ERROR("preference store " + m_path + ": a batch of " + std::to_string(m_batchWrites) +
                 " writes did not commit: " + sqlite3_errmsg(m_db));
    // A COMMIT that fails as busy leaves the transaction open, and later single writes would
    // silently join it.
    if (!sqlite3_get_autocommit(m_db))
        Exec(m_db, "ROLLBACK");
    m_failedWrites += m_batchWrites;
    return false;
}

// One step is enough for a lookup, as key is the primary key and matches at most one row. The
// caller reads the columns before its StatementReset runs.
bool SqlitePrefStore::StepRow(sqlite3_stmt* stmt, std::string_view key) const {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        LW_LOG_ERROR("preference store " + m_path + ": reading \"" + std::string(key) +
                     "\" failed: " + sqlite3_errmsg(m_db));
    return false;
}

void SqlitePrefStore::SetInt(std::string_view key, int32_t value) {
    sqlite3_stmt* stmt = m_statements[kSet];
    BindText(stmt, 1, key);
    sqlite3_bind_int(stmt, 2, kKindInt);
    sqlite3_bind_int64(stmt, 3, value);
    RunWrite(stmt, "writing", key);
}

// A float widens to double exactly, so GetFloat returns the same value that was set.
void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* stmt = m_statements[kSet];
    BindText(stmt, 1, key);
    sqlite3_bind_int(stmt, 2, kKindFloat);
    sqlite3_bind_double(stmt, 3, double(value));
    RunWrite(stmt, "writing", key);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* stmt = m_statements[kSet];
    BindText(stmt, 1, key);
    sqlite3_bind_int(stmt, 2, kKindString);
    BindText(stmt, 3, value);
    RunWrite(stmt, "writing", key);
}

// There is no conversion between kinds: a key saved with SetFloat gives the fallback here.
int32_t SqlitePrefStore::GetInt(std::string_view key, int32_t fallback) const {
    sqlite3_stmt* stmt = m_statements[kGet];
    StatementReset reset{stmt};
    BindText(stmt, 1, key);
    if (!StepRow(stmt, key) || sqlite3_column_int(stmt, 0) != kKindInt ||
        sqlite3_column_type(stmt, 1) != SQLITE_INTEGER)
        return fallback;
    int64_t v = sqlite3_column_int64(stmt, 1);
    // A row holding 2147483648 gives the fallback instead of wrapping to a negative number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return fallback;
    return int32_t(v);
}

float SqlitePrefStore::GetFloat(std::string_view key, float fallback) const {
    sqlite3_stmt* stmt = m_statements[kGet];
    StatementReset reset{stmt};
    BindText(stmt, 1, key);
    if (!StepRow(stmt, key) || sqlite3_column_int(stmt, 0) != kKindFloat)
        return fallback;
    switch (sqlite3_column_type(stmt, 1)) {
    case SQLITE_FLOAT:
    case SQLITE_INTEGER:
        return float(sqlite3_column_double(stmt, 1));
    case SQLITE_NULL:
        // SQLite stores a NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return fallback;
    }
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view fallback) const {
    sqlite3_stmt* stmt = m_statements[kGet];
    StatementReset reset{stmt};
    BindText(stmt, 1, key);
    if (!StepRow(stmt, key) || sqlite3_column_int(stmt, 0) != kKindString ||
        sqlite3_column_type(stmt, 1) != SQLITE_TEXT)
        return std::string(fallback);
    return ColumnText(stmt, 1);
}

// Looks only for the row, so it can be true for a row whose kind or stored type the getters turn
// down.
bool SqlitePrefStore::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = m_statements[kHas];
    StatementReset reset{stmt};
    BindText(stmt, 1, key);
    return StepRow(stmt, key);
}

// Deleting a key that does not exist runs to its end like any other delete and is not a failure.
void SqlitePrefStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* stmt = m_statements[kDelete];
    BindText(stmt, 1, key);
    RunWrite(stmt, "deleting", key);
}

void SqlitePrefStore::DeleteAll() {
    RunWrite(m_statements[kDeleteAll], "deleting all", "*");
}

// Follows the same kind and type pairs as the typed getters; an int out of range falls through to
// the end.
std::optional<PrefValue> SqlitePrefStore::GetValue(std::string_view key) const {
    sqlite3_stmt* stmt = m_statements[kGet];
    StatementReset reset{stmt};
    BindText(stmt, 1, key);
    if (!StepRow(stmt, key))
        return std::nullopt;
    const int kind = sqlite3_column_int(stmt, 0);
    const int type = sqlite3_column_type(stmt, 1);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        int64_t v = sqlite3_column_int64(stmt, 1);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return int32_t(v);
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return float(sqlite3_column_double(stmt, 1));
    } else if (kind == kKindFloat && type == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    } else if (kind == kKindString && type == SQLITE_TEXT) {
        return ColumnText(stmt, 1);
    }
    // The typed getters read such a row as missing too.
    return std::nullopt;
}

// On a read error the keys gathered so far are returned after the error is logged.
std::vector<std::string> SqlitePrefStore::Keys() const {
    sqlite3_stmt* stmt = m_statements[kKeys];
    StatementReset reset{stmt};
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        keys.push_back(ColumnText(stmt, 0));
    if (rc != SQLITE_DONE)
        LW_LOG_ERROR("preference store " + m_path + ": listing keys failed: " + sqlite3_errmsg(m_db));
    return keys;
}

std::unique_ptr<IPrefStore> OpenSqlitePrefStore(const std::string& path) {
    return SqlitePrefStore::Open(path);
}

} // namespace lw
