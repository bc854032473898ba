#pragma once
// One prepared SQLite statement, finalized when it goes out of scope. A
// statement that does not prepare keeps a null `stmt`; binding to it does
// nothing and stepping it fails, so callers check once, at the step.

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace lw {

struct SqliteStatement {
    sqlite3_stmt* stmt = nullptr;

    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds a copy of `text` to parameter `i` (1-based).
    void Bind(int i, const std::string& text);
    // Steps once: true when the statement ran to its end.
    bool Done();
    // Steps once: column `col` of the row it reached (empty for NULL); none when there is no row.
    std::optional<std::string> Text(int col);
};

// Whether an SQLite result code says that a file's bytes are not a usable
// database (not a database, damaged, unknown format). Anything else (busy,
// locked, out of memory, permissions) says nothing about the file's content.
bool IsSqliteContentError(int rc);

// Renames an unusable database file to "<path>.corrupt-<time>" (never over an
// earlier one: it may be the only copy of someone's data), with its -wal,
// -shm and -journal companions, so that a new file can start at `path`. False
// (with `error`) when it could not be moved.
bool MoveSqliteFileAside(const std::string& path, std::string& movedTo, std::string& error);

} // namespace lw
