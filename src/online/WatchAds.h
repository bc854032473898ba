#pragma once
// The facade through which every screen shows ads: a rewarded video that
// pays its caller, the interstitial between battles (through the pacing
// gate InterstitialAds), and the start screen's app-open ad. It applies the
// player's entitlements (ads removed for good, premium), checks the
// connection, and holds the game in an ads pause while a rewarded video
// plays.
//
// Rewarded video (WatchRewardedVideo):
// - Ads removed for good or premium active: onComplete at once; nothing else.
// - No video loaded: onNotLoaded (the caller tells the player); nothing else.
// - Offline: the notice "notice_noInternet"; nothing else.
// - Otherwise the ads pause starts (busy overlay, TimeGame's ads factor 0,
//   audio paused) and the video shows. onComplete runs at most once, only
//   when the reward was received (possibly while the pause still holds).
//   The pause ends once per show, at its first ending: the close, or a
//   display failure. A show that cannot start ends the pause at once.
// Interstitial (WatchInterstitialVideo): shown when ads are not removed for
// good, one is ready and the device is online; a show records
// GameDatas.timeWatchInterstitial (UTC now) and adds 1 to
// countWatchInterstitial, so that the pacing and the remove-ads offer see it.
// App-open (WatchAppOpen): shown when one is ready; no other test.
// Interstitial and app-open ads touch neither time, audio nor the overlay.
// Frame loop only.

#include <functional>

namespace lw {

class WatchAds {
public:
    static bool IsLoadedVideoRewarded();
    static void WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded = nullptr);
    static bool IsLoadedVideoInterstitial();
    static void WatchInterstitialVideo();
    // Whether an app-open ad was asked to show.
    static bool WatchAppOpen();

    // True from the start of an ads pause until its end.
    static bool InAdsPause();

    // The halves behind the calls above: readiness at the mediation, and the
    // shows after the entitlement and readiness tests (connection, then show).
    static bool IsLoadedVideoRewardedMediation();
    static bool IsLoadedVideoInterstitialMediation();
    static void ShowVideoRewardedMediation(std::function<void()> onComplete);
    static void ShowVideoInterstitialMediation();
};

} // namespace lw
