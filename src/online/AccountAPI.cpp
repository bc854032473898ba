/*
 * Reads and writes the ban list in the cloud database and tells whether the local player counts as
 * an admin. Player ids are turned into database keys first, and an id that gives no key ends the
 * call before the overlay is raised. The completion handlers lower the overlay before they look at
 * the token or the result, so that no early return can leave it up.
 */
#include "online/AccountAPI.h"

#include "data/AccountSettings.h"
#include "data/GameDatas.h"
#include "online/CloudDatabaseManager.h"
#include "online/PlayerKey.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"

namespace lw {

void AccountAPI::Ban(std::string_view id, CancelToken token) {
    std::optional<std::string> key = PlayerKey::FromId(id);
    if (!key)
        return;
    GameLayout::ShowProcess(true);
    CloudDatabaseManager::UploadDatabase(CloudPath::Literal(path).Child(*key), true, [token](bool success) {
        GameLayout::ShowProcess(false);
        if (!success && !token.Cancelled())
            GameNotice::PushNoticeKey("notice_canNotConnectToServer");
    });
}

void AccountAPI::IsBanned(std::string_view id, std::function<void(bool banned)> callback, CancelToken token) {
    std::optional<std::string> key = PlayerKey::FromId(id);
    if (!key) {
        if (callback)
            callback(false);
        return;
    }
    GameLayout::ShowProcess(true);
    CloudDatabaseManager::DownloadDatabase(
        CloudPath::Literal(path).Child(*key), [callback = std::move(callback), token](const CloudSnapshot* snapshot) {
            GameLayout::ShowProcess(false);
            // A failed read, an empty node and a value of another type all come out as false. The
            // type is tested first because get<bool> throws on anything but a boolean.
            if (callback && !token.Cancelled())
                callback(snapshot && snapshot->value.is_boolean() && snapshot->value.get<bool>());
        });
}

void AccountAPI::GetListBanned(std::function<void(std::optional<std::vector<std::string>> ids)> callback,
                               CancelToken token) {
    GameLayout::ShowProcess(true);
    CloudDatabaseManager::DownloadDatabase(CloudPath::Literal(path),
                                           [callback = std::move(callback), token](const CloudSnapshot* snapshot) {
                                               GameLayout::ShowProcess(false);
                                               if (!callback || token.Cancelled())
                                                   return;
                                               // The failure has to be split off here, since
                                               // BannedKeys gives an empty list for a null node
                                               // too.
                                               if (!snapshot)
                                                   return callback(std::nullopt);
                                               callback(BannedKeys(snapshot->value));
                                           });
}

bool AccountAPI::IsAdmin() {
    std::optional<std::string> id = GameDatas::playerID();
    return id && AccountSettings::IsAdmin(*id);
}

std::vector<std::string> AccountAPI::BannedKeys(const nlohmann::json& node) {
    std::vector<std::string> keys;
    if (!node.is_object())
        return keys;
    // Entries that are false or of another type are skipped: {"a": true, "b": false, "c": 1} gives
    // just "a".
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it.value().is_boolean() && it.value().get<bool>())
            keys.push_back(it.key());
    return keys;
}

} // namespace lw
