/*
 * Turns the reward table of a stage into the gifts of one win. Read fills the table in list order,
 * so an entry's position is the number of its difficulty. Both getters go through ForLevel, which
 * holds the bounds check. The caller owns the gifts it gets.
 */
#include "data/RewardsVictory.h"

#include "data/GameDatas.h"
#include "data/GiftKinds.h"
#include "platform/Log.h"

namespace lw {

// The pointer goes into giftForLevels, so it holds only while that list is unchanged. Null means
// the table has no such entry, and both getters then return an empty list.
const RewardsVictory::GiftForLevel* RewardsVictory::ForLevel(GameLevel gameLevel) const {
    int i = int(gameLevel);
    if (i < 0 || size_t(i) >= giftForLevels.size()) {
        LW_LOG_ERROR("victory rewards have no entry for difficulty " + EnumKeyText(gameLevel));
        return nullptr;
    }
    return &giftForLevels[size_t(i)];
}

std::vector<std::unique_ptr<Gift>> RewardsVictory::GetGifts(GameLevel gameLevel, int star, bool first) const {
    std::vector<std::unique_ptr<Gift>> out;
    const GiftForLevel* level = ForLevel(gameLevel);
    if (!level)
        return out;
    for (const GiftPack& pack : level->giftVictories) {
        std::unique_ptr<Gift> g = pack.GetGift();
        if (!g)
            continue;
        // The product is taken in 64 bits so that a large count cannot overflow. Two stars on a
        // count of 5 give 10 / 3 = 3; one star on a count of 2 gives 2 and is dropped, since it
        // would divide to 0.
        int64_t scaled = int64_t(star) * int64_t(g->count);
        if (scaled <= 2)
            continue;
        g->count = int(scaled / 3);
        out.push_back(std::move(g));
    }
    if (star == 3 && first)
        for (std::unique_ptr<Gift>& g : GiftPack::GetGifts(level->giftVictoriesOneTime))
            out.push_back(std::move(g));
    // Doubling comes last, so it covers the one-time gifts too and acts on the rounded count: 4
    // crystals at two stars give 8 / 3 = 2, then 4, where doubling first would give 16 / 3 = 5.
    for (std::unique_ptr<Gift>& g : out)
        if (dynamic_cast<CrystalGift*>(g.get()) && GameDatas::HasPremium())
            g->count *= 2;
    return out;
}

std::vector<std::unique_ptr<Gift>> RewardsVictory::GetGiftsVictoriesOneTime(GameLevel gameLevel) const {
    const GiftForLevel* level = ForLevel(gameLevel);
    if (!level)
        return {};
    return GiftPack::GetGifts(level->giftVictoriesOneTime);
}

std::optional<RewardsVictory> RewardsVictory::Read(ContentReader& r, const GiftLookup& lookup) {
    if (!r.IsObject())
        return std::nullopt;
    RewardsVictory d;
    r.Require("giftForLevels");
    if (const Json* list = r.Array("giftForLevels")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "giftForLevels", i);
            if (!e.IsObject())
                continue;
            GiftForLevel level;
            level.giftVictories = GiftPack::ReadList(e, "giftVictories", lookup);
            level.giftVictoriesOneTime = GiftPack::ReadList(e, "giftVictoriesOneTime", lookup);
            e.ReportUnknownMembers();
            d.giftForLevels.push_back(std::move(level));
        }
        // Counts the entries kept, so one skipped above as no object is missing from this number.
        if (d.giftForLevels.size() != 3)
            r.Fault("giftForLevels", "needs one entry per difficulty (normal, hard, veryHard): 3, not " +
                                         std::to_string(d.giftForLevels.size()));
    }
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw
