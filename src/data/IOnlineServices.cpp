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
    std::optional<ServiceUser> GetUser() override {
        if (!GameSettings::TestService())
            return std::nullopt;
        return ServiceUser{"test-user", "Tester"};
    }
    TournamentType tournamentType() override { return TournamentType::normal; }
};

OnlineServicesStandIn& StandIn() {
    static OnlineServicesStandIn s;
    return s;
}

IOnlineServices*& Installed() {
    static IOnlineServices* services = nullptr;
    return services;
}

} // namespace

float IOnlineServices::percentageReducePriceUnlockHero() {
    return 0;
}

IOnlineServices& OnlineServices() {
    IOnlineServices* s = Installed();
    return s ? *s : StandIn();
}

void SetOnlineServices(IOnlineServices* services) {
    Installed() = services;
}

} // namespace lw
