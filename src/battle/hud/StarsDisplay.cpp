/*
 * Counts the earned stars into the board with a coroutine that walks starObjs in order and pauses
 * only after a star it switches on. With stars = 2 and three objects, countedIn() turns true about
 * 0.5 + 2 × 0.4 = 1.3 s after Action.
 */
#include "battle/hud/StarsDisplay.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"

namespace lw {

void StarsDisplay::OnEnable() {
    for (const ObjectHandle& h : starObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
}

int StarsDisplay::shown() const {
    int n = 0;
    for (const ObjectHandle& h : starObjs)
        if (GameObject* o = h.Get(); o && o->activeSelf())
            ++n;
    return n;
}

void StarsDisplay::Action() {
    m_countedIn = false;
    StartCoroutine(IEAction());
}

Routine StarsDisplay::IEAction() {
    // Real-time waits do not depend on the speed of game time.
    co_await WaitForSecondsRealtime{kFirstWait};
    for (size_t i = 0; i < starObjs.size(); ++i) {
        GameObject* o = starObjs[i].Get();
        if (!o)
            continue;
        const bool on = int(i) < stars;
        o->SetActive(on);
        if (on) {
            BattleServices().PlaySound("star");
            co_await WaitForSecondsRealtime{kStarWait};
        }
    }
    m_countedIn = true;
}

} // namespace lw
