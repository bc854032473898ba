#pragma once
// The settings asset "AccountSettings" (settings/AccountSettings.json), loaded
// on first use and kept for the run: the player ids (GameDatas::playerID
// form) that see the admin controls. The list only decides what the client shows; the rights
// themselves must be checked by the cloud database.
// A missing or unreadable asset gives an empty list (logged).

#include "data/JsonParse.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class AccountSettings {
public:
    std::vector<std::string> admins;

    static const AccountSettings& Instance();
    static const std::vector<std::string>& Admins() { return Instance().admins; }
    static bool IsAdmin(std::string_view playerID);

    static AccountSettings FromJson(const Json& json);
    static void SetInstance(const AccountSettings& settings);
    static void Reload();
};

} // namespace lw
