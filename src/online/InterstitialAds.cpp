/*
 * Weighs two stored times and the premium flag against the settings and, when all agree, hands
 * over to WatchAds; nothing is kept between calls.
 */
#include "online/InterstitialAds.h"

#include "data/DateTime.h"
#include "data/GameDatas.h"
#include "online/WatchAds.h"
#include "shell/StartConfig.h"

namespace lw {

bool InterstitialAds::TimingAllows() {
    DateTime now = DateTime::UtcNow();
    auto hoursSince = [&](DateTime then) {
        // Unset times read as the smallest date-time: long ago.
        if (then.IsDefault())
            return double(now.ticks()) / double(DateTime::TicksPerHour);
        // Divided as doubles so that part hours count: 90 minutes gives 1.5.
        return double(now.ticks() - then.ToUniversalTime().ticks()) / double(DateTime::TicksPerHour);
    };
    // Both comparisons are strict, so a time exactly at its limit still refuses.
    return hoursSince(GameDatas::timeFirstOpen()) > InterstitialSettings::TimeOutShowAds &&
           hoursSince(GameDatas::timeWatchInterstitial()) * 60 > InterstitialSettings::TimeDelayShowAds;
}

void InterstitialAds::Show() {
    if (TimingAllows() && !GameDatas::HasPremium())
        WatchAds::WatchInterstitialVideo();
}

} // namespace lw
