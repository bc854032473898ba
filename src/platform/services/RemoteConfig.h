#pragma once
// The hosted remote configuration: tuning values that can change without a
// new build. The game registers its built-in defaults, fetches and
// activates the current values, then reads values by key.
//
// Contract
// - A key the service does not provide keeps its default; a key that has
//   neither reads as the caller's fallback. Values read as the asked kind:
//   numbers as bool (non-zero) and bools as numbers (0 or 1); text never
//   reads as a number or a bool.
// - FetchAndActivate ends in exactly one call of `done`, on the frame loop
//   (possibly at once), with whether fresh values arrived; the values are
//   active either way (the last activated, or the defaults).
// - RemoteConfig() is usable before any set-up: until the online layer
//   installs the hosted client, a stand-in answers at once with the
//   defaults and records each call in the event log as "service_call".
// - Frame loop only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lw {

using RemoteValue = std::variant<bool, double, std::string>;

// A value read as the asked kind, as the contract below says (null: none,
// the fallback).
bool RemoteValueAsBool(const RemoteValue* value, bool fallback);
double RemoteValueAsNumber(const RemoteValue* value, double fallback);
std::string RemoteValueAsString(const RemoteValue* value, std::string_view fallback);

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) = 0;
    virtual void FetchAndActivate(std::function<void(bool fetched)> done) = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual double GetNumber(std::string_view key, double fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    // The keys that hold a value (defaults included), sorted.
    virtual std::vector<std::string> Keys() const = 0;
};

// The stand-in: no service, so a fetch brings nothing new. Tests give it
// "fetched" values with SetFetchedValue; they become active at the next
// FetchAndActivate, which then reports a fetch.
class StandInRemoteConfig final : public IRemoteConfig {
public:
    void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) override;
    void FetchAndActivate(std::function<void(bool fetched)> done) override;
    bool GetBool(std::string_view key, bool fallback) const override;
    double GetNumber(std::string_view key, double fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    std::vector<std::string> Keys() const override;

    void SetFetchedValue(std::string key, RemoteValue value);

private:
    const RemoteValue* Find(std::string_view key) const;

    std::vector<std::pair<std::string, RemoteValue>> m_defaults;
    std::vector<std::pair<std::string, RemoteValue>> m_active;
    std::vector<std::pair<std::string, RemoteValue>> m_fetched;
};

IRemoteConfig& RemoteConfig();
// Installs the client (null: a fresh stand-in).
void SetRemoteConfig(std::unique_ptr<IRemoteConfig> config);

} // namespace lw
