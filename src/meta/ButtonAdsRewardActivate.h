#pragma once
// The red dot of the menu's ad reward button: shown while the ad reward
// board has something to watch (BoardAdsReward::NoticeActivate: the ladder
// unlocked and a rewarded video loaded); checked when it starts and at every
// IndexAdsRewardChanged. Hidden in a menu without the board.

#include "shell/UIActivate.h"

namespace lw {

class ButtonAdsRewardActivate final : public UIActivate {
public:
    bool activate() const override;
    void Start() override;
};

} // namespace lw
