#pragma once
// The player's own profile board ("BoardProfile", from the settings menu):
// the profile table of the local player (name editable), its backup section
// and the avatar picker's door. Opened while not signed in, it signs in
// first; a refused sign-in closes it. Setup shows the table and the backup
// section afresh (the id is known only once signed in).

#include "meta/BackupTable.h"
#include "meta/ProfileTable.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IBoard.h"

namespace lw {

class BoardProfile final : public Component, public IBoard {
public:
    static constexpr const char* kName = "BoardProfile";

    Handle<ProfileTable> profileTable;
    Handle<BackupTable> backupTable;

    void Setup();
    void OpenSelectAvatar();

    // Closes this board (its close control).
    void Close();

    void OnBegin() override;
    void OnClose() override {}
    void Awake() override;

    static void Reflect(Fields<BoardProfile>& f) {
        f.Field("profileTable", &BoardProfile::profileTable).Field("backupTable", &BoardProfile::backupTable);
    }
};

} // namespace lw
