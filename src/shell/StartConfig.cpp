#include "shell/StartConfig.h"

#include "platform/EventLog.h"
#include "platform/Log.h"

namespace lw {

std::vector<std::pair<std::string, RemoteValue>> StartConfig::Defaults() {
    return {{"reduce_price_unlock_hero", 0.0},
            {"time_out_interstitial", 48.0},
            {"time_delay_interstitial", 10.0},
            {"time_load_open_app_ads", 6.0},
            {"enable_open_app_ads", false}};
}

void StartConfig::Start() {
    StartCoroutine(IELoad());
}

Routine StartConfig::IELoad() {
    co_await WaitEndOfFrame{};
    RemoteConfig().SetDefaults(Defaults());
    RemoteConfig().FetchAndActivate([](bool fetched) {
        loaded = true;
        std::vector<std::string> keys = RemoteConfig().Keys();
        LW_LOG_INFO("remote configuration: " + std::to_string(keys.size()) + " values");
        for (const std::string& key : keys)
            LW_LOG_INFO(key + ": " + RemoteConfig().GetString(key, ""));
        if (EventLog::Enabled())
            EventLog::Record("remote_config_loaded", {{"fetched", fetched}});
    });
}

} // namespace lw
