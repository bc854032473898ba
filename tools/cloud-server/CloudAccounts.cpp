/*
 * Keeps device accounts and sign-in tokens in an SQLite database. SignIn turns a device key into a
 * lasting account id and issues a fresh token; IdOfToken later turns that token back into the id.
 * Keys and tokens are stored only as digests, so a token's text exists only in the account SignIn
 * returns. Both calls share one connection and take the same mutex.
 */
#include "CloudAccounts.h"

#include "platform/SqliteStatement.h"
#include "platform/cloud/CloudSignIn.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

namespace lw {

CloudAccounts::~CloudAccounts() {
    sqlite3_close(m_db);
}

// Returns null with `error` filled when the database cannot be opened or set up. A failure to
// create the directory is not reported itself; it shows when the open fails.
std::unique_ptr<CloudAccounts> CloudAccounts::Open(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, and there is nothing to create.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. It carries the message and
        // still has to be closed, so the text is copied first; closing null does nothing.
        error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    }
    // synchronous=FULL syncs each commit in WAL mode, so an issued token survives a power cut.
    // UNIQUE on id makes a repeated random id fail the insert instead of sharing an account. The
    // tables are kept when they already exist.
    const char* schema = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                         "CREATE TABLE IF NOT EXISTS devices (key_digest TEXT PRIMARY KEY NOT NULL, id TEXT NOT NULL "
                         "UNIQUE, name TEXT NOT NULL);"
                         "CREATE TABLE IF NOT EXISTS tokens (token_digest TEXT PRIMARY KEY NOT NULL, id TEXT NOT "
                         "NULL, created INTEGER NOT NULL);";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<CloudAccounts>(new CloudAccounts(db));
}

// Gives SHA-256 as 64 lowercase hex digits, or empty text when hashing fails. The high half of a
// byte comes first: 0xAF becomes "af".
std::string CloudAccounts::Digest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string CloudAccounts::RandomText(size_t length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    // Draws 64 bytes a round until enough letters are kept, because dropped bytes leave gaps.
    // Should the random source fail, the text is empty, never short.
    while (out.size() < length) {
        unsigned char bytes[64];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            return {};
        for (unsigned char b : bytes)
            // 248 = 4 * 62: drop the top values so every letter is equally likely.
            if (b < 248 && out.size() < length)
                out += kAlphabet[b % kAlphabet.size()];
    }
    return out;
}

// One transaction covers the device row and the token, so a failed sign-in leaves neither behind.
// None means an unacceptable key or a failure in hashing, random text or the database.
std::optional<CloudAccount> CloudAccounts::SignIn(const std::string& deviceKey, const std::string& name) {
    if (!CloudSignIn::IsValidDeviceKey(deviceKey))
        return std::nullopt;
    // Cut on a character boundary: never in the middle of a UTF-8 sequence.
    size_t cut = std::min(name.size(), kMaxNameBytes);
    // Continuation bytes look like 10xxxxxx. If the limit falls on the second byte of a two-byte
    // letter, the cut moves back one and the whole letter is dropped. A name within the limit is
    // not touched.
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    std::string shortName = name.substr(0, cut);
    std::string keyDigest = Digest(deviceKey);
    // 43 letters out of 62 carry about 256 bits. Digest and token are made before the lock, which
    // keeps it short.
    std::string token = RandomText(43);
    if (keyDigest.empty() || token.empty())
        return std::nullopt;
    // Held to the end, because the transaction belongs to the shared connection: another thread's
    // statements would otherwise run inside it.
    std::lock_guard lock(m_mutex);
    CloudAccount account;
    account.token = token;
    {
        SqliteStatement find(m_db, "SELECT id, name FROM devices WHERE key_digest = ?1");
        find.Bind(1, keyDigest);
        if (auto id = find.Text(0)) {
            account.id = *id;
        }
    }
    // IMMEDIATE takes the write lock at once, so a competing writer makes the call fail here,
    // before anything is changed.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::nullopt;
    bool ok = true;
    // An empty id means the device is unknown. A known device keeps its id and takes the new name.
    if (account.id.empty()) {
        account.id = RandomText(kIdLength);
        SqliteStatement add(m_db, "INSERT INTO devices (key_digest, id, name) VALUES (?1, ?2, ?3)");
        add.Bind(1, keyDigest);
        add.Bind(2, account.id);
        add.Bind(3, shortName);
        // If no id could be drawn, the insert is not run and the rollback below follows.
        ok = !account.id.empty() && add.Done();
    } else {
        SqliteStatement rename(m_db, "UPDATE devices SET name = ?2 WHERE key_digest = ?1");
        rename.Bind(1, keyDigest);
        rename.Bind(2, shortName);
        ok = rename.Done();
    }
    if (ok) {
        // Each sign-in adds a token and removes none, so tokens from earlier sign-ins keep
        // working.
        SqliteStatement issue(m_db, "INSERT INTO tokens (token_digest, id, created) VALUES (?1, ?2, ?3)");
        issue.Bind(1, Digest(token));
        issue.Bind(2, account.id);
        sqlite3_bind_int64(issue.stmt, 3, int64_t(std::time(nullptr)));
        ok = issue.Done();
    }
    // A failed COMMIT may leave the transaction open, and the next BEGIN on this connection would
    // then fail, so it is rolled back too.
    if (!ok || sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    account.name = shortName;
    return account;
}

std::optional<std::string> CloudAccounts::IdOfToken(const std::string& token) {
    // Rejects impossible tokens before hashing and locking; issued ones have 43 letters, well
    // under 256.
    if (token.empty() || token.size() > 256)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    SqliteStatement find(m_db, "SELECT id FROM tokens WHERE token_digest = ?1");
    find.Bind(1, Digest(token));
    return find.Text(0);
}

} // namespace lw
