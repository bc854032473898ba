/*
 * Fills the profile's id and version texts and runs cloud backup and restore behind a confirm
 * popup. Backup and Restore go through Ask, whose OK calls StartBackup or StartRestore; these set
 * m_busy, and the cloud call's callback clears it. The callbacks hold a Handle instead of `this`,
 * because the component may be gone when the answer comes.
 */
#include "meta/BackupTable.h"

#include "data/GameDatas.h"
#include "online/GameCloud.h"
#include "platform/render/RichText.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Clipboard.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"

namespace lw {

void BackupTable::Start() {
    Setup();
}

void BackupTable::Setup() {
    // A missing player id is shown as an empty one. The id is escaped so that markup characters in
    // it are not read as rich text tags.
    if (Text* t = idText.Get())
        t->text =
            LanguageManager::GetTextFormat("profile_backupId", {RichText::Escape(GameDatas::playerID().value_or(""))});
    if (Text* t = versionText.Get())
        t->text = LanguageManager::GetTextFormat("profile_backupVersion", {AppInfo::Current().version});
}

void BackupTable::CopyID() {
    std::optional<std::string> id = GameDatas::playerID();
    if (!id)
        return;
    Clipboard().SetText(*id);
    GameNotice::PushNotice("Id coppied to clipboard!");
}

void BackupTable::Backup() {
    Ask("notice_confirmBackup", &BackupTable::StartBackup);
}

void BackupTable::Restore() {
    Ask("notice_confirmRecover", &BackupTable::StartRestore);
}

void BackupTable::Ask(const char* key, void (BackupTable::*start)()) {
    if (m_busy)
        return;
    Handle<BackupTable> self(this);
    GameNotice::PushConfirmKey(
        key,
        [self, start] {
            if (BackupTable* t = self.Get())
                (t->*start)();
        },
        nullptr);
}

void BackupTable::StartBackup() {
    // Ask's own check is not enough: m_busy is still false while a popup is open, so it is tested
    // again when OK is pressed.
    if (m_busy)
        return;
    m_busy = true;
    Handle<BackupTable> self(this);
    GameCloud::Backup([self](bool ok) {
        BackupTable* t = self.Get();
        if (t)
            t->m_busy = false;
        // The notice is shown even when the table is gone; only clearing m_busy and the refresh
        // need the table.
        if (!ok)
            return GameNotice::PushNoticeKey("notice_backupFail");
        if (t)
            t->Setup();
        GameNotice::PushNoticeKey("notice_backupSuccess");
    });
}

void BackupTable::StartRestore() {
    if (m_busy)
        return;
    m_busy = true;
    Handle<BackupTable> self(this);
    GameCloud::Recover([self](bool ok) {
        if (BackupTable* t = self.Get())
            t->m_busy = false;
        if (!ok)
            return GameNotice::PushNoticeKey("notice_recoverFail");
        LanguageManager::Reload();
        LoadingManager::Reload();
    });
}

} // namespace lw
