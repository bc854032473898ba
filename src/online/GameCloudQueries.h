#pragma once
// The ordered queries the game runs on the cloud database, built here and
// only here. The hosted service refuses a query ordered by a child or by
// value unless the rules file declares an index for it (so do the local
// store and the loopback server), and a test walks All() against the
// deployed rules: a new query of the game is added here, to All(), and to
// the rules file's ".indexOn", and its call site takes it from here.

#include "data/LeaderboardType.h"
#include "data/TournamentType.h"
#include "platform/cloud/CloudQuery.h"

#include <cstdint>
#include <vector>

namespace lw {

class GameCloudQueries {
public:
    // How many entries a top list shows.
    static constexpr uint32_t kTopCount = 50;

    // The kTopCount entries of the tournament kind's current period with the
    // highest "wave" ("Tournament/<kind>/playerDatas"); ties as the database orders them.
    static CloudQuery TournamentTopEntries(TournamentType type);
    // The kTopCount published profiles ("Profile") with the highest value of
    // the tab's field ("gems" or "crystals").
    static CloudQuery TopProfiles(LeaderboardType type);

    // Every query the game runs: each builder above for each of its arguments.
    static std::vector<CloudQuery> All();
};

} // namespace lw
