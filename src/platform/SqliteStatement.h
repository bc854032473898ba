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

} // namespace lw
