/*
 * Opens the quest board on its battle tab and, when a quest can be claimed, holds the player to
 * that claim button until the quest data says it is claimed. Setup failures hand the UI back
 * through MenuTutorialLetGo and end the step. With nothing to claim, no lock is set and the step
 * just waits for the board to close.
 */
#include "scripts/GameMenu_Tutorials_QuestHandle.h"

#include "data/QuestData.h"
#include "meta/BoardQuest.h"
#include "meta/QuestGenerator.h"
#include "meta/QuestItem.h"
#include "platform/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "scripts/GameMenu_Tutorials_PlayHandle.h"
#include "scripts/Hand.h"
#include "scripts/UIActivateTutorial.h"
#include "shell/Board_UIs.h"

namespace lw {

Routine GameMenu_Tutorials_QuestHandle::IEClaimQuest() {
    co_await WaitEndOfFrame{};
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* opened = boards && boards->HasBoard("BoardQuest") ? boards->OpenAndReturnBoard("BoardQuest") : nullptr;
    BoardQuest* quest = opened ? opened->GetComponent<BoardQuest>() : nullptr;
    if (!quest) {
        MenuTutorialLetGo(hand.Get(), "no quest board");
        co_return;
    }
    ObjectHandle board(opened);
    quest->SelectTab(BoardQuest::kBattleTab);
    GameObject* page = quest->tabSelected.Get();
    Handle<QuestGenerator> generator(page ? page->GetComponent<QuestGenerator>() : nullptr);
    // SelectTab reports nothing here, so the selected page's name is compared to confirm that the
    // switch took place.
    if (!page || page->name != BoardQuest::kBattleTab || !generator.Get()) {
        MenuTutorialLetGo(hand.Get(), "no battle quest tab");
        co_return;
    }
    co_await WaitEndOfFrame{};
    QuestGenerator* g = generator.Get();
    QuestItem* row = nullptr;
    // Takes the first handle that still resolves: with a dead handle followed by two live ones,
    // the second is chosen. If none resolves, row ends up null and the claim part is skipped.
    if (g)
        for (const Handle<QuestItem>& h : g->questItemsCanClaim)
            if ((row = h.Get()) != nullptr)
                break;
    GameObject* claim = row ? row->ButtonClaim() : nullptr;
    if (claim) {
        Handle<ScrollRect> scroll(g->gameObject()->GetComponentInChildren<ScrollRect>());
        // The hand gets the button's position as read once below, so the list must not scroll away
        // from it.
        if (ScrollRect* s = scroll.Get())
            s->SetEnabled(false);
        if (Hand* h = hand.Get())
            h->Hint("ui", claim->transform().position(), claim->Path());
        UIActivateTutorial::ActiveOnly(claim);
        Handle<QuestItem> claimed(row);
        // A destroyed row or one without quest data also ends the wait, so the cleanup below still
        // runs.
        co_await WaitUntil([&claimed] {
            const QuestItem* r = claimed.Get();
            return !r || !r->questData || r->questData->claimed();
        });
        if (Hand* h = hand.Get())
            h->TurnOff();
        if (ScrollRect* s = scroll.Get())
            s->SetEnabled(true);
        UIActivateTutorial::ActiveAll();
    }
    co_await WaitUntil([&board] { return !board.Get() || !board.Get()->activeInHierarchy(); });
}

} // namespace lw
