#pragma once
// The daily premium reward: its gifts (`giftPackNames` with the counts of
// `giftPackCounts`; an unknown gift or a count below 1 is logged and
// skipped) shown in copies of `giftSource` under `giftParent` when it starts.
//
// Claim (its button) checks that the reward is due (GameDatas::
// HasClaimPremium) when it grants: the next reward time (the next local
// midnight) is stored first, then the gifts are used (source
// "premium_reward") in the same store commit, flying gems, crystals and VIP
// points; the board closes. A claim that is not due grants nothing.
// Frame loop only.

#include "data/Gift.h"
#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

class BoardRewardPremium final : public MenuBoard {
public:
    std::vector<std::string> giftPackNames;
    std::vector<int32_t> giftPackCounts;
    ObjectHandle giftSource;
    ObjectHandle giftParent;

    void Claim();
    void Start() override;

    static void Reflect(Fields<BoardRewardPremium>& f) {
        f.Field("giftPackNames", &BoardRewardPremium::giftPackNames)
            .Field("giftPackCounts", &BoardRewardPremium::giftPackCounts)
            .Field("giftSource", &BoardRewardPremium::giftSource)
            .Field("giftParent", &BoardRewardPremium::giftParent);
    }

private:
    std::vector<std::unique_ptr<Gift>> Gifts() const;
    std::vector<ObjectHandle> m_cells;
};

} // namespace lw
