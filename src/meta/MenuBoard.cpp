#include "meta/MenuBoard.h"

#include "platform/GameObject.h"
#include "shell/Board_UIs.h"

namespace lw {

void MenuBoard::Close() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(gameObject()->name);
}

} // namespace lw
