/*
 * Turns quick presses, timed in real time, into an open panel whose operations end the battle or
 * change its money.
 */
#include "battle/flow/GameTools.h"

#ifndef NDEBUG

#include "battle/flow/GamePlay_Controller.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace lw {

void GameTools::Press(double now) {
    const double since = now - timeClick;
    timeClick = now;
    // A slow press starts a new run at 0, so presses at 1.0, 1.1, 1.2, 1.3 and 1.4 s count 0, 1,
    // 2, 3, 4 and the fifth opens the panel.
    if (since > 0.2) {
        clickCount = 0;
        return;
    }
    if (++clickCount >= 4) {
        activate = true;
        clickCount = 0;
    }
}

void GameTools::Update() {
    if (Input::GetMouseButtonDown(0))
        Press(Time::realtime());
}

void GameTools::Win() {
    if (GamePlay_Controller* c = GamePlay_Controller::Instance())
        c->CallEndGame(true);
}

void GameTools::Lose() {
    if (GamePlay_Controller* c = GamePlay_Controller::Instance())
        c->CallEndGame(false);
}

void GameTools::AddGold() {
    GamePlay_Data::ChangeMoney(1000);
}

void GameTools::SubGold() {
    GamePlay_Data::ChangeMoney(-1000);
}

} // namespace lw

#endif
