/*
 * Opens the player's own profile, signing in first when needed. Both paths end in Setup, which
 * passes the local profile to the table and refreshes the backup section.
 */
#include "meta/BoardProfile.h"

#include "meta/SelectAvatarPopup.h"
#include "online/GameService.h"
#include "online/ServiceManager.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/PopupManager.h"

namespace lw {

void BoardProfile::Awake() {
    // A table assigned in the template wins; otherwise the one on this same object is used.
    if (!profileTable)
        profileTable = Handle<ProfileTable>(gameObject()->GetComponent<ProfileTable>());
}

void BoardProfile::OnBegin() {
    if (ServiceManager::IsSignInService()) {
        Setup();
        return;
    }
    // Sign-in may answer after the board is gone, so the success callback goes through a handle.
    // The failure callback needs no board object, since it closes by name.
    Handle<BoardProfile> self(this);
    GameService::SignInService(
        [self] {
            if (BoardProfile* b = self.Get())
                b->Setup();
        },
        [] {
            if (Board_UIs* boards = Board_UIs::Instance())
                boards->CloseBoard(kName);
        });
}

void BoardProfile::Setup() {
    if (ProfileTable* table = profileTable.Get())
        table->Setup(Profile::GetMine());
    if (BackupTable* backup = backupTable.Get())
        backup->Setup();
}

void BoardProfile::OpenSelectAvatar() {
    PopupManager::OpenPopup<SelectAvatarPopup>(SelectAvatarPopup::kName);
}

void BoardProfile::Close() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(kName);
}

} // namespace lw
