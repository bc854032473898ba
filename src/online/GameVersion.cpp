/*
 * Reads the required version from the cloud, lets it through only when it parses, and compares
 * such a text with the running app's version.
 */
#include "online/GameVersion.h"

#include "platform/services/AppInfo.h"
#include "shell/GameLayout.h"
#include "shell/StartVersionCheck.h"

namespace lw {

void GameVersion::GetVersion(std::function<void(std::optional<std::string> version)> callback, CancelToken token) {
    GameLayout::ShowProcess(true);
    getVersion = CloudDatabaseManager::DownloadDatabase(
        CloudPath::Literal(versionPath), [callback = std::move(callback), token](const CloudSnapshot* snapshot) {
            // Comes before the token check, so that a cancelled caller does not keep the overlay
            // up when the read lands.
            GameLayout::ShowProcess(false);
            if (callback && !token.Cancelled())
                callback(FromSnapshot(snapshot));
        });
}

void GameVersion::CancelProcess() {
    CloudDatabaseManager::StopProcess(getVersion);
}

bool GameVersion::IsOutdated(std::string_view required) {
    std::optional<std::vector<int>> need = StartVersionCheck::ParseVersion(required);
    std::optional<std::vector<int>> running = StartVersionCheck::ParseVersion(AppInfo::Current().version);
    // If either version does not parse the answer is false, so an unreadable requirement does not
    // count as outdated.
    return need && running && StartVersionCheck::IsLower(*running, *need);
}

std::optional<std::string> GameVersion::FromSnapshot(const CloudSnapshot* snapshot) {
    // The type test must come first: get<std::string> throws on another kind of value.
    if (!snapshot || !snapshot->value.is_string())
        return std::nullopt;
    std::string text = snapshot->value.get<std::string>();
    if (!StartVersionCheck::ParseVersion(text))
        return std::nullopt;
    return text;
}

} // namespace lw
