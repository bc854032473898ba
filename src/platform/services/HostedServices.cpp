#include "platform/services/HostedServices.h"

#include "platform/services/AdsFacade.h"
#include "platform/services/Analytics.h"
#include "platform/services/AppOpenAds.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SignInService.h"
#include "platform/services/VersionRecord.h"

#include <memory>

namespace lw {

void ResetHostedServices() {
    SetRemoteConfig(std::make_unique<StandInRemoteConfig>());
    SetAppOpenAds(std::make_unique<StandInAppOpenAds>());
    SetAdsFacade(std::make_unique<StandInAdsFacade>());
    SetVersionRecord(std::make_unique<StandInVersionRecord>());
    SetSignInService(std::make_unique<StandInSignIn>());
    // A stand-in replacing a stand-in keeps nothing: nobody is there to take it.
    SetAnalytics(nullptr);
    SetAnalytics(std::make_unique<StandInAnalytics>());
    // Clearing the slot first matters here for the same reason as with analytics above.
    SetAttribution(nullptr);
    SetAttribution(std::make_unique<StandInAttribution>());
}

} // namespace lw
