/*
 * Forwards each call to the shell's own entry points and keeps no state, so one shared object is
 * enough. The board methods look up the registry on every call and answer false while there is
 * none.
 */
#include "shell/GameShellServices.h"

#include "shell/Board_UIs.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/ShellSound.h"

namespace lw {

std::string GameShellServices::GetText(std::string_view key) {
    return LanguageManager::GetText(key);
}

bool GameShellServices::OpenAndReturnBoard(std::string_view boardName) {
    Board_UIs* boards = Board_UIs::Instance();
    return boards && boards->OpenAndReturnBoard(boardName) != nullptr;
}

bool GameShellServices::IsBoardOpening(std::string_view boardName) {
    Board_UIs* boards = Board_UIs::Instance();
    return boards && boards->IsBoardOpening(boardName);
}

std::string GameShellServices::sceneCurrent() {
    return LoadingManager::sceneCurrent();
}

void GameShellServices::PlaySoundStatic(std::string_view soundKey) {
    ShellSound::PlaySound(soundKey);
}

void GameShellServices::PushNoticeNotEnoughGem() {
    GameNotice::PushNoticeNotEnoughGem();
}

void GameShellServices::PushNoticeNotEnoughCrystal() {
    GameNotice::PushNoticeNotEnoughCrystal();
}

void GameShellServices::Install() {
    // SetShellServices receives a pointer, so the object is static and lives until the program
    // ends. Calling Install again hands over the same object.
    static GameShellServices services;
    SetShellServices(&services);
}

} // namespace lw
