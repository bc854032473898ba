#pragma once
// The victory rewards of one stage, one entry per difficulty (normal 0,
// hard 1, veryHard 2): the packs of every win and the extra packs of the
// first three-star win.
//
// Contract
// - GetGifts scales each pack by the stars: count x star / 3 in whole
//   numbers, the pack dropped when count x star is 2 or less; with three
//   stars and `first`, the one-time packs follow unscaled; while the premium
//   pass runs every crystal gift of the result counts double.
// - A difficulty the table has no entry for is a content fault: logged, and
//   the result is empty.

#include "data/GameLevel.h"
#include "data/GiftPack.h"

#include <memory>
#include <optional>
#include <vector>

namespace lw {

class RewardsVictory {
public:
    struct GiftForLevel {
        std::vector<GiftPack> giftVictories;
        std::vector<GiftPack> giftVictoriesOneTime;
    };

    std::vector<GiftForLevel> giftForLevels;

    std::vector<std::unique_ptr<Gift>> GetGifts(GameLevel gameLevel, int star, bool first) const;
    // The one-time gifts of a difficulty, unscaled and never doubled.
    std::vector<std::unique_ptr<Gift>> GetGiftsVictoriesOneTime(GameLevel gameLevel) const;

    static std::optional<RewardsVictory> Read(ContentReader& r, const GiftLookup& lookup);

private:
    const GiftForLevel* ForLevel(GameLevel gameLevel) const;
};

} // namespace lw
