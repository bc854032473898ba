/*
 * Looks up the quest board by name and passes on its INotice answer; a missing registry, board or
 * component gives false, so the dot stays hidden.
 */
#include "meta/ButtonQuestNotice.h"

#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/INotice.h"

namespace lw {

bool ButtonQuestNotice::activate() const {
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* board = boards ? boards->GetBoard("BoardQuest") : nullptr;
    INotice* notice = board ? board->GetComponent<INotice>() : nullptr;
    return notice && notice->NoticeActivate();
}

void ButtonQuestNotice::Start() {
    SetupOn({EventID::QuestItemChanged});
    UIActivate::Start();
}

} // namespace lw
