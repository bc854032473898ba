#pragma once
// The loopback server's sign-in records: which device key belongs to which
// player id, and which tokens speak for which id. Only SHA-256 digests of
// keys and tokens are stored, so the file gives no one a way in.
//
// File: SQLite, tables "devices" (key_digest, id, name) and "tokens"
// (token_digest, id, created). Thread-safe.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace lw {

struct CloudAccount {
    std::string id;
    std::string token;
    std::string name;
};

class CloudAccounts {
public:
    static constexpr size_t kIdLength = 20;
    static constexpr size_t kMaxNameBytes = 64;

    ~CloudAccounts();
    CloudAccounts(const CloudAccounts&) = delete;
    CloudAccounts& operator=(const CloudAccounts&) = delete;

    // Null when the file cannot be opened or made (`error` says why).
    static std::unique_ptr<CloudAccounts> Open(const std::string& path, std::string& error);

    // The account of `deviceKey` (made on its first sign-in) with a fresh
    // token; none when the key is not valid or the file fails.
    std::optional<CloudAccount> SignIn(const std::string& deviceKey, const std::string& name);
    // The id a token speaks for; none for an unknown token.
    std::optional<std::string> IdOfToken(const std::string& token);

    static std::string Digest(const std::string& text);
    static std::string RandomText(size_t length);

private:
    explicit CloudAccounts(sqlite3* db) : m_db(db) {}

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};

} // namespace lw
