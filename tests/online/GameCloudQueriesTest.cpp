// The game's ordered queries and the deployed rules: each must have an
// index there, or the hosted service (and every local backend) refuses it.
#include "online/GameCloudQueries.h"

#include "platform/cloud/CloudRules.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

std::string GameCloudQueriesTestName(const CloudQuery& q) {
    return q.path.String() + " by " + (q.orderBy == CloudOrderBy::Child ? q.child.String() : "value or key");
}

TEST(GameCloudQueries, EveryQueryOfTheGameHasAnIndexInTheDeployedRules) {
    // Stops the test on rules that are not valid, since index answers drawn from them would say
    // nothing about the queries.
    ASSERT_TRUE(CloudRules::Deployed().Valid()) << CloudRules::Deployed().Error();
    const std::vector<CloudQuery> all = GameCloudQueries::All();
    // An empty list would let the loop below pass without checking a single query.
    ASSERT_FALSE(all.empty());
    for (const CloudQuery& q : all) {
        SCOPED_TRACE(GameCloudQueriesTestName(q));
        // Both checks answer with an error text, so comparing with the empty string prints the
        // complaint itself when one fails.
        EXPECT_EQ(q.Check(), "");
        EXPECT_EQ(CloudRules::Deployed().IndexError(q), "");
    }
}

TEST(GameCloudQueries, TopListsAskForTheFiftyHighestOfTheirField) {
    struct Case {
        CloudQuery query;
        const char* path;
        const char* child;
    };
    const Case cases[] = {
        {GameCloudQueries::TournamentTopEntries(TournamentType::normal), "Tournament/normal/playerDatas", "wave"},
        {GameCloudQueries::TournamentTopEntries(TournamentType::legend), "Tournament/legend/playerDatas", "wave"},
        {GameCloudQueries::TopProfiles(LeaderboardType::gems), "Profile", "gems"},
        {GameCloudQueries::TopProfiles(LeaderboardType::crystals), "Profile", "crystals"},
    };
    const std::vector<CloudQuery> all = GameCloudQueries::All();
    // The size check and the lookup below work together: the four cases differ in path or child,
    // so if each is found among exactly four entries, All() has no room for a query that is
    // missing from this table.
    EXPECT_EQ(all.size(), std::size(cases)) << "every query the game runs, once";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(" by ") + c.child);
        EXPECT_EQ(c.query.path.String(), c.path);
        EXPECT_EQ(c.query.orderBy, CloudOrderBy::Child);
        EXPECT_EQ(c.query.child.String(), c.child);
        EXPECT_EQ(c.query.limitToLast, GameCloudQueries::kTopCount);
        // The other bounds must all be unset, so limitToLast alone decides which entries come
        // back.
        EXPECT_FALSE(c.query.limitToFirst || c.query.startAt || c.query.endAt || c.query.equalTo);
        bool listed = false;
        // Matches on path and child only; the limits are checked on the case's own query above.
        for (const CloudQuery& q : all)
            listed = listed || (q.path == c.query.path && q.child == c.query.child);
        EXPECT_TRUE(listed) << "All() leaves it out";
    }
}

} // namespace
} // namespace lw
