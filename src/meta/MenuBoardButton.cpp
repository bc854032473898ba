/*
 * Opens the named board through the menu's registry, or logs an error without one.
 */
#include "meta/MenuBoardButton.h"

#include "platform/Log.h"
#include "shell/Board_UIs.h"

namespace lw {

void MenuBoardButton::Open() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->OpenBoard(boardName);
    else
        LW_LOG_ERROR("no board registry to open " + boardName);
}

} // namespace lw
