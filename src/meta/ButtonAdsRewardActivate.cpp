/*
 * Reports a button as active while the ads reward board's own notice is on; a missing Board_UIs,
 * board or INotice counts as inactive.
 */
#include "meta/ButtonAdsRewardActivate.h"

#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/INotice.h"

namespace lw {

bool ButtonAdsRewardActivate::activate() const {
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* board = boards ? boards->GetBoard("BoardAdsReward") : nullptr;
    INotice* notice = board ? board->GetComponent<INotice>() : nullptr;
    return notice && notice->NoticeActivate();
}

void ButtonAdsRewardActivate::Start() {
    SetupOn({EventID::IndexAdsRewardChanged});
    UIActivate::Start();
}

} // namespace lw
