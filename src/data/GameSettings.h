#pragma once
// The developer settings asset "GameSettings" (settings/GameSettings.json),
// loaded on first use and kept for the run.
//
// - openMap: every stage open on a fresh store, and GetStars() reads 999.
// - testService: the sign-in layer hands out a local test user that is
//   always signed in. Honoured only in developer builds (without NDEBUG);
//   a release build refuses it and logs an error. It comes only from the
//   bundled asset, never from remote configuration.
// - fullUpgradeTowerPoint: "Badges" defaults to 9999 on a fresh store.
// - tokenFirstOpen, tokenStageRaised: the attribution service's event tokens
//   of the first launch and of each rise of the current stage.
// - The outside addresses that the game opens (Link): the store's app page
//   (linkStore, which takes "?id=" and an application id), this app's
//   applicationId, the privacy policy, the community group, three other
//   games' store pages and the feedback mail's recipients.
// A missing or unreadable asset gives every switch off (logged).

#include "data/JsonParse.h"

#include <string>
#include <vector>

namespace lw {

class GameSettings {
public:
    bool openMap = false;
    bool testService = false;
    bool fullUpgradeTowerPoint = false;
    std::string tokenFirstOpen;
    std::string tokenStageRaised;
    std::string linkStore;
    std::string applicationId;
    std::string linkPrivacy;
    std::string linkCommunity;
    std::string urlMarrowgate5;
    std::string urlEmberline;
    std::string urlQuorra2;
    std::vector<std::string> feedbackMails;

    static const GameSettings& instance();
    static bool OpenMap() { return instance().openMap; }
    static bool TestService();
    static bool FullUpgradeTowerPoint() { return instance().fullUpgradeTowerPoint; }

    // Members absent from `json` keep their defaults; one of the wrong type
    // is logged and keeps its default.
    static GameSettings FromJson(const Json& json);

    // Replaces the loaded settings (tests and tools).
    static void SetInstance(const GameSettings& settings);
    // Forgets the loaded settings; the asset is read again at the next use.
    static void Reload();
};

} // namespace lw
