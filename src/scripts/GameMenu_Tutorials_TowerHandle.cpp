/*
 * Leads the player to the tower board: Awake fills in an unset button from the parent canvas, and
 * the step hands button and board to the shared open-board routine, which does the locking,
 * waiting and unlocking.
 */
#include "scripts/GameMenu_Tutorials_TowerHandle.h"

#include "platform/GameObject.h"
#include "scripts/GameMenu_Tutorials_PlayHandle.h"
#include "scripts/Hand.h"
#include "scripts/UIActivateTutorial.h"
#include "shell/Board_UIs.h"

namespace lw {

void GameMenu_Tutorials_TowerHandle::Awake() {
    if (!buttonTower.Get())
        if (Transform* canvas = transform().parent())
            buttonTower = ObjectHandle(canvas->gameObject()->Find("Towers"));
}

Routine GameMenu_Tutorials_TowerHandle::IEOpenBoardTower() {
    Board_UIs* boards = Board_UIs::Instance();
    ObjectHandle board(boards && boards->HasBoard("BoardTower") ? boards->GetBoard("BoardTower") : nullptr);
    GameObject* button = buttonTower.Get();
    // Both are checked before anything is locked, since the shared routine would treat a null
    // board as already finished.
    if (!board.Get() || !button) {
        MenuTutorialLetGo(hand.Get(), "no tower button or tower board");
        co_return;
    }
    co_await IEMenuTutorialOpenBoard(hand, ObjectHandle(button), board);
}

} // namespace lw
