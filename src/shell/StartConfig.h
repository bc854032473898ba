#pragma once
// The start scene's remote-configuration loader: registers the built-in
// defaults, fetches and activates the current values, copies the discount
// and the interstitial timing into their holders, then raises `loaded`. A
// failed fetch still raises it (the values activated before, or the
// defaults, hold). The app-open step waits for `loaded`.
//
// Keys and defaults (RemoteConfigID): "reduce_price_unlock_hero" 0 (a
// percentage), "time_out_interstitial" 48 (hours), "time_delay_interstitial"
// 10 (minutes), "enable_open_app_ads" false, "time_load_open_app_ads" 6
// (seconds).
//
// Remote values are outside input: Value clamps the discount to [0, 100]
// and the times to 0 or more, and reads a value that is not a finite number
// as its default. The remote client bounds its own fetch; the app-open step
// also bounds its wait for `loaded`.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/services/RemoteConfig.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

enum class RemoteConfigID {
    reduce_price_unlock_hero = 0,
    time_out_interstitial = 1,
    time_delay_interstitial = 2,
    enable_open_app_ads = 3,
    time_load_open_app_ads = 4,
};

// The remote discount on unlocking heroes, 0 until the loader has run.
struct ConfigValues {
    static inline float percentageReducePriceUnlockHero = 0;
};

// The interstitial gate's timing: hours after the first opening before any
// interstitial, and minutes between two.
struct InterstitialSettings {
    static inline double TimeOutShowAds = 48;
    static inline double TimeDelayShowAds = 10;
};

class StartConfig final : public Component {
public:
    // False from the start scene's waking until the values are active.
    static inline bool loaded = false;

    static std::string_view Key(RemoteConfigID id);
    static std::vector<std::pair<std::string, RemoteValue>> Defaults();

    // The active value of a numeric key, checked as above.
    static double Value(RemoteConfigID id);
    static bool EnableOpenAppAds();
    // Copies the checked values into ConfigValues and InterstitialSettings.
    static void Apply();

    void Awake() override { loaded = false; }
    void Start() override;

private:
    Routine IELoad();
};

// The name the rest of the game knows the loader by.
using ConfigLoader = StartConfig;

} // namespace lw
