/*
 * Keeps a JSON tree in memory and mirrors it in an SQLite table with one row for each leaf, keyed
 * by path. Open shares one store per file within the process, and Load rebuilds the tree from the
 * rows. From then on reads are answered from the tree alone, while writes pass the rules, are
 * committed to the file and only then reach the tree. One mutex serialises the calls, and a
 * stalled store makes them wait until their deadline.
 */
#include "platform/cloud/LocalCloudStore.h"

#include "platform/Log.h"
#include "platform/SqliteStatement.h"
#include "platform/cloud/CloudValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

namespace lw {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Held through the whole of Open, so two threads opening the same path get one store instead of
// the second failing on the file the first has locked.
std::mutex g_registryMutex;
std::map<std::string, std::weak_ptr<LocalCloudStore>>& Registry() {
    static std::map<std::string, std::weak_ptr<LocalCloudStore>> registry;
    return registry;
}

std::string Canonical(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path : p.string();
}

bool LocalCloudStoreExec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int32_t ReadApplicationId(sqlite3* db) {
    int32_t id = 0;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        id = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return id;
}

bool HasTables(sqlite3* db) {
    // Stays at -1 when the query fails, which counts as having tables, so an unreadable file is
    // not initialised as an empty one.
    int count = -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return count != 0;
}

// Whether the file starts as every SQLite database does.
bool IsSqliteFile(const std::string& path) {
    // The array includes the closing zero, so 16 bytes are compared: 15 characters and a zero
    // byte. A shorter file fails the read and gives false.
    static constexpr char kMagic[] = "SQLite format 3";
    char head[sizeof kMagic] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(head, sizeof head) && std::equal(head, head + sizeof head, kMagic);
}

// Every leaf of a stored value with its path below `prefix`.
void Leaves(const json& value, std::string& prefix, std::vector<std::pair<std::string, std::string>>& out) {
    if (!value.is_object()) {
        out.emplace_back(prefix, CloudValue::Dump(value));
        return;
    }
    // With prefix "p", {"a": {"b": 1, "c": true}} gives the rows p/a/b = 1 and p/a/c = true. The
    // one shared string is cut back after each child, so the caller finds its prefix unchanged.
    for (auto it = value.begin(); it != value.end(); ++it) {
        size_t size = prefix.size();
        if (!prefix.empty())
            prefix += '/';
        prefix += it.key();
        Leaves(*it, prefix, out);
        prefix.resize(size);
    }
}

CloudReply Ok(json value = {}) {
    CloudReply r;
    r.ok = true;
    r.value = std::move(value);
    return r;
}

} // namespace

std::shared_ptr<LocalCloudStore> LocalCloudStore::Open(const std::string& path) {
    std::string key = Canonical(path);
    std::lock_guard registryLock(g_registryMutex);
    auto& registry = Registry();
    if (auto it = registry.find(key); it != registry.end())
        if (auto open = it->second.lock())
            return open;

    std::error_code ec;
    fs::path parent = fs::path(key).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool damaged = false;
        std::shared_ptr<LocalCloudStore> store = OpenFile(key, damaged);
        if (store) {
            registry[key] = store;
            return store;
        }
        // Only a file that was a database is set aside: any other file at the
        // path is somebody's and stays as it is.
        if (!damaged || attempt > 0 || !IsSqliteFile(key))
            return nullptr;
        // Left in place, a damaged file would fail every later start the same way.
        std::string movedTo, error;
        if (!MoveSqliteFileAside(key, movedTo, error)) {
            LW_LOG_ERROR("cloud store: " + error);
            return nullptr;
        }
        LW_LOG_WARN("cloud store: " + key + " was damaged; moved it to " + movedTo + " and started an empty store");
    }
    return nullptr;
}

// Takes the file over, checks that it is a cloud store or new, and loads it. `damaged` reports an
// error in the file's content, on which Open may set the file aside.
std::shared_ptr<LocalCloudStore> LocalCloudStore::OpenFile(const std::string& key, bool& damaged) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(key.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        damaged = IsSqliteContentError(rc);
        LW_LOG_ERROR("cloud store: cannot open " + key + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 200);
    // Exclusive: one process owns the file; others are refused at once instead of seeing a stale tree.
    for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "BEGIN IMMEDIATE", "COMMIT"}) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            damaged = IsSqliteContentError(rc);
            LW_LOG_ERROR("cloud store: " + key + (damaged ? " is damaged: " : " is in use by another process: ") +
                         sqlite3_errmsg(db));
            sqlite3_close(db);
            return nullptr;
        }
    }
    int32_t appId = ReadApplicationId(db);
    if (appId != kApplicationId) {
        if (appId != 0 || HasTables(db)) {
            LW_LOG_ERROR("cloud store: " + key + " is not a cloud store; left alone");
            sqlite3_close(db);
            return nullptr;
        }
        std::string init = "PRAGMA application_id=" + std::to_string(kApplicationId);
        // Without a rowid the table is ordered by path itself, so the rows of a subtree lie
        // together for the range delete in Persist.
        if (!LocalCloudStoreExec(db, init.c_str()) ||
            !LocalCloudStoreExec(
                db, "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                    "WITHOUT ROWID")) {
            LW_LOG_ERROR("cloud store: cannot create " + key + ": " + sqlite3_errmsg(db));
            sqlite3_close(db);
            return nullptr;
        }
    }
    // The store owns db from here: if Load fails, its destructor closes the handle.
    std::shared_ptr<LocalCloudStore> store(new LocalCloudStore(db, key));
    if (!store->Load(damaged))
        return nullptr;
    return store;
}

LocalCloudStore::LocalCloudStore(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}

LocalCloudStore::~LocalCloudStore() {
    sqlite3_close(m_db);
}

// Takes no lock, as the store is not handed out yet. Rows with a bad path or value are skipped but
// stay in the file; only an SQLite error fails the load.
bool LocalCloudStore::Load(bool& damaged) {
    sqlite3_stmt* stmt = nullptr;
    if (int rc = sqlite3_prepare_v2(m_db, "SELECT path, value FROM nodes", -1, &stmt, nullptr); rc != SQLITE_OK) {
        damaged = IsSqliteContentError(rc);
        LW_LOG_ERROR("cloud store: cannot read " + m_path + ": " + sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    size_t skipped = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(stmt, col);
            return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(stmt, col)))
                     : std::string();
        };
        CloudPath path = CloudPath::Literal(text(0));
        json value = CloudValue::Parse(text(1));
        std::string error;
        if (!path.Valid() || path.IsRoot() || value.is_discarded() || value.is_object() ||
            !CloudValue::ToStored(value, error)) {
            ++skipped;
            continue;
        }
        CloudValue::Put(m_root, path.Keys(), std::move(value));
    }
    sqlite3_finalize(stmt);
    if (skipped)
        LW_LOG_WARN("cloud store: skipped " + std::to_string(skipped) + " unreadable rows of " + m_path);
    // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means that all rows were
    // seen; a tree read in part must not be served.
    if (rc != SQLITE_DONE) {
        damaged = IsSqliteContentError(rc);
        LW_LOG_ERROR("cloud store: cannot read " + m_path + ": " + sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

void LocalCloudStore::SetOperators(std::set<std::string> ids) {
    std::lock_guard lock(m_mutex);
    m_operators = std::move(ids);
}

void LocalCloudStore::SetRules(CloudRuleSet rules) {
    std::lock_guard lock(m_mutex);
    m_rules = std::move(rules);
}

// Locks for itself, so code that already holds m_mutex must use Who instead or it would deadlock.
bool LocalCloudStore::IsOperator(const std::string& uid) const {
    std::lock_guard lock(m_mutex);
    return !uid.empty() && m_operators.count(uid) != 0;
}

void LocalCloudStore::SetStalled(bool stalled) {
    {
        std::lock_guard lock(m_mutex);
        m_stalled = stalled;
    }
    m_unstalled.notify_all();
}

// Waiting releases the mutex, so SetStalled can get in, and holds it again on return. A store that
// is not stalled serves a call even when its deadline has passed.
bool LocalCloudStore::WaitUnstalled(std::unique_lock<std::mutex>& lock, const CloudRequest& request) {
    return m_unstalled.wait_until(lock, request.deadline, [&] { return !m_stalled; });
}

// Needs m_mutex held, as it reads m_operators. An empty uid is never an operator, even if the set
// contains one.
CloudRuleContext LocalCloudStore::Who(const std::string& uid) const {
    CloudRuleContext who;
    who.uid = uid;
    who.isOperator = !uid.empty() && m_operators.count(uid) != 0;
    return who;
}

CloudReply LocalCloudStore::Run(const CloudRequest& request) {
    std::unique_lock lock(m_mutex);
    if (!WaitUnstalled(lock, request))
        return CloudReply::Failure(CloudError::Timeout, "timed out");
    switch (request.op) {
    case CloudOp::Get:
    case CloudOp::Query:
        return Read(request);
    case CloudOp::Set:
        return Write(Who(request.auth.uid), {{request.path, request.value}});
    case CloudOp::Remove:
        return Write(Who(request.auth.uid), {{request.path, json()}});
    case CloudOp::Update: {
        // Each name is a path below the node ("a/b" included): one atomic
        // write of every place named, judged by the rules for each.
        std::vector<std::pair<CloudPath, json>> puts;
        if (request.value.is_object())
            for (auto it = request.value.begin(); it != request.value.end(); ++it)
                puts.emplace_back(request.path.Below(it.key()), *it);
        std::vector<const CloudPath*> sorted;
        for (const auto& [path, value] : puts) {
            if (!path.Valid())
                return CloudReply::Failure(CloudError::InvalidData, "bad key in an update: " + path.Error());
            sorted.push_back(&path);
        }
        // Were "a" and "a/b" both named, the result would depend on their order, since writing "a"
        // clears everything below it.
        if (const CloudPath* nested = FirstNested(std::move(sorted)))
            return CloudReply::Failure(CloudError::InvalidData,
                                       "an update names \"" + nested->String() + "\" and a place above it");
        return Write(Who(request.auth.uid), std::move(puts));
    }
    case CloudOp::Transaction:
        return Transact(request);
    }
    return CloudReply::Failure(CloudError::Failed, "unknown call");
}

CloudReply LocalCloudStore::Read(const CloudRequest& request) const {
    const CloudPath& path = request.op == CloudOp::Query ? request.query.path : request.path;
    // Like a bad parameter, a query the rules keep no index for is refused whoever asks.
    if (request.op == CloudOp::Query)
        if (std::string why = m_rules.IndexError(request.query); !why.empty())
            return CloudReply::Failure(CloudError::InvalidQuery, why);
    if (!m_rules.CanRead(Who(request.auth.uid), m_root, path))
        return CloudReply::Failure(CloudError::Denied, "permission denied: " + path.String());
    const json* node = CloudValue::Find(m_root, path.Keys());
    if (request.op == CloudOp::Get)
        return Ok(node ? CloudValue::ToRead(*node) : json());
    CloudReply reply = Ok();
    if (node) {
        // The children keep the query's order, while the object in value is sorted by key. A query
        // that keeps no child leaves value null.
        reply.children = request.query.Apply(*node);
        for (const auto& [key, value] : reply.children)
            reply.value[key] = value;
    }
    return reply;
}

// Set, Update, Remove, Transact and SetIfMatch all write through here, with m_mutex held. Either
// every entry of puts lands or none does.
CloudReply LocalCloudStore::Write(const CloudRuleContext& who, std::vector<std::pair<CloudPath, json>> puts) {
    // Depth counts the keys below the path: {"a": {"b": 1}} has depth 2, so at a path of two keys
    // its leaf lies four keys down.
    for (const auto& [path, value] : puts) {
        // A leaf deeper than a path may be could be written but never read back (Load skips it).
        if (!path.Valid() || CloudValue::Depth(value) > CloudValue::DepthLeftBelow(path))
            return CloudReply::Failure(CloudError::InvalidData, "nested deeper than " +
                                                                    std::to_string(CloudPath::kMaxDepth) +
                                                                    " keys: " + path.String());
    }
    // One time for the whole call, as the hosted service gives.
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Done before the rules and before Persist, so that the rules, the file and the tree all see
    // the same number.
    for (auto& [path, value] : puts)
        CloudValue::ResolveServerValues(value, nowMs);
    std::string refused;
    if (!m_rules.CanWrite(who, m_root, puts, &refused))
        return CloudReply::Failure(CloudError::Denied, "permission denied: " + refused);
    if (!LocalCloudStoreExec(m_db, "BEGIN IMMEDIATE"))
        return CloudReply::Failure(CloudError::Failed, std::string("store busy: ") + sqlite3_errmsg(m_db));
    for (const auto& [path, value] : puts) {
        if (!Persist(path, value)) {
            // Copied first, because the ROLLBACK would replace the connection's message.
            std::string why = sqlite3_errmsg(m_db);
            LocalCloudStoreExec(m_db, "ROLLBACK");
            LW_LOG_ERROR("cloud store: write failed: " + why);
            return CloudReply::Failure(CloudError::Failed, "write failed: " + why);
        }
    }
    if (!LocalCloudStoreExec(m_db, "COMMIT")) {
        std::string why = sqlite3_errmsg(m_db);
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        LocalCloudStoreExec(m_db, "ROLLBACK");
        LW_LOG_ERROR("cloud store: commit failed: " + why);
        return CloudReply::Failure(CloudError::Failed, "commit failed: " + why);
    }
    // Changing the tree any earlier would leave it showing values that a rollback had taken out of
    // the file.
    for (const auto& [path, value] : puts)
        CloudValue::Put(m_root, path.Keys(), value);
    return Ok();
}

// Replaces what the table holds at and below the path. Runs inside Write's transaction; false may
// leave rows half changed, which Write rolls back.
bool LocalCloudStore::Persist(const CloudPath& path, const json& value) {
    std::string at = path.String();
    if (path.IsRoot()) {
        if (!LocalCloudStoreExec(m_db, "DELETE FROM nodes"))
            return false;
    } else {
        // The character after '/' is '0', so the range from a/ up to but not including a0 holds
        // exactly the paths that begin with a/. For "a" this takes a, a/b and a/b/c and leaves
        // a-b, a0 and ab.
        SqliteStatement del(m_db, "DELETE FROM nodes WHERE path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0')");
        del.Bind(1, at);
        if (!del.Done())
            return false;
        // A scalar on the way down is replaced by the new object around the value.
        if (!value.is_null()) {
            // A write at a/b/c deletes the rows a/b and a, matching Put, which replaces scalars
            // there in the tree. Null skips this, since Put then leaves such a scalar alone too.
            CloudPath ancestor = path.Parent();
            while (!ancestor.IsRoot()) {
                SqliteStatement up(m_db, "DELETE FROM nodes WHERE path = ?1");
                up.Bind(1, ancestor.String());
                if (!up.Done())
                    return false;
                ancestor = ancestor.Parent();
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> leaves;
    if (!value.is_null())
        Leaves(value, at, leaves);
    SqliteStatement insert(m_db, "INSERT INTO nodes (path, value) VALUES (?1, ?2)");
    if (!insert.stmt)
        return false;
    for (const auto& [leafPath, text] : leaves) {
        // One prepared insert serves all leaves and must be reset before it is bound again. A path
        // already present fails the insert, so the deletes above have to come first.
        sqlite3_reset(insert.stmt);
        insert.Bind(1, leafPath);
        insert.Bind(2, text);
        if (sqlite3_step(insert.stmt) != SQLITE_DONE)
            return false;
    }
    return true;
}

// Holds m_mutex from read to write, so nothing changes in between and the update runs just once.
// The update must not call into this store, which would deadlock.
CloudReply LocalCloudStore::Transact(const CloudRequest& request) {
    const json* node = CloudValue::Find(m_root, request.path.Keys());
    json before = node ? *node : json();
    CloudRuleContext who = Who(request.auth.uid);
    if (!m_rules.CanRead(who, m_root, request.path))
        return CloudReply::Failure(CloudError::Denied, "permission denied: " + request.path.String());
    json data = CloudValue::ToRead(before);
    CloudUpdate answer = request.update ? request.update(data) : CloudUpdate::Abort;
    if (answer == CloudUpdate::Abort) {
        // Answers with the value from before, as the update may have changed data and then
        // aborted.
        CloudReply reply = Ok(CloudValue::ToRead(before));
        reply.committed = false;
        return reply;
    }
    // The update works on the read form: a stored {"0": 5, "1": 6} reaches it as [5, 6], and [5,
    // 6, 7] goes back as an object with the keys 0, 1 and 2.
    std::string error;
    if (data.is_discarded() || !CloudValue::ToStored(data, error))
        return CloudReply::Failure(CloudError::InvalidData, error.empty() ? "not a value" : error);
    // Committed even when nothing changes: the rules judge who writes, not what changes.
    CloudReply written = Write(who, {{request.path, data}});
    if (!written.ok)
        return written;
    // Read back: the store's time now stands where a server value was.
    const json* now = CloudValue::Find(m_root, request.path.Keys());
    CloudReply reply = Ok(now ? CloudValue::ToRead(*now) : json());
    reply.committed = true;
    return reply;
}

// Value and tag are taken under one lock and so describe the same state. An absent node has the
// tag of null.
CloudReply LocalCloudStore::GetTagged(const CloudRequest& request, std::string& etag) {
    std::unique_lock lock(m_mutex);
    if (!WaitUnstalled(lock, request))
        return CloudReply::Failure(CloudError::Timeout, "timed out");
    CloudReply reply = Read(request);
    const json* node = CloudValue::Find(m_root, request.path.Keys());
    etag = CloudValue::Digest(node ? *node : json());
    return reply;
}

// Compares and writes under one lock, so no other write fits in between. To write only where
// nothing exists yet, pass the tag of an absent node.
CloudReply LocalCloudStore::SetIfMatch(const CloudRequest& request, const std::string& etag, bool& mismatch,
                                       std::string& currentEtag) {
    std::unique_lock lock(m_mutex);
    mismatch = false;
    if (!WaitUnstalled(lock, request))
        return CloudReply::Failure(CloudError::Timeout, "timed out");
    CloudRuleContext who = Who(request.auth.uid);
    // Reading must be allowed as well, because a mismatch returns the node's value.
    if (!m_rules.CanRead(who, m_root, request.path))
        return CloudReply::Failure(CloudError::Denied, "permission denied: " + request.path.String());
    const json* node = CloudValue::Find(m_root, request.path.Keys());
    currentEtag = CloudValue::Digest(node ? *node : json());
    if (currentEtag != etag) {
        // The reply is still ok and carries the current value, so the caller can try again without
        // another read.
        mismatch = true;
        return Ok(node ? CloudValue::ToRead(*node) : json());
    }
    CloudReply written = Write(who, {{request.path, request.value}});
    if (written.ok) {
        const json* now = CloudValue::Find(m_root, request.path.Keys());
        currentEtag = CloudValue::Digest(now ? *now : json());
        written.value = now ? CloudValue::ToRead(*now) : json();
    }
    return written;
}

} // namespace lw
