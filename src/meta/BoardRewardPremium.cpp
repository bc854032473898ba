/*
 * Shows a daily gift list and grants it on request. The display and the grant each build the list
 * anew from the same two fields, so nothing is kept between them.
 */
#include "meta/BoardRewardPremium.h"

#include "data/GameDatas.h"
#include "meta/BoardRewardArena.h"
#include "meta/TemplateGifts.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/Board_UIs.h"
#include "shell/GiftGrant.h"

namespace lw {

std::vector<std::unique_ptr<Gift>> BoardRewardPremium::Gifts() const {
    return TemplateGifts(giftPackNames, giftPackCounts, "the daily premium reward");
}

void BoardRewardPremium::Start() {
    ShowArenaGifts(m_cells, giftSource.Get(), giftParent.Get(), Gifts());
}

void BoardRewardPremium::Claim() {
    if (!GameDatas::HasClaimPremium()) {
        LW_LOG_WARN("a daily premium reward that is not due grants nothing");
        return;
    }
    {
        PrefBatch batch;
        // Date() drops the time of day: a claim at 23:50 sets a time ten minutes away, one at
        // 00:10 nearly a day away.
        GameDatas::SetTimeRewardPremium(DateTime::Now().Date().AddDays(1));
        if (!GiftGrant::Use(Gifts(), "premium_reward", gameObject(), {true, true, false, true}))
            LW_LOG_ERROR("the daily premium reward could not be stored");
    }
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(gameObject()->name);
}

} // namespace lw
