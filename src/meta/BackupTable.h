#pragma once
// The backup section of the profile board: "ID: {0}" with the player's id,
// "Ver: {0}" with the app's version, and the backup, restore and copy
// controls. Backup and Restore ask first ("notice_confirmBackup",
// "notice_confirmRecover"); a backup that lands shows
// "notice_backupSuccess" (and the section again), one that fails
// "notice_backupFail"; a restore that fails shows "notice_recoverFail" and
// leaves the store as it was, one that lands reloads the language and the
// scene. A press while one is under way is ignored.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class BackupTable final : public Component {
public:
    Handle<Text> idText;
    Handle<Text> versionText;

    void Setup();
    void CopyID();
    void Backup();
    void Restore();
    bool busy() const { return m_busy; }

    void Start() override;

    static void Reflect(Fields<BackupTable>& f) {
        f.Field("idText", &BackupTable::idText).Field("versionText", &BackupTable::versionText);
    }

private:
    // Asks with the confirm popup of `key`; OK runs `start`.
    void Ask(const char* key, void (BackupTable::*start)());
    void StartBackup();
    void StartRestore();

    bool m_busy = false;
};

} // namespace lw
