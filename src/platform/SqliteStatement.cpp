/*
 * Wraps a single prepared statement and holds the helpers that deal with an unusable database
 * file: one judges the result code, the other renames the file and its companions out of the way.
 */
#include "platform/SqliteStatement.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

namespace lw {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        // The null left here is what Done and Text test, so a failed prepare shows up as a failed
        // step.
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt);
}

void SqliteStatement::Bind(int i, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the step.
    sqlite3_bind_text(stmt, i, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::Done() {
    return stmt && sqlite3_step(stmt) == SQLITE_DONE;
}

std::optional<std::string> SqliteStatement::Text(int col) {
    if (!stmt || sqlite3_step(stmt) != SQLITE_ROW)
        return std::nullopt;
    const unsigned char* t = sqlite3_column_text(stmt, col);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(stmt, col))) : std::string();
}

bool IsSqliteContentError(int rc) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool MoveSqliteFileAside(const std::string& path, std::string& movedTo, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    // A second move within the same second gets "-2", a third "-3".
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = path + " could not be moved aside: " + ec.message();
        return false;
    }
    // A stale WAL or journal left beside a new file would be replayed into it.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code cec;
        if (fs::exists(path + companion, cec)) {
            fs::rename(path + companion, target + companion, cec);
            if (cec) {
                // If a companion cannot be renamed it is deleted.
                fs::remove(path + companion, cec);
                if (cec) {
                    error = path + companion + " could not be removed: " + cec.message();
                    return false;
                }
            }
        }
    }
    movedTo = target;
    return true;
}

} // namespace lw
