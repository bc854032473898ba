/*
 * Opens the store page, closes this board by its object name, and stores the rating even without a
 * board registry.
 */
#include "meta/BoardRateStore.h"

#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "platform/render/Links.h"
#include "shell/Board_UIs.h"
#include "shell/Link.h"

namespace lw {

void BoardRateStore::GoToStore() {
    OpenUrl(Link::linkGame());
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(gameObject()->name);
    GameDatas::SetRateOnStore(true);
}

} // namespace lw
