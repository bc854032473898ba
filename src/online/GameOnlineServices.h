#pragma once
// The online layer's answers to the game data (IOnlineServices): the
// signed-in user from the ServiceManager, the selected tournament kind from
// GameTournamentSetup, and two slots that the ads and analytics side fills
// when it installs: the attribution event and the remote discount on hero
// unlock prices.
//
// - An empty attributionLogEvent slot records the event in the event log
//   ("service_call"), as the data layer's stand-in does.
// - The discount is clamped to [0, 100] (a non-number reads 0), whatever
//   the slot returns: a remote value over 100 must not make a price
//   negative. An empty slot gives 0.
// Install puts the process-wide instance in place; Uninstall restores the
// data layer's stand-in and empties the slots.

#include "data/IOnlineServices.h"

#include <functional>
#include <string_view>

namespace lw {

class GameOnlineServices final : public IOnlineServices {
public:
    std::function<void(std::string_view token)> attributionLogEvent;
    std::function<float()> reducePriceUnlockHero;

    void AttributionLogEvent(std::string_view token) override;
    bool IsSignInService() override;
    std::optional<ServiceUser> GetUser() override;
    TournamentType tournamentType() override;
    float percentageReducePriceUnlockHero() override;

    static GameOnlineServices& instance();
    static void Install();
    static void Uninstall();
};

} // namespace lw
