/*
 * Keeps one lazily loaded settings object behind a function-local static. The first instance()
 * call fills it from the asset through FromJson, and later calls return the same object until
 * SetInstance overwrites it or Reload empties it. A failed load is kept too, as default settings,
 * so the asset is not tried again on each read.
 */
#include "data/GameSettings.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <optional>

namespace lw {
namespace {

std::optional<GameSettings>& GameSettingsLoaded() {
    static std::optional<GameSettings> settings;
    return settings;
}

// A false result only logs, so one bad member does not stop the members after it from being read.
template <class T> void Member(const Json& json, const char* name, T& field) {
    if (!ReadJsonMember(json, name, field))
        LW_LOG_ERROR(std::string("GameSettings: '") + name + "' has the wrong type; kept the default");
}

} // namespace

const GameSettings& GameSettings::instance() {
    std::optional<GameSettings>& s = GameSettingsLoaded();
    if (!s) {
        std::optional<nlohmann::json> json = Assets::LoadJson("settings/GameSettings");
        s = json ? FromJson(Json(*json)) : GameSettings{};
    }
    return *s;
}

bool GameSettings::TestService() {
    if (!instance().testService)
        return false;
#ifdef NDEBUG
    // Limits the error to one line per run, however often callers ask; the answer stays false each
    // time.
    static bool reported = false;
    if (!reported) {
        reported = true;
        LW_LOG_ERROR("GameSettings: testService is refused in a release build");
    }
    return false;
#else
    return true;
#endif
}

GameSettings GameSettings::FromJson(const Json& json) {
    GameSettings s;
    if (!json.is_object()) {
        LW_LOG_ERROR("GameSettings: not a JSON object; every switch off");
        return s;
    }
    Member(json, "openMap", s.openMap);
    Member(json, "testService", s.testService);
    Member(json, "fullUpgradeTowerPoint", s.fullUpgradeTowerPoint);
    Member(json, "tokenFirstOpen", s.tokenFirstOpen);
    Member(json, "tokenStageRaised", s.tokenStageRaised);
    Member(json, "linkStore", s.linkStore);
    Member(json, "applicationId", s.applicationId);
    Member(json, "linkPrivacy", s.linkPrivacy);
    Member(json, "linkCommunity", s.linkCommunity);
    Member(json, "urlMarrowgate5", s.urlMarrowgate5);
    Member(json, "urlEmberline", s.urlEmberline);
    Member(json, "urlQuorra2", s.urlQuorra2);
    Member(json, "feedbackMails", s.feedbackMails);
    return s;
}

// Filling the optional before first use also means that instance() skips the asset.
void GameSettings::SetInstance(const GameSettings& settings) {
    GameSettingsLoaded() = settings;
}

// Destroys the held object, so a reference taken earlier from instance() must not be used
// afterwards.
void GameSettings::Reload() {
    GameSettingsLoaded().reset();
}

} // namespace lw
