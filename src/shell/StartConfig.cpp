/*
 * Carries remote configuration values into static holders that other code can read without this
 * component. Start launches IELoad, which registers the defaults and starts the fetch; the fetch's
 * callback sets the flag, logs the values and runs Apply. Apply reads through Value, where numbers
 * are checked.
 */
#include "shell/StartConfig.h"

#include "platform/EventLog.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// Holds the fallback Value hands to the lookup. The same numbers stand in Defaults, so a change to
// one list must be made in the other too.
double DefaultOf(RemoteConfigID id) {
    switch (id) {
    case RemoteConfigID::reduce_price_unlock_hero:
        return 0;
    case RemoteConfigID::time_out_interstitial:
        return 48;
    case RemoteConfigID::time_delay_interstitial:
        return 10;
    case RemoteConfigID::enable_open_app_ads:
        return 0;
    case RemoteConfigID::time_load_open_app_ads:
        return 6;
    }
    return 0;
}

} // namespace

std::string_view StartConfig::Key(RemoteConfigID id) {
    switch (id) {
    case RemoteConfigID::reduce_price_unlock_hero:
        return "reduce_price_unlock_hero";
    case RemoteConfigID::time_out_interstitial:
        return "time_out_interstitial";
    case RemoteConfigID::time_delay_interstitial:
        return "time_delay_interstitial";
    case RemoteConfigID::enable_open_app_ads:
        return "enable_open_app_ads";
    case RemoteConfigID::time_load_open_app_ads:
        return "time_load_open_app_ads";
    }
    LW_LOG_ERROR("StartConfig::Key: unknown RemoteConfigID " + std::to_string(int(id)));
    return "";
}

std::vector<std::pair<std::string, RemoteValue>> StartConfig::Defaults() {
    return {{"reduce_price_unlock_hero", 0.0},
            {"time_out_interstitial", 48.0},
            {"time_delay_interstitial", 10.0},
            {"time_load_open_app_ads", 6.0},
            {"enable_open_app_ads", false}};
}

// The finite check has to come first, because clamp and max would let NaN through. After it, a
// discount of 150 becomes 100 and a delay of -5 becomes 0, while a NaN delay gives 10.
double StartConfig::Value(RemoteConfigID id) {
    double fallback = DefaultOf(id);
    double v = RemoteConfig().GetNumber(Key(id), fallback);
    if (!std::isfinite(v))
        return fallback;
    if (id == RemoteConfigID::reduce_price_unlock_hero)
        return std::clamp(v, 0.0, 100.0);
    return std::max(v, 0.0);
}

bool StartConfig::EnableOpenAppAds() {
    return RemoteConfig().GetBool(Key(RemoteConfigID::enable_open_app_ads), false);
}

// Copies three of the five keys. The two open-app ones are not held anywhere here; they are read
// through EnableOpenAppAds and Value.
void StartConfig::Apply() {
    ConfigValues::percentageReducePriceUnlockHero = float(Value(RemoteConfigID::reduce_price_unlock_hero));
    InterstitialSettings::TimeOutShowAds = Value(RemoteConfigID::time_out_interstitial);
    InterstitialSettings::TimeDelayShowAds = Value(RemoteConfigID::time_delay_interstitial);
}

void StartConfig::Start() {
    StartCoroutine(IELoad());
}

Routine StartConfig::IELoad() {
    co_await WaitEndOfFrame{};
    // Registered before the fetch, so that the keys have values to read even when the fetch fails.
    RemoteConfig().SetDefaults(Defaults());
    // The callback captures nothing and touches only static state, so it does not depend on this
    // component still existing. `fetched` goes into the event record alone; the values are applied
    // either way.
    RemoteConfig().FetchAndActivate([](bool fetched) {
        loaded = true;
        std::vector<std::string> keys = RemoteConfig().Keys();
        LW_LOG_INFO("remote configuration: " + std::to_string(keys.size()) + " values");
        for (const std::string& key : keys)
            LW_LOG_INFO(key + ": " + RemoteConfig().GetString(key, ""));
        Apply();
        if (EventLog::Enabled())
            EventLog::Record("remote_config_loaded",
                             {{"fetched", fetched},
                              {"percentageReducePriceUnlockHero", ConfigValues::percentageReducePriceUnlockHero},
                              {"TimeOutShowAds", InterstitialSettings::TimeOutShowAds},
                              {"TimeDelayShowAds", InterstitialSettings::TimeDelayShowAds}});
    });
}

} // namespace lw
