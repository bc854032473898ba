#pragma once
// One step of the ad reward ladder.
//
// - Its reward packs are content gifts named in `giftPackNames` with the
//   counts of `giftPackCounts` (an unknown gift or a count below 1 is logged
//   and skipped); when it starts, each is shown in a copy of
//   `giftItemSource` (a GiftPreview) under `giftItemParent`.
// - SetState(state): `watchedObj` shows for a watched step (−1),
//   `buttonWatch` for the current one (0); a locked one (1) shows neither.
// - WatchVideo (its button): a rewarded video whose reward runs
//   OnVideoWatched; at once the analytics event "watch_video_reward" with
//   "ads_reward_video". No video loaded: the "notice_noVideo" notice.
// - OnVideoWatched pays only the step's own video, once: only while that
//   video is awaited and this step is still the current one of an unlocked
//   ladder; a duplicate or late answer pays nothing. Paying, in one store
//   commit: the packs (gifts used with the source "ads_reward", gems and
//   crystals flown to the menu's counters), gem and crystal icons flown to
//   the box's counters, the box given 500 gems and 250 crystals (with its
//   animation), and the ladder moved on (the third step locks it for 5
//   hours and starts again at the first).
// Frame loop only.

#include "data/Gift.h"
#include "meta/AdsRewardBoxReserve.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class AdsRewardItem final : public Component {
public:
    static constexpr int kBoxGem = 500;
    static constexpr int kBoxCrystal = 250;
    static constexpr int kSteps = 3;
    static constexpr double kLockHours = 5;

    ObjectHandle buttonWatch;
    ObjectHandle watchedObj;
    std::vector<std::string> giftPackNames;
    std::vector<int32_t> giftPackCounts;
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParent;
    ObjectHandle gemStore;
    ObjectHandle crystalStore;
    Handle<AdsRewardBoxReserve> boxReserve;

    // The 1-based step this item is, set by its board.
    int32_t step = 1;

    void SetState(int state);
    void WatchVideo();
    void OnVideoWatched();
    bool awaitingVideo() const { return m_awaiting; }

    void Start() override;

    static void Reflect(Fields<AdsRewardItem>& f) {
        f.Field("buttonWatch", &AdsRewardItem::buttonWatch)
            .Field("watchedObj", &AdsRewardItem::watchedObj)
            .Field("giftPackNames", &AdsRewardItem::giftPackNames)
            .Field("giftPackCounts", &AdsRewardItem::giftPackCounts)
            .Field("giftItemSource", &AdsRewardItem::giftItemSource)
            .Field("giftItemParent", &AdsRewardItem::giftItemParent)
            .Field("gemStore", &AdsRewardItem::gemStore)
            .Field("crystalStore", &AdsRewardItem::crystalStore)
            .Field("boxReserve", &AdsRewardItem::boxReserve);
    }

private:
    std::vector<std::unique_ptr<Gift>> Gifts() const;

    bool m_awaiting = false;
};

} // namespace lw
