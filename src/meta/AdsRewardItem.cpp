/*
 * Shows a step's gift packs, runs its rewarded video and pays out. Start and the payout both build
 * their gifts through Gifts(), so what is previewed and what is paid follow the same skipping
 * rules. WatchVideo raises m_awaiting, and OnVideoWatched lowers it again before paying. The
 * ladder's position and lock time live in GameDatas, shared by the steps, so paying here changes
 * which step counts as current.
 */
#include "meta/AdsRewardItem.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "online/GameAnalytics.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/services/AdsFacade.h"
#include "shell/EffectManager.h"
#include "shell/GameNotice.h"
#include "shell/GiftGrant.h"
#include "shell/GiftPreview.h"

namespace lw {

std::vector<std::unique_ptr<Gift>> AdsRewardItem::Gifts() const {
    std::vector<std::unique_ptr<Gift>> gifts;
    for (size_t i = 0; i < giftPackNames.size(); ++i) {
        const Gift* asset = ResourcesData::GetGift(giftPackNames[i]);
        // Names and counts are paired by index. A name without a count gets 0 and is skipped: with
        // 3 names and 2 counts the third pack is left out.
        const int count = i < giftPackCounts.size() ? giftPackCounts[i] : 0;
        if (!asset || count < 1) {
            LW_LOG_ERROR("ad reward step " + std::to_string(step) + ": the pack " + giftPackNames[i] +
                         " has no gift asset or no count; skipped");
            continue;
        }
        // The count is written to a clone, because the asset from ResourcesData is shared and must
        // keep its own.
        gifts.push_back(asset->CloneGift());
        gifts.back()->count = count;
    }
    return gifts;
}

void AdsRewardItem::Start() {
    GameObject* source = giftItemSource.Get();
    GameObject* parent = giftItemParent.Get();
    if (!source || !parent)
        return;
    for (const auto& gift : Gifts()) {
        GameObject* cell = Instantiate(source, parent);
        if (!cell)
            continue;
        cell->SetActive(true);
        if (GiftPreview* preview = cell->GetComponent<GiftPreview>())
            preview->Setup(*gift);
    }
}

void AdsRewardItem::SetState(int state) {
    if (GameObject* o = watchedObj.Get())
        o->SetActive(state < 0);
    if (GameObject* o = buttonWatch.Get())
        o->SetActive(state == 0);
}

void AdsRewardItem::WatchVideo() {
    // Raised before the request, so that an answer arriving during the call itself is already
    // awaited.
    m_awaiting = true;
    // The callbacks hold a handle instead of `this`, since the item may be destroyed while the
    // video plays.
    Handle<AdsRewardItem> self(this);
    AdsFacade().WatchRewardedVideo(
        [self] {
            if (AdsRewardItem* item = self.Get())
                item->OnVideoWatched();
        },
        [self] {
            if (AdsRewardItem* item = self.Get())
                item->m_awaiting = false;
            GameNotice::PushNoticeKey("notice_noVideo");
        });
    GameAnalytics::LogEventWatchVideo("ads_reward_video");
}

void AdsRewardItem::OnVideoWatched() {
    // The lock time must lie strictly in the past for the ladder to count as unlocked.
    const bool current = GameDatas::indexAdsReward() == step &&
                         GameDatas::timeAdsReward().ToUniversalTime() < DateTime::Now().ToUniversalTime();
    if (!m_awaiting || !current) {
        LW_LOG_WARN("ad reward step " + std::to_string(step) + ": a video answer that is not awaited pays nothing");
        return;
    }
    m_awaiting = false;
    GameObject* from = buttonWatch.Get() ? buttonWatch.Get() : gameObject();
    // Opened before the first grant and committed after the index is written, so that reward and
    // ladder progress are stored together.
    PrefBatch batch;
    GiftGrant::Use(Gifts(), "ads_reward", from, GiftFlights::GemAndCrystal());
    EffectManager::GemPop(from, gemStore.Get());
    EffectManager::CrystalPop(from, crystalStore.Get());
    if (AdsRewardBoxReserve* box = boxReserve.Get()) {
        box->AddGem(kBoxGem);
        box->AddCrystal(kBoxCrystal);
        box->Action();
    }
    // After step 2 the index becomes 3 and no lock is set. After step 3 it would be 4, above
    // kSteps, so the lock time is set 5 hours ahead and the index returns to 1.
    int index = GameDatas::indexAdsReward() + 1;
    if (index > kSteps) {
        GameDatas::SetTimeAdsReward(DateTime::Now().AddHours(kLockHours));
        index = 1;
    }
    GameDatas::SetIndexAdsReward(index);
    if (!batch.Commit())
        LW_LOG_ERROR("ad reward step " + std::to_string(step) + ": the reward could not be stored");
}

} // namespace lw
