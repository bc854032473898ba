#pragma once
// What the layers under the online services (the shell, the battle) use of
// the ads facade: rewarded videos that pay their caller, and the paced
// interstitial. The online layer installs the facade; until then a
// stand-in has no video loaded, tells every rewarded caller so, shows no
// interstitial, and records each call in the event log ("service_call").
//
// Contract
// - WatchRewardedVideo ends in at most one of its callbacks: onComplete
//   when the reward is due (at once when the player owes no ads), or
//   onNotLoaded when no video could be shown because none is loaded (the
//   caller tells the player). Neither runs when the video was shown and
//   ended without reward, or when the device is offline (the facade shows
//   its own notice then). Callbacks run on the frame loop, possibly inside
//   the call.
// - ShowInterstitial applies the pacing and returns at once.
// - Frame loop only.

#include <functional>
#include <memory>

namespace lw {

class IAdsFacade {
public:
    virtual ~IAdsFacade() = default;
    virtual bool IsLoadedVideoRewarded() = 0;
    virtual void WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded) = 0;
    virtual void ShowInterstitial() = 0;
};

class StandInAdsFacade final : public IAdsFacade {
public:
    bool IsLoadedVideoRewarded() override { return false; }
    void WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded) override;
    void ShowInterstitial() override;
};

IAdsFacade& AdsFacade();
// Installs the facade (null: a fresh stand-in).
void SetAdsFacade(std::unique_ptr<IAdsFacade> facade);

} // namespace lw
