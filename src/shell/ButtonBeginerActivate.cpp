/*
 * Lets the offer's board decide when there is one, and otherwise judges by the stored stage and
 * end time.
 */
#include "shell/ButtonBeginerActivate.h"

#include "data/DateTime.h"
#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "shell/IBoardBeginer.h"

namespace lw {

bool ButtonBeginerActivate::OfferOn(GameObject* board) {
    if (board)
        if (auto* offer = board->GetComponent<IBoardBeginer>())
            return offer->Activate();
    if (GameDatas::StageCurrent() < GameDatas::stageBeginerRequire)
        return false;
    DateTime end = GameDatas::timeLifeBoardBeginer();
    // Both times are compared in UTC, so the time zone does not shift the limit. At the exact end
    // time the offer is already off.
    return end.IsDefault() || DateTime::Now().ToUniversalTime() < end.ToUniversalTime();
}

bool ButtonBeginerActivate::activate() const {
    return OfferOn(boardBeginer.Get());
}

void ButtonBeginerActivate::Start() {
    UIActivate::Start();
    SetupOn({EventID::HeroUnlocked, EventID::TowerUnlocked, EventID::BoardBeginerChanged});
}

} // namespace lw
