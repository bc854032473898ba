#pragma once
// The red dot of the menu's quest button: shown while some quest can be
// claimed (BoardQuest::NoticeActivate); checked when it starts and at every
// QuestItemChanged. Hidden in a menu without the quest board.

#include "shell/UIActivate.h"

namespace lw {

class ButtonQuestNotice final : public UIActivate {
public:
    bool activate() const override;
    void Start() override;
};

} // namespace lw
