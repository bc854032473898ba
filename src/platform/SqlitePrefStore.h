#pragma once
// The preference store in one SQLite file; OpenSqlitePrefStore (PrefStore.h)
// is the usual way in.
//
// File layout: table "prefs" (key TEXT PRIMARY KEY, kind INTEGER, value), one
// row per key, kind 0 int, 1 float, 2 string. The header carries
// kApplicationId and kSchemaVersion, so a database made by anything else is
// never taken for a store.
//
// Durability: every Set/Delete is its own transaction, committed in WAL mode
// (rollback journal where WAL is unavailable) with synchronous=FULL, so it is
// on disk when the call returns. A write that fails anyway (disk full, I/O
// error) is logged as an error, counted (FailedWrites) and the store keeps its
// previous value; a read that fails returns the fallback. A batch is one
// transaction (BEGIN IMMEDIATE ... COMMIT): a write of it that fails, or a
// failed commit, rolls the whole batch back, and later writes of that batch
// are skipped (and counted as failed) until it ends.
//
// Opening: parent folders are created. A file that is not an SQLite database,
// fails PRAGMA quick_check, or lacks this schema is renamed to
// "<path>.corrupt-<unix time>" (with its -wal/-shm/-journal companions; a
// "-N" is appended if that name is taken), a warning is logged and a fresh
// store is made. A store that is merely busy (locked by another process) is
// left alone and Open fails.
//
// Keys and values are bound as parameters, never spliced into SQL.

#include "platform/PrefStore.h"

#include <array>

struct sqlite3;
struct sqlite3_stmt;

namespace lw {

class SqlitePrefStore final : public IPrefStore {
public:
    static constexpr int32_t kApplicationId = 0x4C575046;
    static constexpr int32_t kSchemaVersion = 1;

    // Null when no store can be made at `path` (logged).
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& path);

    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;
    ~SqlitePrefStore() override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    std::vector<std::string> Keys() const override;
    std::optional<PrefValue> GetValue(std::string_view key) const override;

    void BeginBatch() override;
    bool CommitBatch() override;
    uint64_t FailedWrites() const override { return m_failedWrites; }

    const std::string& Path() const { return m_path; }

private:
    enum Statement { kSet, kGet, kHas, kDelete, kDeleteAll, kKeys, kStatementCount };

    SqlitePrefStore(sqlite3* db, std::string path);
    bool Prepare();
    // Runs a write statement to completion and resets it; logs a failure.
    void RunWrite(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
    // Steps a read; true on a row, false when done or failed (a failure is logged).
    bool StepRow(sqlite3_stmt* stmt, std::string_view key) const;

    sqlite3* m_db = nullptr;
    std::string m_path;
    std::array<sqlite3_stmt*, kStatementCount> m_statements{};
    int m_batchDepth = 0;
    bool m_batchFailed = false;
    // Writes of the open batch so far (counted as failed if it rolls back).
    uint64_t m_batchWrites = 0;
    uint64_t m_failedWrites = 0;
};

} // namespace lw
