/*
 * Looks for a claimable premium reward at start and on PremiumChanged, and opens its board if that
 * board exists and is not open yet.
 */
#include "meta/PremiumRewardCatcher.h"

#include "data/GameDatas.h"
#include "meta/MenuListeners.h"
#include "shell/Board_UIs.h"

namespace lw {

void PremiumRewardCatcher::Start() {
    Setup();
    SetupOnEvents(this, &PremiumRewardCatcher::Setup, {EventID::PremiumChanged});
}

void PremiumRewardCatcher::Setup() {
    if (!GameDatas::HasClaimPremium())
        return;
    if (Board_UIs* boards = Board_UIs::Instance();
        boards && boards->GetBoard(kBoard) && !boards->IsBoardOpening(kBoard))
        boards->OpenBoard(kBoard);
}

} // namespace lw
