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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lw {

// One stored value of any kind.
using PrefValue = std::variant<int32_t, float, std::string>;
// A store's whole contents, key to value, sorted by key.
using PrefImage = std::map<std::string, PrefValue, std::less<>>;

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

    // The value under `key` with its kind; none when the key is missing.
    // The default asks the typed getters; the stores answer in one read.
    virtual std::optional<PrefValue> GetValue(std::string_view key) const;
};

// Sets `key` to `value` in the value's kind.
void SetPrefValue(IPrefStore& store, std::string_view key, const PrefValue& value);

// Everything the store holds.
PrefImage SnapshotPrefs(const IPrefStore& store);

// One write of a group: a value to set, or none to delete the key.
struct PrefWrite {
    std::string key;
    std::optional<PrefValue> value;
};

// Sets and deletes keys in one batch: true when all of them landed; false
// when none did, and the store holds what it held before.
[[nodiscard]] bool WritePrefs(IPrefStore& store, std::span<const PrefWrite> writes);

// Replaces the whole store with `image` in one batch (a restore): true when
// it landed; false when it did not, and the store is exactly as it was.
[[nodiscard]] bool ReplacePrefs(IPrefStore& store, const PrefImage& image);

// A store kept in memory only (tests); its writes and batches always land.
std::unique_ptr<IPrefStore> MakeMemoryPrefStore();

// A memory store whose writes fail where `refuses(key)` is true ("*" for
// DeleteAll), as a full disk would: a failed write is logged and counted, a
// lone one leaves its key as it was, and one inside a batch takes the whole
// batch back and skips the rest of it, as the SQLite store does. For tests
// of callers that must leave the store whole when a write fails.
std::unique_ptr<IPrefStore> MakeMemoryPrefStore(std::function<bool(std::string_view key)> refuses);

// The store in an SQLite file. An unreadable or foreign file is moved aside
// (renamed with a ".corrupt-<time>" suffix, logged) and a new store is made.
// Returns null only when no store can be made at that path at all.
std::unique_ptr<IPrefStore> OpenSqlitePrefStore(const std::string& path);

// The store that game code reaches (set at start-up; an in-memory one until then).
// SetPrefs(nullptr) goes back to a fresh in-memory store. The reference from
// Prefs() dies with the next SetPrefs.
IPrefStore& Prefs();
void SetPrefs(std::unique_ptr<IPrefStore> store);

// A number that changes with every SetPrefs, every batch committed (landed
// or taken back, so WritePrefs and ReplacePrefs too) and every
// NotePrefsWritten: a value read from the store and kept in memory is
// current while the number is the one it was read under. SavePrefs notes
// each of its writes; a writer of the same keys by another road must too.
uint64_t PrefsRevision();
void NotePrefsWritten();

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
            NotePrefsWritten();
        }
        return m_landed;
    }

private:
    IPrefStore& m_store;
    bool m_done = false;
    bool m_landed = false;
};

} // namespace lw
