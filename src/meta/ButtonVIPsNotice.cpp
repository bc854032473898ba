/*
 * Passes on the answer of the VIP board's INotice, testing HasBoard first so that GetBoard is
 * called only for a name the registry knows.
 */
#include "meta/ButtonVIPsNotice.h"

#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/INotice.h"

namespace lw {

bool ButtonVIPsNotice::activate() const {
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* board = boards && boards->HasBoard(kBoard) ? boards->GetBoard(kBoard) : nullptr;
    INotice* notice = board ? board->GetComponent<INotice>() : nullptr;
    return notice && notice->NoticeActivate();
}

void ButtonVIPsNotice::Start() {
    UIActivate::Start();
    SetupOn({EventID::VIPLevelChanged, EventID::VIPClaimed});
}

} // namespace lw
