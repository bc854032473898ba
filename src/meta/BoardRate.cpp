/*
 * Sends the player to the feedback board or the store page, depending on the star count that
 * SetStar kept.
 */
#include "meta/BoardRate.h"

#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "platform/render/Links.h"
#include "shell/Board_UIs.h"
#include "shell/Link.h"

#include <algorithm>

namespace lw {

void BoardRate::SetStar(int value) {
    // With 5 stars, 7 becomes 5 and -1 becomes 0; an empty list gives 0, which keeps OK hidden.
    star = std::clamp(value, 0, int(starObjs.size()));
    for (size_t i = 0; i < starObjs.size(); ++i)
        if (GameObject* o = starObjs[i].Get())
            o->SetActive(int(i) < star);
    if (GameObject* ok = buttonOK.Get())
        ok->SetActive(star > 0);
}

void BoardRate::Rate() {
    Board_UIs* boards = Board_UIs::Instance();
    if (boards)
        boards->CloseBoard(gameObject()->name);
    if (star < kStoreStars) {
        if (boards)
            boards->OpenBoard("BoardFeedback");
        return;
    }
    GameDatas::SetRateOnStore(true);
    OpenUrl(Link::linkGame());
}

} // namespace lw
