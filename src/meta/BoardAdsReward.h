#pragma once
// The ad reward board: a ladder of three rewarded videos, a reserve box and
// the ladder's countdown while it is locked.
//
// - When it wakes: `adsRewardItems` and `adsRewardNodes` are the AdsRewardItem
//   and AdsRewardNode components among its children, in child order (one
//   node per item; item i is step i + 1).
// - OnBegin and every IndexAdsRewardChanged (from its start) run Setup;
//   OnClose does nothing.
// - Setup: the ladder is unlocked when its lock time (timeTarget) is before
//   now. Step i is watched (−1) before the current step `index`, current
//   (0) at it, locked (1) after it; all are locked while the ladder is.
//   Unlocked: `timeResetText` is cleared. Locked: the countdown to the lock
//   time runs (AdsRewardCountdown.h), and Setup runs again at its end.
// - NoticeActivate (the menu button's red dot): the ladder is unlocked and a
//   rewarded video is loaded.
// Frame loop only.

#include "data/DateTime.h"
#include "meta/AdsRewardItem.h"
#include "meta/AdsRewardNode.h"
#include "meta/MenuBoard.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/INotice.h"

#include <vector>

namespace lw {

class BoardAdsReward final : public MenuBoard, public INotice {
public:
    Handle<Text> timeResetText;
    std::vector<Handle<AdsRewardItem>> adsRewardItems;
    std::vector<Handle<AdsRewardNode>> adsRewardNodes;

    static int index();
    static DateTime timeTarget();
    static bool Unlocked();

    void Setup();
    void OnBegin() override { Setup(); }
    bool NoticeActivate() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<BoardAdsReward>& f) { f.Field("timeResetText", &BoardAdsReward::timeResetText); }

private:
    RoutineHandle m_countdown;
};

} // namespace lw
