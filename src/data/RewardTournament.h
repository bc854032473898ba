#pragma once
// The prize table of a tournament kind: the prizes of the top ranks (entry
// i - 1 for rank i) and the prize of every rank beyond them.

#include "data/GiftPack.h"
#include "data/TournamentType.h"

#include <memory>
#include <optional>
#include <vector>

namespace lw {

class RewardTournament {
public:
    struct GiftForTop {
        std::vector<GiftPack> giftPacks;
    };

    TournamentType tournamentType = TournamentType::normal;
    std::vector<GiftForTop> rewardTops;
    std::vector<GiftPack> rewardNormal;

    // The counted copies of the prizes of a 1-based rank. Ranks start at 1:
    // callers handle a rank of 0 or less (nothing to claim) before calling;
    // such a rank is logged and gets nothing.
    std::vector<std::unique_ptr<Gift>> GetGift(int topIndex) const;

    static std::optional<RewardTournament> Read(ContentReader& r, const GiftLookup& lookup);
};

} // namespace lw
