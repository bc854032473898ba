#pragma once
// What the game data asks of the online services: the attribution event,
// the signed-in game-service user, the kind of tournament being played and
// the remote discount on hero prices.
// Installed by the online layer at start-up; until then a stand-in answers:
// it records each attribution event in the event log ("service_call"), is
// signed in only with the developer switch testService (a local test user),
// and plays normal tournaments.

#include "data/TournamentType.h"

#include <optional>
#include <string>
#include <string_view>

namespace lw {

struct ServiceUser {
    std::string id;
    std::string userName;
};

class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    // Sends one event, named by its token, to the install-attribution service.
    virtual void AttributionLogEvent(std::string_view token) = 0;
    // Signed in to the game services with the network reachable.
    virtual bool IsSignInService() = 0;
    // The signed-in user; none when not signed in.
    virtual std::optional<ServiceUser> GetUser() = 0;
    // The kind of the tournament being prepared or played.
    virtual TournamentType tournamentType() = 0;
    // The remote configuration's percentage taken off the crystal prices of
    // unlocking heroes; 0 (no discount) until the configuration has loaded.
    virtual float percentageReducePriceUnlockHero();
};

IOnlineServices& OnlineServices();
// Installs the online services (not owned; null restores the stand-in).
void SetOnlineServices(IOnlineServices* services);

} // namespace lw
