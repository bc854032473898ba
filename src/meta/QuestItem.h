#pragma once
// One row of a quest tab: the rank, the quest's line, "{min(cur,max)}/{max}"
// with its bar, the reward cells and the claim buttons.
//
// - Setup(quest): a quest that is not listed (both rewards taken) hides the
//   row. Otherwise the quest's reset test runs, then the row shows its rank
//   (sibling index + 1, two digits), its line, its progress and the gifts of
//   its packs (counted copies, in pooled cells); `buttonClaim` shows while
//   the quest can be claimed, `buttonClaimByAds` while it can be claimed by
//   video, `buttonClaimFade` otherwise. Every row sets itself up again on
//   QuestItemChanged.
// - Claim (its button) and the video's reward each check their own state
//   when they grant: Claim only while the quest can be claimed, the video's
//   reward only while it is awaited and the quest can be claimed by video.
//   The flag is stored first, then the gifts are used (source "quest"), in
//   one store commit; gems, crystals and battle-pass points fly to their
//   counters. The row sets itself up again and QuestItemChanged is posted.
//   A second answer, a late one or a double tap grants nothing.
// - ClaimByAds (its button): the confirm popup; on OK a rewarded video (the
//   analytics event "quest_video" whether or not it plays); no video loaded
//   gives the "notice_noVideo" notice.
// Frame loop only.

#include "data/Gift.h"
#include "data/QuestData.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace lw {

class QuestItem final : public Component {
public:
    Handle<Text> rankText;
    Handle<Text> describeText;
    Handle<Text> progressText;
    Handle<Slider> progress;
    ObjectHandle rewardSource;
    ObjectHandle rewardParent;
    ObjectHandle buttonClaimFade;
    ObjectHandle buttonClaim;
    ObjectHandle buttonClaimByAds;

    // The shown quest, a definition of the content registry; null before Setup.
    const QuestData* questData = nullptr;

    void Setup(const QuestData* quest);
    void Claim();
    void ClaimByAds();
    void OnVideoWatched();
    GameObject* ButtonClaim() const { return buttonClaim.Get(); }
    bool awaitingVideo() const { return m_awaiting; }

    void Start() override;

    static void Reflect(Fields<QuestItem>& f) {
        f.Field("rankText", &QuestItem::rankText)
            .Field("describeText", &QuestItem::describeText)
            .Field("progressText", &QuestItem::progressText)
            .Field("progress", &QuestItem::progress)
            .Field("rewardSource", &QuestItem::rewardSource)
            .Field("rewardParent", &QuestItem::rewardParent)
            .Field("buttonClaimFade", &QuestItem::buttonClaimFade)
            .Field("buttonClaim", &QuestItem::buttonClaim)
            .Field("buttonClaimByAds", &QuestItem::buttonClaimByAds);
    }

private:
    void WatchVideo();
    void ClaimReward(GameObject* from);

    std::vector<ObjectHandle> m_rewardObjs;
    std::vector<std::unique_ptr<Gift>> m_gifts;
    bool m_awaiting = false;
};

} // namespace lw
