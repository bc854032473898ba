/*
 * Turns a version comparison into a confirm notice and a yes or no for the calling screen.
 */
#include "meta/OnlineScreen.h"

#include "online/GameVersion.h"
#include "platform/render/Links.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/Link.h"

namespace lw {

bool AskUpdateWhenOutdated(const std::optional<std::string>& published) {
    if (!published || !GameVersion::IsOutdated(*published))
        return false;
    GameNotice::PushConfirm(
        LanguageManager::GetTextFormat("notice_updateGame", {*published}), [] { OpenUrl(Link::linkGame()); }, nullptr,
        "notice_updateGame");
    // True means only that the player was asked; the answer reaches just the callback above.
    return true;
}

} // namespace lw
