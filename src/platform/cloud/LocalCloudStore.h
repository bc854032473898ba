#pragma once
// The whole cloud tree kept in one SQLite file, with the access rules of
// CloudRules.h. Every client of this process that opens the same file shares
// one store (Open), and the loopback server serves one to the network.
//
// Contract
// - Every call is judged by the deployed rules (CloudRules.h): who may read
//   and write, and which queries have an index (an unindexed one fails as
//   InvalidQuery with the hosted service's text, before the access rules).
// - Run performs one call for the id in `request.auth.uid`, which the store
//   trusts (the caller vouches for it: the device's own sign-in, or the
//   server's token check). Operators (SetOperators) pass every rule.
// - Each call is atomic and durable: it is committed to the file (full sync)
//   before the tree in memory changes and before Run returns; a failed commit
//   changes nothing and answers Failed. Calls are serialised, so a
//   transaction's update function sees the current value and runs once.
// - The file is held exclusively: a second process cannot open it (use the
//   loopback server to share a store between processes). A file that is not
//   a store is refused, not overwritten; a damaged one (not a database, or
//   corrupt) is moved aside as "<file>.corrupt-<time>" (logged with both
//   names) and an empty store starts in its place.
// - The update function of a transaction runs under the store's lock: it
//   must not call the store.
// - Thread-safe.
//
// File layout: table "nodes" (path TEXT PRIMARY KEY, value TEXT), one row
// per leaf, its path the keys joined by '/', its value JSON text.

#include "platform/cloud/CloudRules.h"
#include "platform/cloud/ICloudBackend.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>

struct sqlite3;

namespace lw {

class LocalCloudStore {
public:
    static constexpr int32_t kApplicationId = 0x4C57434C;

    // The store of this process at `path` (opened, or shared when it is open
    // already). Null when it cannot be opened (logged).
    static std::shared_ptr<LocalCloudStore> Open(const std::string& path);

    ~LocalCloudStore();
    LocalCloudStore(const LocalCloudStore&) = delete;
    LocalCloudStore& operator=(const LocalCloudStore&) = delete;

    CloudReply Run(const CloudRequest& request);

    // The REST protocol's conditional writes (tools/cloud-server). GetTagged
    // reads like a Get and gives the node's ETag. SetIfMatch writes like a Set
    // when the node's ETag is still `etag`; otherwise it writes nothing, sets
    // `mismatch` and answers the current value (read form) and its ETag.
    CloudReply GetTagged(const CloudRequest& request, std::string& etag);
    CloudReply SetIfMatch(const CloudRequest& request, const std::string& etag, bool& mismatch,
                          std::string& currentEtag);

    void SetOperators(std::set<std::string> ids);
    bool IsOperator(const std::string& uid) const;

    // A test tool: judge by `rules` instead of the deployed file.
    void SetRules(CloudRuleSet rules);

    // A test tool: while stalled, every call waits (until unstalled or its
    // deadline, which it then reports as Timeout).
    void SetStalled(bool stalled);

    const std::string& Path() const { return m_path; }

private:
    LocalCloudStore(sqlite3* db, std::string path);
    // Opens the file at the canonical path `key`; null on failure, with
    // `damaged` set when the file's content is the cause.
    static std::shared_ptr<LocalCloudStore> OpenFile(const std::string& key, bool& damaged);
    [[nodiscard]] bool Load(bool& damaged);
    // Waits out a stall; false when the deadline passed first.
    bool WaitUnstalled(std::unique_lock<std::mutex>& lock, const CloudRequest& request);
    CloudRuleContext Who(const std::string& uid) const;
    CloudReply Read(const CloudRequest& request) const;
    // Puts the store's time in the server values, checks the rules and
    // commits the puts (path, stored value) as one transaction, then applies
    // them in memory.
    CloudReply Write(const CloudRuleContext& who, std::vector<std::pair<CloudPath, nlohmann::json>> puts);
    CloudReply Transact(const CloudRequest& request);
    bool Persist(const CloudPath& path, const nlohmann::json& value);

    sqlite3* m_db = nullptr;
    std::string m_path;
    nlohmann::json m_root;
    std::set<std::string> m_operators;
    CloudRuleSet m_rules = CloudRules::Deployed();
    mutable std::mutex m_mutex;
    std::condition_variable m_unstalled;
    bool m_stalled = false;
};

} // namespace lw
