/*
 * Keeps preferences in memory and can imitate a store whose writes fail. Sets and deletes first
 * pass through Writable, which asks an optional callback whether to refuse the key. Batches nest:
 * the outermost BeginBatch saves a copy of the values, a refusal inside puts that copy back and
 * drops the batch's later writes, and CommitBatch reports whether the batch held.
 */
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <map>
#include <variant>

namespace lw {
namespace {

class MemoryPrefStore final : public IPrefStore {
public:
    explicit MemoryPrefStore(std::function<bool(std::string_view)> refuses = {}) : m_refuses(std::move(refuses)) {}

    void SetInt(std::string_view key, int32_t value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }

    int32_t GetInt(std::string_view key, int32_t fallback) const override { return Get<int32_t>(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return Get<std::string>(key, std::string(fallback));
    }
    std::optional<PrefValue> GetValue(std::string_view key) const override {
        auto it = m_values.find(key);
        if (it == m_values.end())
            return std::nullopt;
        return it->second;
    }

    bool HasKey(std::string_view key) const override { return m_values.find(key) != m_values.end(); }

    void DeleteKey(std::string_view key) override {
        // Deleting an absent key is still put to the callback and counted like a write.
        if (!Writable(key))
            return;
        auto it = m_values.find(key);
        if (it != m_values.end())
            m_values.erase(it);
    }

    void DeleteAll() override {
        // The callback gets "*" in place of a key, so it can refuse the clearing as a whole.
        if (Writable("*"))
            m_values.clear();
    }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(m_values.size());
        for (const auto& [key, value] : m_values)
            keys.push_back(key);
        return keys;
    }

    void BeginBatch() override {
        // An inner batch joins the running one; resetting here would forget an earlier failure and
        // overwrite the saved copy.
        if (m_batchDepth++ > 0)
            return;
        m_batchFailed = false;
        m_batchWrites = 0;
        // Only a store that can refuse a write ever takes a batch back.
        if (m_refuses)
            m_beforeBatch = m_values;
    }

    bool CommitBatch() override {
        if (!LW_CHECK(m_batchDepth > 0))
            return false;
        // Only the outermost commit drops the saved copy. The failure flag stays until the next
        // outermost BeginBatch, so inner and outer commits both return false after a refusal.
        if (--m_batchDepth == 0)
            m_beforeBatch.clear();
        return !m_batchFailed;
    }

    uint64_t FailedWrites() const override { return m_failedWrites; }

private:
    // Whether a write of `key` may go ahead; counts and logs one that may not,
    // and takes an open batch back as the SQLite store's rollback does.
    bool Writable(std::string_view key) {
        if (m_batchDepth > 0) {
            // Once the batch has failed, writes are dropped without asking the callback; otherwise
            // they would land on top of the restored values.
            if (m_batchFailed) {
                ++m_failedWrites;
                return false;
            }
            ++m_batchWrites;
        }
        if (!m_refuses || !m_refuses(key))
            return true;
        LW_LOG_ERROR("memory preference store: writing \"" + std::string(key) + "\" failed");
        if (m_batchDepth == 0) {
            ++m_failedWrites;
            return false;
        }
        m_batchFailed = true;
        m_values = std::move(m_beforeBatch);
        // A moved-from map has unspecified contents, so it is emptied explicitly.
        m_beforeBatch.clear();
        // The count includes the refused write: two good writes and a refused third add 3, and a
        // fourth in the same batch adds 1 more above.
        m_failedWrites += m_batchWrites;
        return false;
    }

    void Put(std::string_view key, PrefValue value) {
        if (!Writable(key))
            return;
        auto it = m_values.find(key);
        if (it == m_values.end())
            m_values.emplace(std::string(key), std::move(value));
        else
            it->second = std::move(value);
    }

    template <class T> T Get(std::string_view key, T fallback) const {
        auto it = m_values.find(key);
        if (it == m_values.end())
            return fallback;
        // Types are not converted: a value stored as an int and read as a float gives the
        // fallback.
        if (const T* v = std::get_if<T>(&it->second))
            return *v;
        return fallback;
    }

    std::function<bool(std::string_view)> m_refuses;
    PrefImage m_values;
    PrefImage m_beforeBatch;
    int m_batchDepth = 0;
    bool m_batchFailed = false;
    uint64_t m_batchWrites = 0;
    uint64_t m_failedWrites = 0;
};

} // namespace

std::unique_ptr<IPrefStore> MakeMemoryPrefStore() {
    return std::make_unique<MemoryPrefStore>();
}

std::unique_ptr<IPrefStore> MakeMemoryPrefStore(std::function<bool(std::string_view key)> refuses) {
    return std::make_unique<MemoryPrefStore>(std::move(refuses));
}

} // namespace lw
