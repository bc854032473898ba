#pragma once
// The platform's key-value preference store: integer, float and string
// values under string keys.
//
// Contract
// - A key holds one value of one kind; setting it with another kind replaces it.
// - Get* returns the stored value, or `fallback` when the key is missing or
//   holds another kind.
// - Every Set/Delete is durable once the call returns (the SQLite store
//   commits each write with a full sync), so a crash or kill loses nothing
//   already written and never leaves a half-written store.
// - Writes that belong together go in a batch (PrefBatch): they land
//   together when it commits, or none of them does (a kill before the
//   commit, or a write of the batch that fails). Batches nest; only the
//   outermost one commits. Reads inside a batch see its writes.
// - A write that does not land is logged and counted (FailedWrites), so a
//   caller that must know (a maintenance command) can tell.
// - Frame loop only; no locking.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class IPrefStore {
public:
    virtual ~IPrefStore() = default;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes are already durable; Save exists for callers that want to say so.
    virtual void Save() {}

    // See PrefBatch. CommitBatch is true when the batch's writes landed (for
    // an inner batch: when nothing of the batch has failed so far).
    virtual void BeginBatch() {}
    virtual bool CommitBatch() { return true; }
    // Writes that did not land since the store was opened, counting every
    // write of a batch that did not commit.
    virtual uint64_t FailedWrites() const { return 0; }

    // Every key, sorted (the cloud backup walks them).
    virtual std::vector<std::string> Keys() const = 0;
};

// A store kept in memory only (tests); its writes and batches always land.
std::unique_ptr<IPrefStore> MakeMemoryPrefStore();

// The store in an SQLite file. An unreadable or foreign file is moved aside
// (renamed with a ".corrupt-<time>" suffix, logged) and a new store is made.
// Returns null only when no store can be made at that path at all.
std::unique_ptr<IPrefStore> OpenSqlitePrefStore(const std::string& path);

// The store that game code reaches (set at start-up; an in-memory one until then).
// SetPrefs(nullptr) goes back to a fresh in-memory store. The reference from
// Prefs() dies with the next SetPrefs.
IPrefStore& Prefs();
void SetPrefs(std::unique_ptr<IPrefStore> store);

// One batch of writes to a store, from construction to Commit (or to the
// end of its scope, which commits). The store must outlive it.
class PrefBatch {
public:
    explicit PrefBatch(IPrefStore& store = Prefs()) : m_store(store) { m_store.BeginBatch(); }
    ~PrefBatch() { Commit(); }
    PrefBatch(const PrefBatch&) = delete;
    PrefBatch& operator=(const PrefBatch&) = delete;

    // True when the batch landed; later calls repeat the first answer.
    bool Commit() {
        if (!m_done) {
            m_done = true;
            m_landed = m_store.CommitBatch();
        }
        return m_landed;
    }

private:
    IPrefStore& m_store;
    bool m_done = false;
    bool m_landed = false;
};

} // namespace lw
