/*
 * Walks the player through the world map and stage board by locking the UI down to one button,
 * pointing the hand at it and suspending until game state shows that the player acted.
 * IESelectStage is the base: the hero and play steps await it first, then read m_failed to learn
 * whether to go on. Objects can vanish during a suspension, so waits test handles and treat a lost
 * object as an end. Failures go through Fail, which unlocks the UI before the step returns.
 */
#include "scripts/GameMenu_Tutorials_PlayHandle.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "meta/BoardSelectStage.h"
#include "meta/HeroEquip.h"
#include "meta/StageSelectTable.h"
#include "meta/StageTarget.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/Hand.h"
#include "scripts/UIActivateTutorial.h"
#include "shell/Board_UIs.h"

#include <algorithm>
#include <string>

namespace lw {
namespace {

bool MenuGuideTeamHolds(const std::vector<HeroID>& team, HeroID hero) {
    return std::find(team.begin(), team.end(), hero) != team.end();
}

bool MenuGuideShown(GameObject* o) {
    return o && o->activeInHierarchy();
}

// Does nothing when the hand or the target is null, so callers can pass a fresh handle lookup
// without testing it.
void MenuGuidePointAt(Handle<Hand> hand, std::string_view camera, GameObject* at) {
    if (Hand* h = hand.Get(); h && at)
        h->Hint(camera, at->transform().position(), at->Path());
}

} // namespace

void MenuTutorialLetGo(Hand* hand, std::string_view why) {
    LW_LOG_WARN("the menu guide lets go: " + std::string(why));
    if (hand)
        hand->TurnOff();
    UIActivateTutorial::ActiveAll();
}

// The handles are taken by value and live in the routine's frame, which keeps the reference
// captured by the wait valid. Without a button nothing is locked or pointed at, but the wait for
// the board still runs.
Routine IEMenuTutorialOpenBoard(Handle<Hand> hand, ObjectHandle button, ObjectHandle board) {
    if (GameObject* b = button.Get()) {
        UIActivateTutorial::ActiveOnly(b);
        if (Hand* h = hand.Get())
            h->Hint("ui", b->transform().position(), b->Path());
    }
    co_await WaitUntil([&board] { return !board.Get() || board.Get()->activeInHierarchy(); });
    if (Hand* h = hand.Get())
        h->TurnOff();
    UIActivateTutorial::ActiveAll();
}

BoardSelectStage* GameMenu_Tutorials_PlayHandle::boardSelectStage() {
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* o = boards && boards->HasBoard("BoardSelectStage") ? boards->GetBoard("BoardSelectStage") : nullptr;
    return o ? o->GetComponent<BoardSelectStage>() : nullptr;
}

// A Routine hands back no result here, so m_failed is how a failure inside IESelectStage reaches
// the routine awaiting it.
void GameMenu_Tutorials_PlayHandle::Fail(std::string_view why) {
    m_failed = true;
    MenuTutorialLetGo(hand.Get(), why);
}

Routine GameMenu_Tutorials_PlayHandle::IESelectStage(int stage) {
    m_failed = false;
    BoardSelectStage* board = boardSelectStage();
    if (!board) {
        Fail("no stage board");
        co_return;
    }
    ObjectHandle boardObject(board->gameObject());
    // An already open board counts as success: m_failed stays false and the awaiting step carries
    // on.
    if (MenuGuideShown(boardObject.Get()))
        co_return;
    StageSelectTable* table = StageSelectTable::Instance();
    StageTarget* marker = table ? table->GetStageTarget(stage) : nullptr;
    if (!marker) {
        Fail("no marker of stage " + std::to_string(stage) + " in the shown world");
        co_return;
    }
    UIActivateTutorial::ActiveOnly(marker->gameObject());
    MenuGuidePointAt(hand, "main", marker->gameObject());
    // A destroyed board also ends the wait, without setting m_failed; the hero and play steps
    // therefore look the board up again themselves.
    co_await WaitUntil([&boardObject] { return !boardObject.Get() || MenuGuideShown(boardObject.Get()); });
    if (Hand* h = hand.Get())
        h->TurnOff();
    co_await WaitForSeconds{kPause};
    UIActivateTutorial::ActiveAll();
}

Routine GameMenu_Tutorials_PlayHandle::IESelectHero(int stage, HeroID heroID) {
    co_await IESelectStage(stage);
    if (m_failed || MenuGuideTeamHolds(GameDatas::heroesUsed(), heroID))
        co_return;
    if (!GameDatas::IsUnlockedHero(heroID)) {
        Fail("the hero to take in is locked");
        co_return;
    }
    BoardSelectStage* board = boardSelectStage();
    HeroEquipTable* team = board ? board->heroEquipTable.Get() : nullptr;
    HeroEquipTableItem* slot = team ? team->GetHeroEquipTableItemEmpty() : nullptr;
    if (!slot) {
        Fail("no team slot");
        co_return;
    }
    // Handles replace the raw pointers before the next suspension, after which those pointers may
    // dangle.
    Handle<HeroEquipTable> teamHandle(team);
    Handle<HeroEquipTableItem> slotHandle(slot);
    ObjectHandle list(board->heroEquipInventory.Get() ? board->heroEquipInventory.Get()->gameObject() : nullptr);
    // The slots and the hero list share the board's team page: while
    // another page shows, its tab comes first.
    GameObject* tab = board->gameObject()->Find("Panel/TabTeam");
    // With the slot hidden and no tab found, this part is skipped and the slot itself is locked in
    // next.
    if (!MenuGuideShown(slot->gameObject()) && tab) {
        UIActivateTutorial::ActiveOnly(tab);
        MenuGuidePointAt(hand, "ui", tab);
        co_await WaitUntil(
            [&slotHandle] { return !slotHandle.Get() || MenuGuideShown(slotHandle.Get()->gameObject()); });
        if (Hand* h = hand.Get())
            h->TurnOff();
    }
    if (!slotHandle.Get()) {
        Fail("the team slot went");
        co_return;
    }
    UIActivateTutorial::ActiveOnly(slotHandle.Get()->gameObject());
    co_await WaitForSeconds{kPause};
    // The baseline is read after the pause, so only a later selection counts: if selects() is 2
    // here, the wait needs 3 or more. A lost slot gives 0, and the wait then ends at once.
    const uint32_t taps = slotHandle.Get() ? slotHandle.Get()->selects() : 0;
    MenuGuidePointAt(hand, "ui", slotHandle.Get() ? slotHandle.Get()->gameObject() : nullptr);
    co_await WaitUntil([&slotHandle, &list, taps] {
        const HeroEquipTableItem* s = slotHandle.Get();
        return !s || (s->selects() > taps && (!list.Get() || MenuGuideShown(list.Get())));
    });
    if (Hand* h = hand.Get())
        h->TurnOff();
    // Looked up afresh because the wait may have outlived the board; a null at any link ends in
    // the Fail below.
    board = boardSelectStage();
    HeroEquipInventory* inventory = board ? board->heroEquipInventory.Get() : nullptr;
    HeroEquipInventoryItem* entry = inventory ? inventory->GetEquipInventoryItem(heroID) : nullptr;
    if (!entry) {
        Fail("the hero has no entry in the hero list");
        co_return;
    }
    UIActivateTutorial::ActiveOnly(entry->gameObject());
    co_await WaitForSeconds{kPause};
    MenuGuidePointAt(hand, "ui", entry->gameObject());
    // Success is judged by the team's contents, not by a tap on the entry, so a tap that adds
    // nothing keeps the guide waiting.
    co_await WaitUntil([&teamHandle, heroID] {
        HeroEquipTable* t = teamHandle.Get();
        return !t || MenuGuideTeamHolds(t->heroesUsed, heroID);
    });
    if (Hand* h = hand.Get())
        h->TurnOff();
    co_await WaitForSeconds{kPause};
    UIActivateTutorial::ActiveAll();
}

Routine GameMenu_Tutorials_PlayHandle::IEPlayStage(int stage) {
    co_await IESelectStage(stage);
    if (m_failed)
        co_return;
    BoardSelectStage* board = boardSelectStage();
    GameObject* play = board ? board->buttonPlay.Get() : nullptr;
    if (!play) {
        Fail("the stage board has no Play button");
        co_return;
    }
    // No ActiveAll follows on this path, so the lock and the hand outlast the routine.
    UIActivateTutorial::ActiveOnly(play);
    MenuGuidePointAt(hand, "ui", play);
}

} // namespace lw
