/*
 * Writes tournament entries to a cloud test world and checks that those which do not fit the
 * current period are refused on the server side. An operator client stores the period's setup, a
 * player client then writes its own entry in several ways, and the operator reads back what was
 * kept. The test is one sequence over one database, so later checks rely on what earlier writes
 * stored.
 */
#include "ArenaSettlementJob.h"
#include "CloudTestWorld.h"

#include "online/tournament/TournamentRecords.h"

namespace lw {
namespace {

using json = nlohmann::json;

// A whole entry of `who` as the game posts it.
json TournamentCheckEntry(const std::string& who, json wave, const std::string& time = "00:10:00") {
    // Starting from the struct's own JSON keeps the entry complete. The wave and time are then
    // replaced as raw values, so a case can pass a time such as "-00:00:01" directly.
    PlayerRankStruct e;
    e.id = who;
    e.playerName = "P";
    json j = json::parse(e.ToJson().dump());
    j["wave"] = std::move(wave);
    j["time"] = time;
    return j;
}

class TournamentEntryCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stage 1 has 20 waves and stage 2 has 30; the checks below are built on these two limits.
        world.configure = [](CloudServerOptions& o) { o.arenaWaveCounts = {{1, 20}, {2, 30}}; };
        ASSERT_TRUE(world.Start());
        op = world.Client("op");
        world.SetOperators({op.uid, ArenaSettlementJob::kUid});
        player = world.Client("player");
    }
    void TearDown() override {
        // The clients let go of their databases before the world they talk to stops.
        op.db.reset();
        player.db.reset();
        world.Stop();
        MainThread::Drain();
    }

    RestCloudTestWorld world;
    CloudTestClient op, player;
};

TEST_F(TournamentEntryCheckTest, AnEntryBeyondThePeriodsStageIsRefusedWhateverTheClientChecked) {
    const DateTime start = *DateTime::FromDate(2026, 12, 28, 0, 0, 0);
    const TournamentSetup period{start, start.AddTicks(5 * DateTime::TicksPerDay), 2, {}};
    ASSERT_TRUE(Write(*op.db, TournamentPaths::Setup(TournamentType::normal),
                      json::parse(period.ToJson(TournamentType::normal).dump()))
                    .ok);
    const CloudPath mine = TournamentPaths::Entry(TournamentType::normal, player.uid);
    struct Case {
        const char* name;
        CloudPath path;
        json value;
        bool ok;
    };
    // The accepted case comes first, and its wave 30 must outlast the refusals after it. 30
    // against 31 shows that the limit is inclusive. Writing only the wave member must not get
    // round the check of the entry, and legend is refused because no setup was stored for it.
    const Case cases[] = {
        {"the stage's last wave", mine, TournamentCheckEntry(player.uid, 30), true},
        {"beyond the stage's waves", mine, TournamentCheckEntry(player.uid, 31), false},
        {"wave 9999", mine, TournamentCheckEntry(player.uid, 9999), false},
        {"a negative time", mine, TournamentCheckEntry(player.uid, 3, "-00:00:01"), false},
        {"one member of the entry", mine.Child("wave"), 99, false},
        {"a kind without a period", TournamentPaths::Entry(TournamentType::legend, player.uid),
         TournamentCheckEntry(player.uid, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudResult r = Write(*player.db, c.path, c.value);
        EXPECT_EQ(r.ok, c.ok) << r.message;
    }
    EXPECT_EQ(Read(*op.db, mine).value["wave"], 30);

    // An update naming the entry is judged the same.
    EXPECT_FALSE(UpdateChildren(*player.db, TournamentPaths::Kind(TournamentType::normal),
                                json{{"playerDatas/" + player.uid, TournamentCheckEntry(player.uid, 40)}})
                     .ok);
    EXPECT_EQ(Read(*op.db, mine).value["wave"], 30);

    // The period's stage decides: on a stage of 20 waves, 25 is too many.
    ASSERT_TRUE(Write(*op.db, TournamentPaths::Setup(TournamentType::normal).Child("stage"), 1).ok);
    EXPECT_FALSE(Write(*player.db, mine, TournamentCheckEntry(player.uid, 25)).ok);
    // This replaces a stored 30 with 20, so a wave lower than the stored one is accepted.
    EXPECT_TRUE(Write(*player.db, mine, TournamentCheckEntry(player.uid, 20)).ok);

    // Operators are not held to it.
    EXPECT_TRUE(Write(*op.db, mine, TournamentCheckEntry(player.uid, 99)).ok);
}

} // namespace
} // namespace lw
