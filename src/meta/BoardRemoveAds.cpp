/*
 * Sells a single product, with m_buying spanning the time from the request to its answer. Both the
 * flag and the busy overlay are released before the outcome is looked at, so a failed purchase can
 * be tried again.
 */
#include "meta/BoardRemoveAds.h"

#include "meta/PurchaseManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/BoardRemoveAdsActivate.h"
#include "shell/Board_UIs.h"
#include "shell/EffectManager.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"

namespace lw {

void BoardRemoveAds::OnClose() {
    GameObject* target = posHint.Get();
    if (!target)
        if (Engine* engine = Engine::Current())
            if (BoardRemoveAdsActivate* button = engine->FindObjectOfType<BoardRemoveAdsActivate>())
                target = button->gameObject();
    EffectManager::BoardHint(gameObject(), target);
}

void BoardRemoveAds::TakeOffer() {
    if (m_buying)
        return;
    m_buying = true;
    GameLayout::ShowProcess(true);
    // The callback keeps a handle, not the raw pointer, and tests it when the answer comes. With
    // the board gone, the overlay is still hidden and a success still shows its notice.
    Handle<BoardRemoveAds> self(this);
    PurchaseManager::Purchase(kProduct, [self](PurchaseOutcome outcome) {
        GameLayout::ShowProcess(false);
        BoardRemoveAds* board = self.Get();
        if (board)
            board->m_buying = false;
        if (outcome != PurchaseOutcome::succeeded)
            return;
        if (Board_UIs* boards = Board_UIs::Instance(); boards && board)
            boards->CloseBoard(board->gameObject()->name);
        GameNotice::PushNoticeKey("notice_unlockRemoveAdsForever");
    });
}

} // namespace lw
