/*
 * Finds the gifts for a tournament rank. Read fills rewardTops in the order of the content, and
 * GetGift uses that order as the ranking, so moving entries in the content changes who wins what.
 */
#include "data/RewardTournament.h"

#include "platform/Log.h"

namespace lw {

std::vector<std::unique_ptr<Gift>> RewardTournament::GetGift(int topIndex) const {
    if (!LW_CHECK(topIndex >= 1))
        return {};
    // With 3 top entries, rank 3 takes entry 2 and rank 4 falls to rewardNormal; with none, each
    // rank gets rewardNormal.
    if (size_t(topIndex) > rewardTops.size())
        return GiftPack::GetGifts(rewardNormal);
    return GiftPack::GetGifts(rewardTops[size_t(topIndex - 1)].giftPacks);
}

std::optional<RewardTournament> RewardTournament::Read(ContentReader& r, const GiftLookup& lookup) {
    if (!r.IsObject())
        return std::nullopt;
    RewardTournament d;
    r.Require("tournamentType");
    r.ReadEnum("tournamentType", d.tournamentType);
    if (const Json* list = r.Array("rewardTops")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "rewardTops", i);
            if (!e.IsObject())
                continue;
            GiftForTop top;
            top.giftPacks = GiftPack::ReadList(e, "giftPacks", lookup);
            e.ReportUnknownMembers();
            d.rewardTops.push_back(std::move(top));
        }
    }
    d.rewardNormal = GiftPack::ReadList(r, "rewardNormal", lookup);
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw
