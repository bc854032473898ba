/*
 * Runs ArenaSettlementJob::RotateTournaments with a hand-set clock against a local cloud world and
 * checks what it leaves in the database. A test seeds a period with its setup, old tops and
 * entries, runs the job at a chosen millisecond and reads the paths back. A due period yields
 * ranked tops, an emptied entry list, the next setup and one event, while a period that is not due
 * keeps its entries. The last test has a player compete with a job that has published itself.
 */
#include "ArenaSettlementJob.h"
#include "CloudTestWorld.h"

#include "data/ResourcesData.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/EventLog.h"

#include <thread>

namespace lw {
namespace {

using json = nlohmann::json;
// 2026-12-28T00:00:00Z
constexpr int64_t kRotationNow = 1'798'416'000'000;
constexpr int64_t kRotationMinute = 60'000;

// Negative minutes lie before kRotationNow: RotationAt(-31) is 23:29 on the evening before.
DateTime RotationAt(int64_t minutes) {
    return DateTime::FromUnixMillis(kRotationNow + minutes * kRotationMinute, DateTimeKind::Utc);
}

class TournamentRotationJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ResourcesData::Load().empty());
        ASSERT_TRUE(world.Start());
        world.SetOperators({"op", ArenaSettlementJob::kUid});
        op = world.Client("op");
        EventLog::SetCapture(true);
        // Drops events captured earlier, so counts taken with OfType cover this test alone.
        EventLog::ClearCaptured();
    }
    void TearDown() override {
        EventLog::SetCapture(false);
        op.db.reset();
        world.Stop();
        MainThread::Drain();
        ResourcesData::Unload();
    }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but carries
    // on.
    void Seed(const CloudPath& path, json value) { ASSERT_TRUE(Write(*op.db, path, std::move(value)).ok); }
    json Peek(const CloudPath& path) { return Read(*op.db, path).value; }
    // A period of `type` that ended `minutesAgo` before kRotationNow, with
    // `count` entries "p00", "p01", ... best first (wave 100, 99, ...).
    void SeedKind(TournamentType type, int64_t minutesAgo, int count) {
        // Writing null removes everything under the kind, so entries from an earlier loop pass do
        // not mix with the new ones.
        Seed(TournamentPaths::Kind(type), nullptr);
        // The period lasts one hour on stage 1: with minutesAgo 31 it runs from minute -91 to
        // minute -31. A negative minutesAgo puts the end in the future.
        TournamentSetup s{RotationAt(-minutesAgo - 60), RotationAt(-minutesAgo), 1, {}};
        Seed(TournamentPaths::Setup(type), json::parse(s.ToJson(type).dump()));
        // A leftover that a rotation has to replace, not add to.
        Seed(TournamentPaths::Tops(type), {{"old", 1}});
        for (int i = 0; i < count; ++i) {
            PlayerRankStruct e;
            // Pads to two digits: 9 gives "p09" and 10 gives "p10".
            e.id = std::string(i < 10 ? "p0" : "p") + std::to_string(i);
            e.wave = 100 - i;
            // The time is the same for each entry, so the wave alone decides the order.
            e.time = 60 * DateTime::TicksPerSecond;
            Seed(TournamentPaths::Entry(type, e.id), json::parse(e.ToJson().dump()));
        }
    }
    int RotateAt(int64_t millis) {
        // The clock is frozen at millis, so whether a period is due does not depend on when the
        // test runs.
        ArenaSettlementJob job(world.Store(), [millis] { return millis; });
        return job.RotateTournaments();
    }
    std::map<std::string, int> Tops(TournamentType type) {
        return TournamentTopsFromJson(Peek(TournamentPaths::Tops(type)), "tops");
    }

    LocalCloudTestWorld world;
    CloudTestClient op;
};

TEST_F(TournamentRotationJobTest, ADuePeriodGetsItsTopsAndTheNextSetupInOneWrite) {
    struct Case {
        const char* name;
        TournamentType type;
        int entries;
        size_t tops;
        int days;
    };
    // The 51 entries test the cut at 50 places: the last one, p50 with wave 50, gets none.
    for (const Case& c : {Case{"normal, no entries", TournamentType::normal, 0, 0, 5},
                          Case{"normal, 51 entries", TournamentType::normal, 51, 50, 5},
                          Case{"legend, 3 entries", TournamentType::legend, 3, 3, 7}}) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        SeedKind(c.type, 31, c.entries);
        ASSERT_EQ(RotateAt(kRotationNow), 1);
        std::map<std::string, int> tops = Tops(c.type);
        EXPECT_EQ(tops.size(), c.tops);
        EXPECT_FALSE(tops.count("old"));
        if (c.tops) {
            EXPECT_EQ(tops.at("p00"), 1);
            // Places count from 1 while ids count from 0, so p49 holds place 50 and p02 holds
            // place 3.
            EXPECT_EQ(tops.at(c.tops == 50 ? "p49" : "p02"), int(c.tops));
        }
        EXPECT_TRUE(Peek(TournamentPaths::Entries(c.type)).is_null());
        std::optional<TournamentSetup> next = TournamentSetup::FromJson(Peek(TournamentPaths::Setup(c.type)), "s");
        ASSERT_TRUE(next);
        // The next period opens ten minutes after the run, yet its end is counted from the run and
        // not from that start: for normal, 5 * 24 * 60 = 7200 minutes after kRotationNow.
        EXPECT_EQ(next->start, RotationAt(10));
        EXPECT_EQ(next->end, RotationAt(c.days * 24 * 60));
        const std::vector<int> stages = TournamentStages();
        EXPECT_NE(std::find(stages.begin(), stages.end(), next->stage), stages.end());
        if (c.type == TournamentType::legend) {
            ASSERT_EQ(next->heroesUsed.size(), 2u);
            EXPECT_NE(next->heroesUsed[0], next->heroesUsed[1]);
        }
        std::vector<json> events = EventLog::OfType("tournament_rotated");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["by"], "server");
        EXPECT_EQ(events[0]["kind"], c.type == TournamentType::legend ? "legend" : "normal");
        // The new period waits: a second run leaves it.
        EXPECT_EQ(RotateAt(kRotationNow + kRotationMinute), 0);
    }
}

TEST_F(TournamentRotationJobTest, OnlyAPeriodEndedMoreThanHalfAnHourAgoIsRotated) {
    struct Case {
        int64_t endedMinutesAgo;
        bool rotated;
    };
    // The limit is strict, so a period that ended exactly 30 minutes ago still waits. The -60 case
    // is a period with an hour left to run.
    for (const Case& c : {Case{-60, false}, Case{20, false}, Case{30, false}, Case{31, true}}) {
        SCOPED_TRACE(c.endedMinutesAgo);
        SeedKind(TournamentType::normal, c.endedMinutesAgo, 2);
        EXPECT_EQ(RotateAt(kRotationNow), c.rotated ? 1 : 0);
        EXPECT_EQ(Peek(TournamentPaths::Entries(TournamentType::normal)).is_null(), c.rotated);
    }
    // Half an hour and one millisecond is due.
    SeedKind(TournamentType::normal, 30, 2);
    EXPECT_EQ(RotateAt(kRotationNow + 1), 1);
}

TEST_F(TournamentRotationJobTest, BannedIdsGetNoTopsAndBadSetupsAreLeftAlone) {
    SeedKind(TournamentType::normal, 40, 4);
    Seed(CloudPath::Literal("PlayerBanned/p00"), true);
    // A stored false is not a ban: p02 keeps its place and moves up from 3 to 2 because p00 is
    // left out.
    Seed(CloudPath::Literal("PlayerBanned/p02"), false);
    ASSERT_EQ(RotateAt(kRotationNow), 1);
    EXPECT_EQ(Tops(TournamentType::normal), (std::map<std::string, int>{{"p01", 1}, {"p02", 2}, {"p03", 3}}));

    // Neither text is a date, so this setup gives no end to judge by and the entry below it has to
    // survive.
    Seed(TournamentPaths::Setup(TournamentType::legend), {{"start", "soon"}, {"end", "later"}});
    Seed(TournamentPaths::Entry(TournamentType::legend, "p05"), {{"id", "p05"}, {"wave", 3}});
    // The 1 comes from the normal kind: the first run gave it a period of five days, long over
    // after thirty. The legend kind is not counted.
    EXPECT_EQ(RotateAt(kRotationNow + 30 * 24 * 60 * kRotationMinute), 1);
    EXPECT_FALSE(Peek(TournamentPaths::Entry(TournamentType::legend, "p05")).is_null());
}

TEST_F(TournamentRotationJobTest, WhileTheJobRunsAPlayerCannotRotateBesideIt) {
    SeedKind(TournamentType::normal, 40, 3);
    ArenaSettlementJob job(world.Store(), [] { return kRotationNow; });
    // Publish leaves a record at TournamentPaths::Job for as long as the job is at work, and
    // Withdraw removes it. The refusals below are expected while that record stands.
    ASSERT_TRUE(job.Publish(60));
    EXPECT_FALSE(Peek(TournamentPaths::Job()).is_null());
    CloudTestClient player = world.Client("p01");
    // The setup as the player saw it before the race; the transaction aborts if it finds anything
    // else.
    json stale = Peek(TournamentPaths::Setup(TournamentType::normal));

    // The client's compare-and-set and the job at once: only the job rotates.
    bool claimed = false;
    CloudTransactionResult claim;
    player.db->RunTransaction(
        TournamentPaths::Setup(TournamentType::normal),
        [stale](json& data) {
            if (data != stale)
                return CloudUpdate::Abort;
            data["stage"] = 99;
            return CloudUpdate::Commit;
        },
        [&](const CloudTransactionResult& r) { claim = r, claimed = true; });
    int rotated = 0;
    std::thread runner([&] { rotated = job.RotateTournaments(); });
    // Joining before rotated is read keeps that access free of a data race.
    runner.join();
    // The callback writes to locals by reference, so the test has to wait for it before they go
    // out of scope.
    ASSERT_TRUE(Pump([&] { return claimed; }));
    EXPECT_FALSE(claim.committed);
    EXPECT_EQ(rotated, 1);
    EXPECT_EQ(EventLog::OfType("tournament_rotated").size(), 1u);
    // Storing tops and clearing entries are the other parts of a rotation, and a player is denied
    // both.
    EXPECT_EQ(Write(*player.db, TournamentPaths::Tops(TournamentType::normal), json{{"p01", 1}}).error,
              CloudError::Denied);
    EXPECT_EQ(Write(*player.db, TournamentPaths::Entries(TournamentType::normal), nullptr).error, CloudError::Denied);
    // The claim of the own top stays the player's.
    EXPECT_TRUE(Write(*player.db, TournamentPaths::Top(TournamentType::normal, "p01"), nullptr).ok);

    ASSERT_TRUE(job.Withdraw());
    EXPECT_TRUE(Peek(TournamentPaths::Job()).is_null());
}

} // namespace
} // namespace lw
