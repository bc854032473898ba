#pragma once
// The arena's reward table: for each rank 1 to 10 (entry rank - 1) the gift
// packs of six tiers of positions in a settled room. The tiers are not the
// promotion and demotion zones: position 40 takes the last tier and keeps
// its rank.
//
//   top1       position 1          top4_10    positions 4 to 10
//   top2       position 2          top11_39   positions 11 to 39
//   top3       position 3          top40_50   positions 40 and beyond
//
// GetGift(rank, top) hands out counted copies of the tier's packs, in the
// list's order. The rank and the position come from remote results: a rank
// outside 1 to the table's length is clamped into it (logged), and a
// position below 1 counts as the first, so no remote value indexes out of
// range.

#include "data/ContentReader.h"
#include "data/GiftPack.h"

#include <memory>
#include <optional>
#include <vector>

namespace lw {

class ArenaReward {
public:
    struct RewardRank {
        std::vector<GiftPack> top1;
        std::vector<GiftPack> top2;
        std::vector<GiftPack> top3;
        std::vector<GiftPack> top4_10;
        std::vector<GiftPack> top11_39;
        std::vector<GiftPack> top40_50;

        // The tier of a 1-based position.
        const std::vector<GiftPack>& Tier(int top) const;
    };

    std::vector<RewardRank> rewardRanks;

    std::vector<std::unique_ptr<Gift>> GetGift(int rank, int top) const;

    static std::optional<ArenaReward> Read(ContentReader& r, const GiftLookup& lookup);
};

} // namespace lw
