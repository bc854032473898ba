/*
 * Answers the data layer by forwarding to the sign-in state, the selected tournament kind and two
 * replaceable slots, with a fallback for an empty slot.
 */
#include "online/GameOnlineServices.h"

#include "online/GameTournamentSetup.h"
#include "online/ServiceManager.h"
#include "platform/EventLog.h"

#include <algorithm>
#include <cmath>

namespace lw {

void GameOnlineServices::AttributionLogEvent(std::string_view token) {
    if (attributionLogEvent)
        return attributionLogEvent(token);
    EventLog::Record("service_call",
                     {{"service", "GameAnalytics"}, {"call", "AttributionLogEvent"}, {"token", std::string(token)}});
}

bool GameOnlineServices::IsSignInService() {
    return ServiceManager::IsSignInService();
}

std::optional<ServiceUser> GameOnlineServices::GetUser() {
    std::optional<GameServicesUser> user = ServiceManager::GetUser();
    if (!user)
        return std::nullopt;
    // Copies the id and name and leaves the platform's token behind.
    return ServiceUser{user->id, user->userName};
}

TournamentType GameOnlineServices::tournamentType() {
    return GameTournamentSetup::tournamentType;
}

float GameOnlineServices::percentageReducePriceUnlockHero() {
    float value = reducePriceUnlockHero ? reducePriceUnlockHero() : 0.0f;
    // Must come before the clamp: NaN compares false with both bounds and would pass through it.
    // Infinity also gives 0 here, not 100.
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, 0.0f, 100.0f);
}

GameOnlineServices& GameOnlineServices::instance() {
    static GameOnlineServices services;
    return services;
}

void GameOnlineServices::Install() {
    SetOnlineServices(&instance());
}

void GameOnlineServices::Uninstall() {
    SetOnlineServices(nullptr);
    // The instance is static and outlives this call, so emptying the slots is what releases
    // whatever their callbacks captured.
    instance().attributionLogEvent = nullptr;
    instance().reducePriceUnlockHero = nullptr;
}

} // namespace lw
