#pragma once
// The start scene's remote-configuration step: registers the built-in
// defaults, fetches and activates the current values, then raises `loaded`.
// A failed fetch still raises it (the defaults, or the values activated
// before, hold). The app-open step waits for `loaded`.
//
// Keys and defaults: "reduce_price_unlock_hero" 0, "time_out_interstitial"
// 48 (hours), "time_delay_interstitial" 10 (minutes),
// "time_load_open_app_ads" 6 (seconds), "enable_open_app_ads" false.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/services/RemoteConfig.h"

#include <string>
#include <utility>
#include <vector>

namespace lw {

class StartConfig final : public Component {
public:
    // False from the start scene's waking until the values are active.
    static inline bool loaded = false;

    static std::vector<std::pair<std::string, RemoteValue>> Defaults();

    void Awake() override { loaded = false; }
    void Start() override;

private:
    Routine IELoad();
};

} // namespace lw
