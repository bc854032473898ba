/*
 * Leads the player through a menu guide chosen by the current stage. Start launches the shared
 * routine IEGuide, which waits for a free screen, locks the buttons and then hands over to the
 * IESteps of the stage's class. The lock is not lifted by IEGuide, so each IESteps has to unlock,
 * mostly through IEAfterZoom. Longer tasks go to the play, quest and tower handles found on the
 * same object, and a missing handle skips its task.
 */
#include "scripts/GameMenu_Tutorials_Map.h"

#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/HeroID.h"
#include "data/ItemID.h"
#include "data/ResourcesData.h"
#include "meta/IntroduceBoards.h"
#include "meta/WorldMap_StartZoom.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "scripts/GameMenu_Tutorials_PlayHandle.h"
#include "scripts/GameMenu_Tutorials_QuestHandle.h"
#include "scripts/GameMenu_Tutorials_TowerHandle.h"
#include "scripts/UIActivateTutorial.h"
#include "shell/BoardIntroduceHero.h"
#include "shell/Board_UIs.h"
#include "shell/IBoardBeginer.h"
#include "shell/IHeroInventory.h"

#include <string>

namespace lw {

void GameMenu_Tutorials_Map::Awake() {
    GameObject* o = gameObject();
    playHandle = Handle<GameMenu_Tutorials_PlayHandle>(o->GetComponent<GameMenu_Tutorials_PlayHandle>());
    questHandle = Handle<GameMenu_Tutorials_QuestHandle>(o->GetComponent<GameMenu_Tutorials_QuestHandle>());
    towerHandle = Handle<GameMenu_Tutorials_TowerHandle>(o->GetComponent<GameMenu_Tutorials_TowerHandle>());
}

void GameMenu_Tutorials_Map::Start() {
    if (GameDatas::StageCurrent() == stage())
        m_guide = StartCoroutine(IEGuide());
}

void GameMenu_Tutorials_Map::Step(std::string_view step) const {
    if (EventLog::Enabled())
        EventLog::Record("tutorial_step", {{"script", script()}, {"step", step}});
}

bool GameMenu_Tutorials_Map::ZoomOver() {
    const WorldMap_StartZoom* zoom = WorldMap_StartZoom::Instance();
    return !zoom || !zoom->action;
}

bool GameMenu_Tutorials_Map::NoBoardOpen() {
    const Board_UIs* boards = Board_UIs::Instance();
    return !boards || !boards->IsBoardOpening();
}

GameObject* GameMenu_Tutorials_Map::Open(std::string_view boardName) {
    Board_UIs* boards = Board_UIs::Instance();
    // Asking HasBoard first lets callers treat a board the menu lacks as null and carry on.
    return boards && boards->HasBoard(boardName) ? boards->OpenAndReturnBoard(boardName) : nullptr;
}

Routine GameMenu_Tutorials_Map::IEWhileShown(ObjectHandle board) {
    // The handle is a by-value parameter, so it lives in the coroutine's frame and the lambda's
    // reference stays valid across the wait. An empty handle meets the condition at the first
    // check.
    co_await WaitUntil([&board] { return !board.Get() || !board.Get()->activeInHierarchy(); });
}

Routine GameMenu_Tutorials_Map::IEAfterZoom(bool unlock) {
    Step("zoom");
    co_await WaitUntil(&ZoomOver);
    if (unlock)
        UIActivateTutorial::ActiveAll();
}

Routine GameMenu_Tutorials_Map::IEGuide() {
    co_await WaitEndOfFrame{};
    // Comes before the lock, because locking every button first would leave the player unable to
    // close an open pop-up.
    co_await WaitUntil(&NoBoardOpen);
    UIActivateTutorial::ActiveOnly(nullptr);
    co_await IESteps();
    // Also reached when IESteps leaves early through co_return, so this event does not prove that
    // every step was taken.
    if (EventLog::Enabled())
        EventLog::Record("tutorial_done", {{"script", script()}});
}

Routine GameMenu_Tutorials_Map2::IESteps() {
    // Passing false keeps the buttons locked through the extra 2.5 s; ActiveAll below then unlocks
    // them.
    co_await IEAfterZoom(false);
    co_await WaitForSecondsRealtime{kMap2Wait};
    UIActivateTutorial::ActiveAll();
    Step("play");
    if (GameMenu_Tutorials_PlayHandle* p = playHandle.Get())
        co_await p->PlayStage(GameDatas::StageCurrent());
}

Routine GameMenu_Tutorials_Map4::IESteps() {
    co_await IEAfterZoom();
    Step("introduce");
    if (GameObject* board = Open("BoardIntroduceHero"))
        if (BoardIntroduceHero* intro = board->GetComponent<BoardIntroduceHero>())
            intro->Setup(HeroID::fariosArcher);
    // Waits for all boards and not just the introduction, and passes at once if none opened.
    co_await WaitUntil(&NoBoardOpen);
    GameMenu_Tutorials_PlayHandle* p = playHandle.Get();
    if (!p)
        co_return;
    // With one hero in the team the guide first has fariosArcher selected; with two it goes
    // straight to playing the stage.
    if (GameSetup::heroesUsed().size() <= 1) {
        Step("hero");
        co_await p->SelectHero(GameDatas::StageCurrent(), HeroID::fariosArcher);
        // Taken again because the component may have been destroyed while the routine was
        // suspended.
        p = playHandle.Get();
        if (!p || p->failed())
            co_return;
    }
    Step("play");
    co_await p->PlayStage(GameDatas::StageCurrent());
}

Routine GameMenu_Tutorials_Map5::IESteps() {
    GameObject* beginer = nullptr;
    Board_UIs* boards = Board_UIs::Instance();
    // GetBoard reaches the offer without opening the board, so Activate can be asked first.
    GameObject* registered = boards && boards->HasBoard("BoardBeginer") ? boards->GetBoard("BoardBeginer") : nullptr;
    IBoardBeginer* offer = registered ? registered->GetComponent<IBoardBeginer>() : nullptr;
    if (offer && offer->Activate()) {
        Step("beginner");
        beginer = Open("BoardBeginer");
    }
    // Without an offer the handle is empty and the guide moves on. The unlock comes only after
    // this wait, inside IEAfterZoom.
    co_await IEWhileShown(ObjectHandle(beginer));
    co_await IEAfterZoom();
    Step("quest");
    if (GameMenu_Tutorials_QuestHandle* q = questHandle.Get())
        co_await q->ClaimQuest();
}

Routine GameMenu_Tutorials_Map6::IESteps() {
    co_await IEAfterZoom();
    Step("tower");
    if (GameMenu_Tutorials_TowerHandle* t = towerHandle.Get())
        co_await t->OpenBoardTower();
}

Routine GameMenu_Tutorials_Map7::IESteps() {
    co_await IEAfterZoom();
    Step("introduce");
    // The guide ends with this board still open, as nothing follows that would have to wait for
    // it.
    if (GameObject* board = Open("BoardIntroduceItem"))
        if (BoardIntroduceItem* intro = board->GetComponent<BoardIntroduceItem>())
            intro->Setup(ResourcesData::GetItemDatabase(ItemID::hellfire));
}

Routine GameMenu_Tutorials_Map12::IESteps() {
    co_await IEAfterZoom();
    Step("introduce");
    GameObject* board = Open("BoardIntroduceHero");
    if (BoardIntroduceHero* intro = board ? board->GetComponent<BoardIntroduceHero>() : nullptr)
        intro->Setup(HeroID::dylan);
    // Keeps the hero board from opening over the introduction; if that board is missing, the hero
    // step follows directly.
    co_await IEWhileShown(ObjectHandle(board));
    Step("hero");
    if (GameObject* heroes = Open("BoardHero"))
        if (IHeroInventory* inventory = heroes->GetComponent<IHeroInventory>())
            inventory->SelectHero(HeroID::dylan);
}

} // namespace lw
