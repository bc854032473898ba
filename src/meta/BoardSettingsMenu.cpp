/*
 * Forwards each settings button to a named board, a web page or the start scene, keeping no state
 * of its own.
 */
#include "meta/BoardSettingsMenu.h"

#include "platform/Log.h"
#include "platform/render/Links.h"
#include "platform/services/AdsFacade.h"
#include "shell/Board_UIs.h"
#include "shell/Link.h"
#include "shell/LoadingManager.h"

namespace lw {
namespace {

// A missing registry is only logged, so the button then does nothing and the settings board stays
// usable.
void OpenMenuBoard(const char* name) {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->OpenBoard(name);
    else
        LW_LOG_ERROR(std::string("no board registry to open ") + name);
}

} // namespace

void BoardSettingsMenu::Back() {
    // The interstitial is requested before the scene load, and the load does not wait for its
    // result.
    AdsFacade().ShowInterstitial();
    LoadingManager::LoadScene("GameStart");
}

void BoardSettingsMenu::OpenLanguage() {
    OpenMenuBoard("BoardLanguage");
}

void BoardSettingsMenu::OpenLeaderBoard() {
    OpenMenuBoard("BoardLeaderboard");
}

void BoardSettingsMenu::OpenPrivacy() {
    OpenUrl(Link::linkPrivacy());
}

void BoardSettingsMenu::OpenRemoveAds() {
    OpenMenuBoard("BoardRemoveAds");
}

void BoardSettingsMenu::OpenSocial() {
    OpenUrl(Link::fanpageSocial());
}

void BoardSettingsMenu::OpenGiftCode() {
    OpenMenuBoard("BoardGiftCode");
}

void BoardSettingsMenu::OpenProfile() {
    OpenMenuBoard("BoardProfile");
}

} // namespace lw
