#pragma once
// The gift box of a reward reminder: the player opens the box to receive
// the reward the reminder announced.
//
// - OnBegin: the unbox button on, the continue button off, nothing granted
//   yet; the box plays `stateAppear` once on track 0, then `stateIdle`.
// - Unbox (its button): the button off; the box plays `stateUnbox` once,
//   then `stateIdleOpen`. The end of `stateUnbox` grants the reward.
// - GetReward grants once per waiting reward, whoever calls it (the
//   animation's end, a second end event, a reopened board), and only while
//   a reward waits (GameDatas::hasFirstReward; else the continue button
//   shows and nothing is given): reward set min(countNoticeFirstReward
//   - 1, sets - 1), and set 0 for a count of 0 or less. In one store
//   commit the waiting flag (GameDatas::hasFirstReward) is cleared first and
//   each gift of the set is used (source "first_reward") and shown in a
//   pooled cell; then the sound "claim", and the continue button 2 s later.
//   A board without reward sets grants nothing and logs it.
// - OnClose after a grant: gem and crystal bursts from the board.
// The sets are parallel lists: set i is the gifts `giftPackNames[i]` with
// the counts `giftPackCounts[i]` (an unknown gift or a count below 1 is
// logged and skipped). Frame loop only.

#include "data/Gift.h"
#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonGraphic.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

class BoardFirstReward final : public MenuBoard {
public:
    std::vector<std::vector<std::string>> giftPackNames;
    std::vector<std::vector<int32_t>> giftPackCounts;
    ObjectHandle giftItemSource;
    ObjectHandle giftParent;
    ObjectHandle buttonUnbox;
    ObjectHandle buttonContinue;
    Handle<SkeletonGraphic> box;
    std::string stateAppear = "appear";
    std::string stateIdle = "idle";
    std::string stateUnbox = "unbox";
    std::string stateIdleOpen = "idleOpen";
    bool claimedReward = false;

    void OnBegin() override;
    void OnClose() override;
    void Unbox();
    void GetReward();
    void ActiveContinue();
    // The set given for a reminder count (see GetReward).
    int RewardSetIndex() const;

    void Start() override;

    static void Reflect(Fields<BoardFirstReward>& f) {
        f.Field("giftPackNames", &BoardFirstReward::giftPackNames)
            .Field("giftPackCounts", &BoardFirstReward::giftPackCounts)
            .Field("giftItemSource", &BoardFirstReward::giftItemSource)
            .Field("giftParent", &BoardFirstReward::giftParent)
            .Field("buttonUnbox", &BoardFirstReward::buttonUnbox)
            .Field("buttonContinue", &BoardFirstReward::buttonContinue)
            .Field("box", &BoardFirstReward::box)
            .Field("stateAppear", &BoardFirstReward::stateAppear)
            .Field("stateIdle", &BoardFirstReward::stateIdle)
            .Field("stateUnbox", &BoardFirstReward::stateUnbox)
            .Field("stateIdleOpen", &BoardFirstReward::stateIdleOpen);
    }

private:
    std::vector<std::unique_ptr<Gift>> Gifts(int set) const;
    void Play(const std::string& once, const std::string& then);

    std::vector<ObjectHandle> m_giftItemObjs;
};

} // namespace lw
