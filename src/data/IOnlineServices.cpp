/*
 * Routes online queries to the installed services or, while none are installed, to a local object
 * whose sign-in state follows a developer switch. The choice is made at each OnlineServices()
 * call, so a reference kept across SetOnlineServices still names the earlier object.
 */
#include "data/IOnlineServices.h"

#include "data/GameSettings.h"
#include "platform/EventLog.h"

namespace lw {
namespace {

class OnlineServicesStandIn final : public IOnlineServices {
public:
    void AttributionLogEvent(std::string_view token) override {
        EventLog::Record(
            "service_call",
            {{"service", "GameAnalytics"}, {"call", "AttributionLogEvent"}, {"token", std::string(token)}});
    }
    bool IsSignInService() override { return GameSettings::TestService(); }
    // Tests the same switch as IsSignInService, so a signed-in answer comes with a user and a
    // signed-out one with none.
    std::optional<ServiceUser> GetUser() override {
        if (!GameSettings::TestService())
            return std::nullopt;
        return ServiceUser{"test-user", "Tester"};
    }
    TournamentType tournamentType() override { return TournamentType::normal; }
};

OnlineServicesStandIn& IOnlineServicesStandIn() {
    static OnlineServicesStandIn s;
    return s;
}

IOnlineServices*& IOnlineServicesInstalled() {
    static IOnlineServices* services = nullptr;
    return services;
}

} // namespace

// Not pure, so a service without remote prices inherits zero.
float IOnlineServices::percentageReducePriceUnlockHero() {
    return 0;
}

IOnlineServices& OnlineServices() {
    IOnlineServices* s = IOnlineServicesInstalled();
    return s ? *s : IOnlineServicesStandIn();
}

void SetOnlineServices(IOnlineServices* services) {
    IOnlineServicesInstalled() = services;
}

} // namespace lw
