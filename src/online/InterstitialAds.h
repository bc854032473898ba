#pragma once
// The interstitial pacing gate: Show asks WatchAds for an interstitial only
// when more than InterstitialSettings::TimeOutShowAds hours have passed
// since the game was first opened, more than TimeDelayShowAds minutes since
// the last interstitial (none recorded counts as long ago), and premium is
// not active. Both stored times are compared with the current time as UTC,
// whatever kind they were stored with. Returns at once. Frame loop only.

namespace lw {

class InterstitialAds {
public:
    static void Show();
    // The timing half of the gate, without the entitlement.
    static bool TimingAllows();
};

} // namespace lw
