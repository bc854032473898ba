#include "platform/PrefStore.h"

#include <map>
#include <variant>

namespace lw {
namespace {

class MemoryPrefStore final : public IPrefStore {
public:
    void SetInt(std::string_view key, int32_t value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }

    int32_t GetInt(std::string_view key, int32_t fallback) const override { return Get<int32_t>(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = m_values.find(key);
        if (it == m_values.end())
            return std::string(fallback);
        if (const auto* s = std::get_if<std::string>(&it->second))
            return *s;
        return std::string(fallback);
    }

    bool HasKey(std::string_view key) const override { return m_values.find(key) != m_values.end(); }

    void DeleteKey(std::string_view key) override {
        auto it = m_values.find(key);
        if (it != m_values.end())
            m_values.erase(it);
    }

    void DeleteAll() override { m_values.clear(); }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(m_values.size());
        for (const auto& [key, value] : m_values)
            keys.push_back(key);
        return keys;
    }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Put(std::string_view key, Value value) {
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
        if (const T* v = std::get_if<T>(&it->second))
            return *v;
        return fallback;
    }

    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace

std::unique_ptr<IPrefStore> MakeMemoryPrefStore() {
    return std::make_unique<MemoryPrefStore>();
}

} // namespace lw
