/*
 * Builds each ordered query from an enum value's key text and keeps the end of the ascending
 * order, where the highest values are.
 */
#include "online/GameCloudQueries.h"

namespace lw {

CloudQuery GameCloudQueries::TournamentTopEntries(TournamentType type) {
    CloudPath entries = CloudPath::Literal("Tournament").Child(EnumKeyText(type)).Child("playerDatas");
    return CloudQuery::OrderByChild(std::move(entries), "wave").LimitToLast(kTopCount);
}

CloudQuery GameCloudQueries::TopProfiles(LeaderboardType type) {
    return CloudQuery::OrderByChild(CloudPath::Literal("Profile"), EnumKeyText(type)).LimitToLast(kTopCount);
}

std::vector<CloudQuery> GameCloudQueries::All() {
    std::vector<CloudQuery> all;
    // Walking the name table covers a newly named kind by itself; a new builder needs its own
    // loop.
    for (const auto& kind : EnumNames<TournamentType>::entries)
        all.push_back(TournamentTopEntries(kind.value));
    for (const auto& tab : EnumNames<LeaderboardType>::entries)
        all.push_back(TopProfiles(tab.value));
    return all;
}

} // namespace lw
