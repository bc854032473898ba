#include "meta/PremiumRewardCatcher.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "shell/Board_UIs.h"

namespace lw {

void PremiumRewardCatcher::Start() {
    Setup();
    Handle<PremiumRewardCatcher> self(this);
    EventDispatcher::AddEvent(
        EventID::PremiumChanged,
        [self](const std::any&) {
            if (PremiumRewardCatcher* catcher = self.Get())
                catcher->Setup();
        },
        this);
}

void PremiumRewardCatcher::Setup() {
    if (!GameDatas::HasClaimPremium())
        return;
    if (Board_UIs* boards = Board_UIs::Instance();
        boards && boards->GetBoard(kBoard) && !boards->IsBoardOpening(kBoard))
        boards->OpenBoard(kBoard);
}

} // namespace lw
