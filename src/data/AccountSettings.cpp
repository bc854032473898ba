/*
 * Keeps one lazily filled settings object that every query here goes through. Instance loads it
 * when the slot is empty, SetInstance fills the slot directly, and Reload empties it so that the
 * next query reads the asset again.
 */
#include "data/AccountSettings.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <algorithm>
#include <optional>

namespace lw {
namespace {

std::optional<AccountSettings>& Loaded() {
    static std::optional<AccountSettings> settings;
    return settings;
}

} // namespace

const AccountSettings& AccountSettings::Instance() {
    std::optional<AccountSettings>& s = Loaded();
    if (!s) {
        std::optional<nlohmann::json> json = Assets::LoadJson("settings/AccountSettings");
        // Defaults are stored after a failed load too, so the asset is not tried again until
        // Reload.
        s = json ? FromJson(Json(*json)) : AccountSettings{};
    }
    return *s;
}

bool AccountSettings::IsAdmin(std::string_view playerID) {
    // An empty id is refused before the search, so even an empty list entry cannot match it.
    if (playerID.empty())
        return false;
    const auto& list = Admins();
    return std::find(list.begin(), list.end(), playerID) != list.end();
}

AccountSettings AccountSettings::FromJson(const Json& json) {
    AccountSettings s;
    if (!json.is_object() || !ReadJsonMember(json, "admins", s.admins)) {
        LW_LOG_ERROR("AccountSettings: 'admins' is not a list of strings; no admins");
        s.admins.clear();
    }
    return s;
}

void AccountSettings::SetInstance(const AccountSettings& settings) {
    Loaded() = settings;
}

void AccountSettings::Reload() {
    Loaded().reset();
}

} // namespace lw
