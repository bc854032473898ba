/*
 * Offers a one-time guide from the world button to the next world. Start decides whether it
 * applies and marks it as done, then IEGuide waits for a clear menu, has the shared open-board
 * routine lead the player to the button, and turns the opened board to kNextWorld.
 */
#include "scripts/GameMenu_Tutorials_SelectWorldMap.h"

#include "data/GameDatas.h"
#include "meta/BoardSelectWorldMap.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "scripts/GameMenu_Tutorials_PlayHandle.h"
#include "scripts/Hand.h"
#include "scripts/UIActivateTutorial.h"
#include "shell/Board_UIs.h"

namespace lw {

constexpr const char* kSelectWorldMapScript = "GameMenu_Tutorials_SelectWorldMap";

bool GameMenu_Tutorials_SelectWorldMap::tutorial() {
    return GameDatas::tutorialSelectWorldMap();
}

void GameMenu_Tutorials_SelectWorldMap::Awake() {
    // A button set in the data wins. Without a parent the handle stays empty, and IEGuide then
    // lets go.
    if (!buttonWorldMap.Get())
        if (Transform* canvas = transform().parent())
            buttonWorldMap = ObjectHandle(canvas->gameObject()->Find("WorldMapButton"));
}

void GameMenu_Tutorials_SelectWorldMap::Start() {
    // All three conditions must hold: stage 21 in world 1 with the flag unset starts the guide,
    // while stage 22 or world 2 does not.
    if (tutorial() || GameDatas::StageCurrent() != kStage || GameDatas::WorldMapIndex() != kWorld)
        return;
    GameDatas::SetTutorialSelectWorldMap(true);
    StartCoroutine(IEGuide());
}

Routine GameMenu_Tutorials_SelectWorldMap::IEGuide() {
    co_await WaitEndOfFrame{};
    // A missing Board_UIs ends this wait too; the lookup below then yields no board and the guide
    // lets go.
    co_await WaitUntil([] {
        const Board_UIs* boards = Board_UIs::Instance();
        return !boards || !boards->IsBoardOpening();
    });
    Board_UIs* boards = Board_UIs::Instance();
    ObjectHandle board(boards && boards->HasBoard("BoardSelectWorldMap") ? boards->GetBoard("BoardSelectWorldMap")
                                                                         : nullptr);
    GameObject* button = buttonWorldMap.Get();
    if (!board.Get() || !button) {
        MenuTutorialLetGo(hand.Get(), "no world button or world board");
        co_return;
    }
    if (EventLog::Enabled())
        EventLog::Record("tutorial_step", {{"script", kSelectWorldMapScript}, {"step", "world"}});
    co_await IEMenuTutorialOpenBoard(hand, ObjectHandle(button), board);
    // The shared routine also returns when the board is gone, hence the new test before using it.
    if (GameObject* b = board.Get())
        if (BoardSelectWorldMap* worlds = b->GetComponent<BoardSelectWorldMap>())
            worlds->View(kNextWorld);
    if (EventLog::Enabled())
        EventLog::Record("tutorial_done", {{"script", kSelectWorldMapScript}});
}

} // namespace lw
