/*
 * Shows one quest as a row and pays out its reward, either directly or after a rewarded video.
 * Setup is the single place that draws the row; it also builds m_gifts, the list that a later
 * claim hands out. Both claim paths test the quest again, store the flag and the gifts inside one
 * PrefBatch, then redraw and post QuestItemChanged so that the other rows follow. The video path
 * runs through callbacks, with m_awaiting linking the request to its answer.
 */
#include "meta/QuestItem.h"

#include "data/EventDispatcher.h"
#include "meta/BoardRewardArena.h"
#include "online/GameAnalytics.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/services/AdsFacade.h"
#include "shell/GameNotice.h"
#include "shell/GiftGrant.h"

#include <algorithm>
#include <cstdio>

namespace lw {
namespace {

constexpr GiftFlights kQuestFlights{true, true, true, false};

} // namespace

void QuestItem::Start() {
    // The listener holds a handle instead of a bare pointer, so an event that arrives after the
    // row is gone finds null. Rows without a quest yet are skipped.
    Handle<QuestItem> self(this);
    EventDispatcher::AddEvent(
        EventID::QuestItemChanged,
        [self](const std::any&) {
            if (QuestItem* item = self.Get(); item && item->questData)
                item->Setup(item->questData);
        },
        this);
}

void QuestItem::Setup(const QuestData* quest) {
    if (!quest)
        return;
    if (!quest->activate()) {
        gameObject()->SetActive(false);
        return;
    }
    questData = quest;
    quest->CheckQuest();
    if (Text* t = rankText.Get()) {
        char rank[16];
        // Sibling index 0 gives "01" and index 11 gives "12".
        std::snprintf(rank, sizeof rank, "%02d", gameObject()->GetSiblingIndex() + 1);
        t->text = rank;
    }
    if (Text* t = describeText.Get())
        t->text = quest->describe();
    if (Slider* s = progress.Get())
        s->SetValueWithoutNotify(quest->progress());
    // Progress past the goal is capped: 7 of 5 reads "5/5".
    if (Text* t = progressText.Get())
        t->text = std::to_string(std::min(quest->current(), quest->max)) + "/" + std::to_string(quest->max);
    // Rebuilt on every Setup, so a claim grants the same gifts that the cells show.
    m_gifts = GiftPack::GetGifts(quest->giftPacks);
    ShowArenaGifts(m_rewardObjs, rewardSource.Get(), rewardParent.Get(), m_gifts);
    const bool canClaim = quest->canClaim();
    const bool canClaimByAds = quest->canClaimByAds();
    if (GameObject* o = buttonClaim.Get())
        o->SetActive(canClaim);
    if (GameObject* o = buttonClaimByAds.Get())
        o->SetActive(canClaimByAds);
    if (GameObject* o = buttonClaimFade.Get())
        o->SetActive(!canClaim && !canClaimByAds);
}

void QuestItem::ClaimReward(GameObject* from) {
    if (!GiftGrant::Use(m_gifts, "quest", from ? from : gameObject(), kQuestFlights))
        LW_LOG_ERROR("quest '" + questData->name + "': its reward could not be stored");
}

void QuestItem::Claim() {
    if (!questData || !questData->canClaim()) {
        LW_LOG_WARN("a quest claim that the quest does not allow grants nothing");
        return;
    }
    {
        // The inner scope ends the batch before the redraw and the event, so listeners run outside
        // it.
        PrefBatch batch;
        questData->SetClaimed(true);
        ClaimReward(buttonClaim.Get());
    }
    Setup(questData);
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void QuestItem::ClaimByAds() {
    Handle<QuestItem> self(this);
    GameNotice::PushConfirmWatchAds([self] {
        if (QuestItem* item = self.Get())
            item->WatchVideo();
    });
}

void QuestItem::WatchVideo() {
    // Set before the request, so an answer that comes back during the call is already awaited.
    m_awaiting = true;
    Handle<QuestItem> self(this);
    AdsFacade().WatchRewardedVideo(
        [self] {
            if (QuestItem* item = self.Get())
                item->OnVideoWatched();
        },
        [self] {
            // Only the flag depends on the row; the notice appears even if the row is gone.
            if (QuestItem* item = self.Get())
                item->m_awaiting = false;
            GameNotice::PushNoticeKey("notice_noVideo");
        });
    GameAnalytics::LogEventWatchVideo("quest_video");
}

void QuestItem::OnVideoWatched() {
    if (!m_awaiting || !questData || !questData->canClaimByAds()) {
        LW_LOG_WARN("a quest video answer that is not awaited grants nothing");
        return;
    }
    // Cleared before the grant, so a second answer for the same video stops at the check above.
    m_awaiting = false;
    {
        PrefBatch batch;
        questData->SetClaimedByAds(true);
        ClaimReward(buttonClaimByAds.Get());
    }
    Setup(questData);
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

} // namespace lw
