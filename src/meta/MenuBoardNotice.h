#pragma once
// The red dot of a menu button that the layers above the shell add to the
// menu: shown while the board `boardName` of the menu's registry has
// something for the player (its INotice); checked when it starts and at
// every event of `eventsCatcher`. Hidden in a menu without the board.

#include "data/EventID.h"
#include "platform/Templates.h"
#include "shell/UIActivate.h"

#include <string>
#include <vector>

namespace lw {

class MenuBoardNotice final : public UIActivate {
public:
    std::string boardName;
    std::vector<EventID> eventsCatcher;

    bool activate() const override;
    void Start() override;

    static void Reflect(Fields<MenuBoardNotice>& f) {
        f.Field("boardName", &MenuBoardNotice::boardName).Field("eventsCatcher", &MenuBoardNotice::eventsCatcher);
    }
};

} // namespace lw
