/*
 * Runs the reward box from its appearance to the grant. Unbox only starts an animation; the
 * listener set up in Start calls GetReward when that animation completes, and GetReward picks the
 * set, stores the gifts and shows them. The claimedReward flag ties the steps together: OnBegin
 * clears it, a grant sets it, and OnClose plays its bursts only when it is set.
 */
#include "meta/BoardFirstReward.h"

#include "data/GameDatas.h"
#include "meta/BoardRewardArena.h"
#include "meta/TemplateGifts.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/EffectManager.h"
#include "shell/ShellSound.h"

#include <algorithm>

namespace lw {

void BoardFirstReward::Start() {
    SkeletonGraphic* graphic = box.Get();
    if (!graphic)
        return;
    Handle<BoardFirstReward> self(this);
    graphic->state().AddCompleteListener([self](TrackEntry& entry) {
        BoardFirstReward* board = self.Get();
        // Completions of the appear and idle animations arrive here too, so the name decides.
        if (board && entry.animationName() == board->stateUnbox)
            board->GetReward();
    });
}

void BoardFirstReward::Play(const std::string& once, const std::string& then) {
    SkeletonGraphic* graphic = box.Get();
    if (!graphic)
        return;
    graphic->state().SetAnimation(0, once, false);
    // Queued behind the one-shot on the same track, so the loop takes over when that ends.
    graphic->state().AddAnimation(0, then, true, 0);
}

void BoardFirstReward::OnBegin() {
    if (GameObject* o = buttonUnbox.Get())
        o->SetActive(true);
    if (GameObject* o = buttonContinue.Get())
        o->SetActive(false);
    claimedReward = false;
    for (const ObjectHandle& h : m_giftItemObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    Play(stateAppear, stateIdle);
}

void BoardFirstReward::Unbox() {
    if (GameObject* o = buttonUnbox.Get())
        o->SetActive(false);
    Play(stateUnbox, stateIdleOpen);
}

int BoardFirstReward::RewardSetIndex() const {
    const int sets = int(giftPackNames.size());
    // With 3 sets, a count of 2 gives set 1 and a count of 5 gives 4, held to 2. Without sets the
    // upper bound stays 0, as clamp needs it no lower than the lower bound, and Gifts then returns
    // an empty list.
    return std::clamp(GameDatas::countNoticeFirstReward() - 1, 0, std::max(0, sets - 1));
}

std::vector<std::unique_ptr<Gift>> BoardFirstReward::Gifts(int set) const {
    std::vector<std::unique_ptr<Gift>> gifts;
    if (set < 0 || size_t(set) >= giftPackNames.size())
        return gifts;
    return TemplateGifts(giftPackNames[size_t(set)],
                         size_t(set) < giftPackCounts.size() ? giftPackCounts[size_t(set)] : std::vector<int32_t>{},
                         "first reward set " + std::to_string(set));
}

void BoardFirstReward::GetReward() {
    if (claimedReward) {
        LW_LOG_WARN("the first reward of this opening was already given");
        return;
    }
    if (GameObject* o = buttonUnbox.Get())
        o->SetActive(false);
    if (!GameDatas::hasFirstReward()) {
        // A board opened again after its grant, or by hand: no reminder reward waits.
        LW_LOG_WARN("no first reward waits; the box gives nothing");
        ActiveContinue();
        return;
    }
    // Raised before anything is given, so a second call during the 2 s wait stops at the top.
    claimedReward = true;
    if (giftPackNames.empty())
        LW_LOG_ERROR("the first-reward box has no reward sets; nothing is given");
    const int set = RewardSetIndex();
    std::vector<std::unique_ptr<Gift>> gifts = Gifts(set);
    {
        // The scope ends the batch before the display starts; clearing the flag and using the
        // gifts belong to one commit.
        PrefBatch batch;
        GameDatas::SetHasFirstReward(false);
        for (const auto& gift : gifts)
            UseGift(*gift, "first_reward");
        if (!batch.Commit())
            LW_LOG_ERROR("the first reward could not be stored");
    }
    ShowArenaGifts(m_giftItemObjs, giftItemSource.Get(), giftParent.Get(), gifts);
    ShellSound::PlaySound("claim");
    Handle<BoardFirstReward> self(this);
    Invoke(
        [self] {
            if (BoardFirstReward* board = self.Get())
                board->ActiveContinue();
        },
        2.0f);
}

void BoardFirstReward::ActiveContinue() {
    if (GameObject* o = buttonContinue.Get())
        o->SetActive(true);
}

void BoardFirstReward::OnClose() {
    if (!claimedReward)
        return;
    EffectManager::GemPop(gameObject());
    EffectManager::CrystalPop(gameObject());
}

} // namespace lw
