#include "platform/SqliteStatement.h"

#include <sqlite3.h>

namespace lw {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt);
}

void SqliteStatement::Bind(int i, const std::string& text) {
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

} // namespace lw
