/*
 * Holds the installed remote configuration and an in-memory one that needs no service. The latter
 * keeps three key lists: SetFetchedValue fills the fetched one, FetchAndActivate merges it into
 * the active one, and Find looks in the active list before the defaults. The typed getters pass
 * what Find returns to the RemoteValueAs functions, which convert it or give the fallback.
 * RemoteConfig() creates the in-memory one when the slot is empty.
 */
#include "platform/services/RemoteConfig.h"

#include "platform/EventLog.h"

#include <algorithm>

namespace lw {
namespace {

std::unique_ptr<IRemoteConfig>& RemoteConfigInstalled() {
    static std::unique_ptr<IRemoteConfig> config;
    return config;
}

// Replaces the value of a known key or appends a new one, so a list filled through here holds a
// key once and Find can stop at the first match.
void Put(std::vector<std::pair<std::string, RemoteValue>>& list, std::string key, RemoteValue value) {
    for (auto& [k, v] : list)
        if (k == key) {
            v = std::move(value);
            return;
        }
    list.emplace_back(std::move(key), std::move(value));
}

} // namespace

bool RemoteValueAsBool(const RemoteValue* v, bool fallback) {
    if (!v || std::holds_alternative<std::string>(*v))
        return fallback;
    if (const bool* b = std::get_if<bool>(v))
        return *b;
    // Null, text and bool are handled above, so the variant holds a double here and std::get
    // cannot throw.
    return std::get<double>(*v) != 0;
}

double RemoteValueAsNumber(const RemoteValue* v, double fallback) {
    if (!v || std::holds_alternative<std::string>(*v))
        return fallback;
    if (const bool* b = std::get_if<bool>(v))
        return *b ? 1 : 0;
    return std::get<double>(*v);
}

std::string RemoteValueAsString(const RemoteValue* v, std::string_view fallback) {
    if (!v)
        return std::string(fallback);
    if (const std::string* s = std::get_if<std::string>(v))
        return *s;
    if (const bool* b = std::get_if<bool>(v))
        return *b ? "true" : "false";
    // to_string writes six decimals, so 1.5 gives "1.500000" and is cut to "1.5". For 100 the
    // point stops the cut at "100." and is then removed, which keeps the zeros of the whole part.
    // Digits past the sixth decimal are lost.
    std::string text = std::to_string(std::get<double>(*v));
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

void StandInRemoteConfig::SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) {
    EventLog::Record("service_call",
                     {{"service", "RemoteConfig"}, {"call", "SetDefaults"}, {"count", defaults.size()}});
    // The new list replaces the old defaults as a whole; for a key given twice the last value
    // stays. Active values are not touched.
    m_defaults.clear();
    for (auto& [k, v] : defaults)
        Put(m_defaults, std::move(k), std::move(v));
}

void StandInRemoteConfig::FetchAndActivate(std::function<void(bool fetched)> done) {
    bool fetched = !m_fetched.empty();
    EventLog::Record("service_call", {{"service", "RemoteConfig"}, {"call", "FetchAndActivate"}, {"fetched", fetched}});
    // Merged, not swapped: keys activated by an earlier fetch keep their values unless this one
    // brings new ones.
    for (auto& [k, v] : m_fetched)
        Put(m_active, k, v);
    // Emptied before `done` runs, so values that `done` stages are kept for the next fetch.
    m_fetched.clear();
    if (done)
        done(fetched);
}

// The pointer leads into one of the lists and is good until that list changes; the getters use it
// at once.
const RemoteValue* StandInRemoteConfig::Find(std::string_view key) const {
    for (const auto& [k, v] : m_active)
        if (k == key)
            return &v;
    for (const auto& [k, v] : m_defaults)
        if (k == key)
            return &v;
    return nullptr;
}

bool StandInRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    return RemoteValueAsBool(Find(key), fallback);
}

double StandInRemoteConfig::GetNumber(std::string_view key, double fallback) const {
    return RemoteValueAsNumber(Find(key), fallback);
}

std::string StandInRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    return RemoteValueAsString(Find(key), fallback);
}

std::vector<std::string> StandInRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m_defaults)
        keys.push_back(k);
    // A key in both lists is named once.
    for (const auto& [k, v] : m_active)
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void StandInRemoteConfig::SetFetchedValue(std::string key, RemoteValue value) {
    Put(m_fetched, std::move(key), std::move(value));
}

IRemoteConfig& RemoteConfig() {
    std::unique_ptr<IRemoteConfig>& c = RemoteConfigInstalled();
    if (!c)
        c = std::make_unique<StandInRemoteConfig>();
    return *c;
}

void SetRemoteConfig(std::unique_ptr<IRemoteConfig> config) {
    RemoteConfigInstalled() = std::move(config);
}

} // namespace lw
