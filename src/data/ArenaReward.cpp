/*
 * Reads the arena's reward table and picks the gifts for a rank and a room position. Read builds
 * one entry per rank in list order, GetGift turns the rank into an index, and Tier chooses the
 * pack list by position.
 */
#include "data/ArenaReward.h"

#include "platform/Log.h"

#include <algorithm>

namespace lw {

const std::vector<GiftPack>& ArenaReward::RewardRank::Tier(int top) const {
    // The tests run upwards and each relies on those before it: at "top < 4" only 3 is left.
    // Position 39 takes top11_39, 40 takes the last tier.
    if (top < 2)
        return top1;
    if (top == 2)
        return top2;
    if (top < 4)
        return top3;
    if (top <= 10)
        return top4_10;
    if (top < 40)
        return top11_39;
    return top40_50;
}

std::vector<std::unique_ptr<Gift>> ArenaReward::GetGift(int rank, int top) const {
    // Must come before the clamp, since std::clamp is undefined when the upper bound, here 0, is
    // below the lower bound 1.
    if (rewardRanks.empty()) {
        LW_LOG_ERROR("arena reward: the table has no rank");
        return {};
    }
    const int last = int(rewardRanks.size());
    // With ten entries, rank 12 becomes 10 and reads index 9; rank 0 becomes 1 and reads index 0.
    const int clamped = std::clamp(rank, 1, last);
    if (clamped != rank)
        LW_LOG_WARN("arena reward: rank " + std::to_string(rank) + " is outside 1-" + std::to_string(last) +
                    "; the rewards of rank " + std::to_string(clamped) + " are given");
    return GiftPack::GetGifts(rewardRanks[size_t(clamped - 1)].Tier(top));
}

std::optional<ArenaReward> ArenaReward::Read(ContentReader& r, const GiftLookup& lookup) {
    if (!r.IsObject())
        return std::nullopt;
    ArenaReward d;
    r.Require("rewardRanks");
    if (const Json* list = r.Array("rewardRanks")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "rewardRanks", i);
            if (!e.IsObject())
                continue;
            RewardRank rank;
            rank.top1 = GiftPack::ReadList(e, "top1", lookup);
            rank.top2 = GiftPack::ReadList(e, "top2", lookup);
            rank.top3 = GiftPack::ReadList(e, "top3", lookup);
            rank.top4_10 = GiftPack::ReadList(e, "top4_10", lookup);
            rank.top11_39 = GiftPack::ReadList(e, "top11_39", lookup);
            rank.top40_50 = GiftPack::ReadList(e, "top40_50", lookup);
            e.ReportUnknownMembers();
            d.rewardRanks.push_back(std::move(rank));
        }
    }
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw
