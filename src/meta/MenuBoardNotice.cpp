/*
 * Decides whether a button's dot shows by asking the named board's INotice.
 */
#include "meta/MenuBoardNotice.h"

#include "meta/MenuListeners.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/INotice.h"

namespace lw {

// The board is looked up afresh at each call; a missing registry, board or INotice counts as
// nothing to show.
bool MenuBoardNotice::activate() const {
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* board = boards ? boards->GetBoard(boardName) : nullptr;
    INotice* notice = board ? board->GetComponent<INotice>() : nullptr;
    return notice && notice->NoticeActivate();
}

void MenuBoardNotice::Start() {
    SetupOnEvents<UIActivate>(this, &UIActivate::Setup, eventsCatcher);
    UIActivate::Start();
}

} // namespace lw
