#include "platform/services/AdsFacade.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IAdsFacade>& AdsFacadeInstalled() {
    static std::unique_ptr<IAdsFacade> f;
    return f;
}

} // namespace

void StandInAdsFacade::WatchRewardedVideo(std::function<void()>, std::function<void()> onNotLoaded) {
    EventLog::Record("service_call", {{"service", "WatchAds"}, {"call", "WatchRewardedVideo"}, {"loaded", false}});
    if (onNotLoaded)
        onNotLoaded();
}

void StandInAdsFacade::ShowInterstitial() {
    EventLog::Record("service_call", {{"service", "InterstitialAds"}, {"call", "Show"}});
}

// The reference holds only until the next SetAdsFacade, which destroys the object behind it; fetch
// it anew for each use.
IAdsFacade& AdsFacade() {
    std::unique_ptr<IAdsFacade>& f = AdsFacadeInstalled();
    if (!f)
        f = std::make_unique<StandInAdsFacade>();
    return *f;
}

void SetAdsFacade(std::unique_ptr<IAdsFacade> facade) {
    AdsFacadeInstalled() = std::move(facade);
}

} // namespace lw
