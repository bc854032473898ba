/*
 * Drives the ladder of ad rewards from two stored values: the current step and the time until
 * which the ladder is locked. Awake collects the items and nodes and numbers the items, and Setup
 * relies on those lists to give each step its state and to start or stop the countdown.
 */
#include "meta/BoardAdsReward.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "meta/AdsRewardCountdown.h"
#include "platform/GameObject.h"
#include "platform/services/AdsFacade.h"

namespace lw {
namespace {

// Walks the tree depth first, a parent before its children, so nested components are found too and
// keep hierarchy order. Awake passes false for `self` to leave out the board's own object; the
// deeper calls pass true.
template <class T> void CollectInChildOrder(GameObject* o, std::vector<Handle<T>>& out, bool self) {
    if (self)
        if (T* t = o->GetComponent<T>())
            out.emplace_back(t);
    for (int i = 0; i < o->childCount(); ++i)
        CollectInChildOrder(o->GetChild(i), out, true);
}

} // namespace

int BoardAdsReward::index() {
    return GameDatas::indexAdsReward();
}

DateTime BoardAdsReward::timeTarget() {
    return GameDatas::timeAdsReward();
}

bool BoardAdsReward::Unlocked() {
    // Both times are converted to UTC so that they compare on one clock. At the exact target time
    // the ladder is still locked.
    return timeTarget().ToUniversalTime() < DateTime::Now().ToUniversalTime();
}

void BoardAdsReward::Awake() {
    adsRewardItems.clear();
    adsRewardNodes.clear();
    CollectInChildOrder(gameObject(), adsRewardItems, false);
    CollectInChildOrder(gameObject(), adsRewardNodes, false);
    for (size_t i = 0; i < adsRewardItems.size(); ++i)
        if (AdsRewardItem* item = adsRewardItems[i].Get())
            item->step = int(i) + 1;
}

void BoardAdsReward::Start() {
    Handle<BoardAdsReward> self(this);
    EventDispatcher::AddEvent(
        EventID::IndexAdsRewardChanged,
        [self](const std::any&) {
            if (BoardAdsReward* b = self.Get())
                b->Setup();
        },
        this);
}

void BoardAdsReward::Setup() {
    const bool unlocked = Unlocked();
    const int current = index();
    for (size_t i = 0; i < adsRewardItems.size(); ++i) {
        const int step = int(i) + 1;
        // With the ladder unlocked and step 2 current, steps 1, 2 and 3 get -1, 0 and 1; with it
        // locked, all get 1.
        const int state = !unlocked ? 1 : step < current ? -1 : step == current ? 0 : 1;
        if (AdsRewardItem* item = adsRewardItems[i].Get())
            item->SetState(state);
        if (i < adsRewardNodes.size())
            if (AdsRewardNode* node = adsRewardNodes[i].Get())
                node->SetState(state);
    }
    // Setup can run many times, so the old countdown is stopped first; otherwise two would write
    // to the same text.
    StopCoroutine(m_countdown);
    if (unlocked) {
        if (Text* t = timeResetText.Get())
            t->text.clear();
        return;
    }
    // The index event can run Setup while the board is hidden. No countdown starts then; OnBegin
    // runs Setup again.
    if (gameObject()->activeInHierarchy())
        m_countdown = StartCoroutine(IEAdsRewardCountdown(Handle<BoardAdsReward>(this), timeResetText, timeTarget()));
}

bool BoardAdsReward::NoticeActivate() {
    return Unlocked() && AdsFacade().IsLoadedVideoRewarded();
}

} // namespace lw
