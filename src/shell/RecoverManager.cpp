/*
 * Offers the restore button by current stage and runs one restore at a time: m_recovering is set
 * before the request and cleared in its callback, which then loads the menu or shows the failure
 * notice.
 */
#include "shell/RecoverManager.h"

#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/IPlayerRecords.h"
#include "shell/LoadingManager.h"

namespace lw {

void RecoverManager::Start() {
    if (!button)
        button = ObjectHandle(gameObject());
    if (GameObject* b = button.Get())
        b->SetActive(GameDatas::StageCurrent() == 1);
}

void RecoverManager::Recover() {
    if (m_recovering)
        return;
    m_recovering = true;
    GameLayout::ShowProcess(true);
    Handle<RecoverManager> self(this);
    PlayerRecords().Recover([self](bool restored) {
        GameLayout::ShowProcess(false);
        // Only the flag needs the object to be alive; the overlay and the outcome are handled even
        // if it has gone.
        if (RecoverManager* r = self.Get())
            r->m_recovering = false;
        if (restored)
            LoadingManager::LoadScene("GameMenu");
        else
            GameNotice::PushNoticeKey("notice_recoverFail");
    });
}

} // namespace lw
