/*
 * Checks how due arena rooms are settled and which writes a server takes from players, each test
 * against a world it starts and stops itself. The first fixture seeds a room through an operator
 * client, runs the settlement job by hand at a chosen time and reads the tree back. The second
 * sends entries as an ordinary player to a server that knows how many waves each map has, and
 * compares acceptance with expectation. The last test leaves settling to the server's own timer
 * and real clock. In each, clients are released before their world stops, and the main thread is
 * drained last.
 */
#include "ArenaSettlementJob.h"
#include "CloudTestWorld.h"

#include "online/arena/ArenaRecords.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/CurlHttpClient.h"
#include "platform/EventLog.h"
#include "platform/HttpDate.h"

#include <thread>

namespace lw {
namespace {

using json = nlohmann::json;
using Entry = Arena::RankData::Room::PlayerData;
// 2026-12-28T00:00:00Z
constexpr int64_t kCreatedMillis = 1'798'416'000'000;
constexpr int64_t kHourMillis = 3'600'000;

// The real clock, for comparing with a running server. Tests that drive the job by hand pass it
// times counted from kCreatedMillis instead.
int64_t SystemMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Setting the time on an Info and reading the field back gives the text in the record's own
// format, so no test spells it out.
std::string CreatedJson(int64_t millis) {
    Arena::RankData::Room::Info info;
    info.SetTimeCreated(DateTime::FromUnixMillis(millis, DateTimeKind::Utc));
    return info.timeCreatedJson;
}

// A room of `count` entries "p00", "p01", ... best first (wave 100, 99, ...).
json RoomOf(int count, int64_t createdMillis = kCreatedMillis) {
    // No activate member is set, which is how an open room looks. With a count of 0 there is no
    // playerDatas member either.
    json room = {{"info", {{"map", 1}, {"timeCreatedJson", CreatedJson(createdMillis)}}}};
    for (int i = 0; i < count; ++i) {
        Entry e;
        // The padding keeps key order equal to finishing order for up to 100 entries.
        e.id = std::string(i < 10 ? "p0" : "p") + std::to_string(i);
        e.wave = 100 - i;
        // Everyone gets the same time, so the wave alone decides the order: entry i should finish
        // in place i + 1.
        e.time = 60 * ArenaTimeSpan::TicksPerSecond;
        room["playerDatas"][e.id] = json::parse(e.ToJson().dump());
    }
    return room;
}

// Runs the job directly against the local world's store. Time stands still unless a test passes a
// later one to RunAt, so hours of waiting cost nothing.
class ArenaSettlementJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Start());
        world.SetOperators({"op", ArenaSettlementJob::kUid});
        op = world.Client("op");
        // The captured log is static and outlives a test, so it is emptied here and capture is
        // switched off again in TearDown.
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
    }
    void TearDown() override {
        EventLog::SetCapture(false);
        // The client goes before the world it came from, and the drain comes last so that nothing
        // queued during shutdown reaches the next test.
        op.db.reset();
        world.Stop();
        MainThread::Drain();
    }
    // A failed assertion here leaves only this helper; the calling test is marked failed but
    // carries on.
    void Seed(const CloudPath& path, json value) { ASSERT_TRUE(Write(*op.db, path, std::move(value)).ok); }
    // Hands back the value alone, so a failed read is not told apart from what the value shows. A
    // path with nothing there reads as null.
    json Peek(const CloudPath& path) { return Read(*op.db, path).value; }
    // Rank `rank` with its period and room 0, every member's standing naming it.
    void SeedRoom(int rank, int members, int duration = 24, int64_t created = kCreatedMillis) {
        // Wiping the arena tree first lets a test seed the same room again in a loop. Extra
        // seeding for a case must therefore come after this call.
        Seed(ArenaPaths::Root(), nullptr);
        Seed(ArenaPaths::RankInfo(rank), {{"lastRoom", 0}, {"duration", duration}});
        json room = RoomOf(members, created);
        Seed(ArenaPaths::Room(rank, 0), room);
        if (room.contains("playerDatas"))
            for (auto it = room["playerDatas"].begin(); it != room["playerDatas"].end(); ++it)
                Seed(ArenaPaths::Standing(it.key()), {{"id", it.key()}, {"rank", rank}, {"room", 0}});
    }
    // Each call builds a new job, so a second run can know of the first only through the store.
    // Returns how many rooms were settled.
    int RunAt(int64_t millis) {
        ArenaSettlementJob job(world.Store(), [millis] { return millis; });
        return job.RunOnce();
    }

    LocalCloudTestWorld world;
    CloudTestClient op;
};

TEST_F(ArenaSettlementJobTest, ADueRoomIsSettledByPositionsInOneWrite) {
    struct Case {
        int members;
        int rank;
        // rankPlus of positions 1-10, 11-40 and 41 on.
        int top, middle, bottom;
    };
    // Ten members move nobody, while an eleventh lets the first ten rise. With 50 members the last
    // ten fall, except at rank 1, which has nothing below it; at rank 10 the first ten stay put.
    for (const Case& c : {Case{10, 5, 0, 0, 0}, Case{11, 5, 1, 0, 0}, Case{50, 5, 1, 0, -1}, Case{50, 10, 0, 0, -1},
                          Case{50, 1, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.members << " members at rank " << c.rank);
        SeedRoom(c.rank, c.members);
        // Drops the events of the case before, so the count of one below belongs to this case.
        EventLog::ClearCaptured();
        // 24 hours of period plus one hour of grace, and one millisecond more because the limit
        // itself is not yet due.
        EXPECT_EQ(RunAt(kCreatedMillis + 25 * kHourMillis + 1), 1);
        json results = Peek(ArenaPaths::Results(c.rank, 0));
        // Stops here on a wrong count; without it an empty result would skip the loop and check
        // nothing.
        ASSERT_EQ(results.size(), size_t(c.members));
        for (auto it = results.begin(); it != results.end(); ++it) {
            int top = it.value()["top"];
            // The bands include their upper ends: place 10 is still top, 11 is middle, 40 is
            // middle and 41 is bottom.
            int plus = top <= 10 ? c.top : top <= 40 ? c.middle : c.bottom;
            SCOPED_TRACE(testing::Message() << it.key() << " at " << top);
            EXPECT_EQ(it.value()["rankPlus"], plus);
            // Marks that the job moved the standing too. With 50 members at rank 5, p45 finishes
            // 46th, gets -1, and its standing reads rank 4 with settledRank 5.
            EXPECT_EQ(it.value()["rankApplied"], true);
            // The standing moved to the new rank and points at the waiting result.
            EXPECT_EQ(Peek(ArenaPaths::Standing(it.key())), (json{{"id", it.key()},
                                                                  {"rank", c.rank + plus},
                                                                  {"room", -1},
                                                                  {"settledRank", c.rank},
                                                                  {"settledRoom", 0}}));
        }
        // p03 has wave 97, the fourth best, so places count from 1.
        EXPECT_EQ(results["p03"]["top"], 4);
        // An activate of false marks a settled room; an open one has no value there. The entries
        // are gone once the results replace them.
        EXPECT_EQ(Peek(ArenaPaths::RoomActivate(c.rank, 0)), false);
        EXPECT_TRUE(Peek(ArenaPaths::Entries(c.rank, 0)).is_null());
        std::vector<json> settled = EventLog::OfType("arena_settled");
        ASSERT_EQ(settled.size(), 1u);
        EXPECT_EQ(settled[0]["by"], "server");
        EXPECT_EQ(settled[0]["members"], c.members);
        // Settled once only.
        EXPECT_EQ(RunAt(kCreatedMillis + 100 * kHourMillis), 0);
    }
}

TEST_F(ArenaSettlementJobTest, OnlyRoomsPastTheirPeriodAndAnHourAreSettled) {
    struct Case {
        const char* name;
        int duration;
        int64_t at;
        int settled;
    };
    // The wait is the period plus an hour: 24 gives 25 hours and 2 gives 3. Periods of 0 or less
    // are never due, even after 1000 hours.
    for (const Case& c : {Case{"exactly the period and an hour", 24, kCreatedMillis + 25 * kHourMillis, 0},
                          Case{"just after", 24, kCreatedMillis + 25 * kHourMillis + 1, 1},
                          Case{"a period of 0 never", 0, kCreatedMillis + 1000 * kHourMillis, 0},
                          Case{"a negative period never", -2, kCreatedMillis + 1000 * kHourMillis, 0},
                          Case{"a short period", 2, kCreatedMillis + 3 * kHourMillis + 1, 1}}) {
        SCOPED_TRACE(c.name);
        SeedRoom(2, 12, c.duration);
        EXPECT_EQ(RunAt(c.at), c.settled);
        // Activate stays absent exactly when the run settled nothing.
        EXPECT_EQ(Peek(ArenaPaths::RoomActivate(2, 0)).is_null(), c.settled == 0);
    }

    // A creation time that does not parse counts as long past.
    SeedRoom(2, 3);
    // The run is at the seeded creation time itself, when a readable time would not be due, so
    // only the unreadable text can cause the settling.
    Seed(ArenaPaths::RoomInfo(2, 0).Child("timeCreatedJson"), "soon");
    EXPECT_EQ(RunAt(kCreatedMillis), 1);
    // A settled room stays as it is.
    SeedRoom(2, 3);
    // All three entries must survive the run, which shows that a room already marked is not tidied
    // up either.
    Seed(ArenaPaths::RoomActivate(2, 0), false);
    EXPECT_EQ(RunAt(kCreatedMillis + 100 * kHourMillis), 0);
    EXPECT_EQ(Peek(ArenaPaths::Entries(2, 0)).size(), 3u);
}

TEST_F(ArenaSettlementJobTest, AStandingInAnotherRoomIsLeftForItsOwnerToApply) {
    SeedRoom(3, 12);
    // The entry for p05 is still in room 0, but its standing now names room 4, so the job must not
    // move that standing.
    Seed(ArenaPaths::Standing("p05"), {{"id", "p05"}, {"rank", 3}, {"room", 4}});
    EXPECT_EQ(RunAt(kCreatedMillis + 26 * kHourMillis), 1);
    // An absent key reads as null here, so this expects a result without the applied mark.
    EXPECT_EQ(Peek(ArenaPaths::Result(3, 0, "p05"))["rankApplied"], nullptr);
    EXPECT_EQ(Peek(ArenaPaths::Standing("p05")), (json{{"id", "p05"}, {"rank", 3}, {"room", 4}}));
}

TEST_F(ArenaSettlementJobTest, WhileTheJobRunsAPlayerCannotSettleBesideIt) {
    SeedRoom(4, 20);
    ArenaSettlementJob job(world.Store(), [] { return kCreatedMillis + 30 * kHourMillis; });
    // The job record is put up before the player's claim, so the claim meets a job already
    // announced as running.
    ASSERT_TRUE(job.Publish(60));
    EXPECT_EQ(Peek(ArenaPaths::Job()), (json{{"running", true}, {"intervalSeconds", 60}}));
    CloudTestClient player = world.Client("p07");

    // The client's claim and the job at once: only the job settles.
    bool claimed = false;
    CloudTransactionResult claim;
    // Claims the room as a client would, by turning an absent activate into false, and gives up if
    // a value is already there.
    player.db->RunTransaction(
        ArenaPaths::RoomActivate(4, 0),
        [](json& data) {
            if (!data.is_null())
                return CloudUpdate::Abort;
            data = false;
            return CloudUpdate::Commit;
        },
        [&](const CloudTransactionResult& r) { claim = r, claimed = true; });
    int settled = 0;
    // The plain int is written on the runner's thread and read only after join, which orders the
    // two. The claim's answer is waited for afterwards.
    std::thread runner([&] { settled = job.RunOnce(); });
    runner.join();
    ASSERT_TRUE(Pump([&] { return claimed; }));
    EXPECT_FALSE(claim.committed);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(Write(*player.db, ArenaPaths::Results(4, 0), json{{"p07", {{"top", 1}}}}).error, CloudError::Denied);
    // Still the job's 20 results, not the single one the player tried to put in their place.
    EXPECT_EQ(Peek(ArenaPaths::Results(4, 0)).size(), 20u);
    EXPECT_EQ(EventLog::OfType("arena_settled").size(), 1u);

    // Nor raise their own rank; leaving the room at the same rank stays theirs.
    EXPECT_EQ(Write(*player.db, ArenaPaths::Standing("p07"), json{{"id", "p07"}, {"rank", 6}, {"room", -1}}).error,
              CloudError::Denied);
    // p07 finished 8th of 20 at rank 4, so the job has already moved it to rank 5. Writing 5 keeps
    // that rank, while the 6 above would raise it.
    EXPECT_TRUE(Write(*player.db, ArenaPaths::Standing("p07"), json{{"id", "p07"}, {"rank", 5}, {"room", -1}}).ok);

    ASSERT_TRUE(job.Withdraw());
    EXPECT_TRUE(Peek(ArenaPaths::Job()).is_null());
}

// A whole entry of `who` as the game posts it.
json TournamentCheckEntry(const std::string& who, json wave, const std::string& time = "00:10:00") {
    // Wave and time are set on the json after the record is written out, so a test can send values
    // such as 9999 or "-00:00:01" exactly as given.
    PlayerRankStruct e;
    e.id = who;
    e.playerName = "P";
    json j = json::parse(e.ToJson().dump());
    j["wave"] = std::move(wave);
    j["time"] = time;
    return j;
}

class ArenaServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before Start. Map 1 gets 20 waves and map 2 gets 30; the tournament test
        // meets the same limits through its stage.
        world.configure = [](CloudServerOptions& o) { o.arenaWaveCounts = {{1, 20}, {2, 30}}; };
        ASSERT_TRUE(world.Start());
        // Operators are named by uid, which is known only once the client exists. The player is
        // left out of the list, so its writes are judged.
        op = world.Client("op");
        world.SetOperators({op.uid, ArenaSettlementJob::kUid});
        player = world.Client("player");
    }
    void TearDown() override {
        op.db.reset();
        player.db.reset();
        world.Stop();
        MainThread::Drain();
    }

    // A write of the player's at `path`, and whether the server takes it.
    struct PlayerWrite {
        const char* name;
        CloudPath path;
        json value;
        bool ok;
    };
    void ExpectPlayerWrites(const std::vector<PlayerWrite>& writes) {
        // The writes run in order on one server, and an accepted one stays in place for those
        // after it and for later reads.
        for (const PlayerWrite& w : writes) {
            SCOPED_TRACE(w.name);
            CloudResult r = Write(*player.db, w.path, w.value);
            EXPECT_EQ(r.ok, w.ok) << r.message;
        }
    }

    RestCloudTestWorld world;
    CloudTestClient op, player;
};

TEST_F(ArenaServerTest, EveryAnswerCarriesTheServersTimeAndTheClientKeepsIt) {
    // The client has no server time until its own first answer; the plain HTTP requests below do
    // not pass through it.
    EXPECT_FALSE(player.db->ServerNowMillis());
    CurlHttpClient http;
    for (const char* target : {"/ArenaVer3.json", "/nowhere", "/Backup/x.json"}) {
        SCOPED_TRACE(target);
        HttpRequest r;
        r.url = world.Server().Url() + target;
        r.timeoutSeconds = 5;
        HttpResponse answer = http.SendBlocking(r);
        ASSERT_TRUE(answer.ok);
        std::optional<std::string> date = answer.Header("Date");
        ASSERT_TRUE(date);
        std::optional<int64_t> seconds = ParseHttpDate(*date);
        ASSERT_TRUE(seconds) << *date;
        // An HTTP date holds whole seconds, so the comparison is in seconds with some room for the
        // request.
        EXPECT_NEAR(double(*seconds), double(SystemMillis() / 1000), 3.0);
    }
    ASSERT_TRUE(Read(*player.db, ArenaPaths::Activate()).ok);
    std::optional<int64_t> now = player.db->ServerNowMillis();
    ASSERT_TRUE(now);
    EXPECT_NEAR(double(*now), double(SystemMillis()), 2500.0);
}

TEST_F(ArenaServerTest, ImplausibleEntriesAreRefusedWhateverTheClientChecked) {
    const CloudPath room = ArenaPaths::Room(1, 0);
    ASSERT_TRUE(
        Write(*op.db, room.Child("info"), json{{"map", 2}, {"timeCreatedJson", CreatedJson(kCreatedMillis)}}).ok);
    const CloudPath mine = ArenaPaths::Entry(1, 0, player.uid);
    // Room 0 is on map 2, so wave 30 passes and 31 does not. Room 5 has no info, so even wave 1 is
    // refused there.
    ExpectPlayerWrites({
        {"the map's last wave", mine, {{"wave", 30}, {"time", "00:10:00"}}, true},
        {"beyond the map's waves", mine, {{"wave", 31}, {"time", "00:10:00"}}, false},
        {"a negative time", mine, {{"wave", 3}, {"time", "-00:00:01"}}, false},
        {"a wave as text", mine, {{"wave", "3"}, {"time", "00:00:01"}}, false},
        {"no time at all", mine, {{"wave", 3}}, true},
        {"one member of the entry", mine.Child("wave"), 99, false},
        {"in a room without a map", ArenaPaths::Entry(1, 5, player.uid), {{"wave", 1}}, false},
    });
    // An update naming the entry is judged the same.
    EXPECT_FALSE(UpdateChildren(*player.db, ArenaPaths::Root(),
                                json{{"rankDatas/Rank1/rooms/Room0/playerDatas/" + player.uid, {{"wave", 40}}}})
                     .ok);
    // Wave 3 comes from the accepted row without a time; neither the 99 nor the 40 got through.
    EXPECT_EQ(Read(*op.db, mine).value["wave"], 3);
    // Operators are not held to it; removals pass.
    EXPECT_TRUE(Write(*op.db, mine, json{{"wave", 99}}).ok);
    EXPECT_TRUE(Remove(*player.db, mine).ok);
}

TEST_F(ArenaServerTest, ATournamentEntryBeyondThePeriodsStageIsRefusedWhateverTheClientChecked) {
    const DateTime start = *DateTime::FromDate(2026, 12, 28, 0, 0, 0);
    // A five-day period on stage 2, whose limit is 30 waves. It is written for the normal kind
    // only, so the legend entry below has no period to be judged by.
    const TournamentSetup period{start, start.AddTicks(5 * DateTime::TicksPerDay), 2, {}};
    ASSERT_TRUE(Write(*op.db, TournamentPaths::Setup(TournamentType::normal),
                      json::parse(period.ToJson(TournamentType::normal).dump()))
                    .ok);
    const CloudPath mine = TournamentPaths::Entry(TournamentType::normal, player.uid);
    ExpectPlayerWrites({
        {"the stage's last wave", mine, TournamentCheckEntry(player.uid, 30), true},
        {"beyond the stage's waves", mine, TournamentCheckEntry(player.uid, 31), false},
        {"wave 9999", mine, TournamentCheckEntry(player.uid, 9999), false},
        {"a negative time", mine, TournamentCheckEntry(player.uid, 3, "-00:00:01"), false},
        {"one member of the entry", mine.Child("wave"), 99, false},
        {"a kind without a period", TournamentPaths::Entry(TournamentType::legend, player.uid),
         TournamentCheckEntry(player.uid, 1), false},
    });
    EXPECT_EQ(Read(*op.db, mine).value["wave"], 30);

    // An update naming the entry is judged the same.
    EXPECT_FALSE(UpdateChildren(*player.db, TournamentPaths::Kind(TournamentType::normal),
                                json{{"playerDatas/" + player.uid, TournamentCheckEntry(player.uid, 40)}})
                     .ok);
    EXPECT_EQ(Read(*op.db, mine).value["wave"], 30);

    // The period's stage decides: on a stage of 20 waves, 25 is too many.
    ASSERT_TRUE(Write(*op.db, TournamentPaths::Setup(TournamentType::normal).Child("stage"), 1).ok);
    EXPECT_FALSE(Write(*player.db, mine, TournamentCheckEntry(player.uid, 25)).ok);
    EXPECT_TRUE(Write(*player.db, mine, TournamentCheckEntry(player.uid, 20)).ok);

    // Operators are not held to it.
    EXPECT_TRUE(Write(*op.db, mine, TournamentCheckEntry(player.uid, 99)).ok);
}

TEST(ArenaServerJobTest, TheServersJobPublishesItselfAndSettlesOnItsTimer) {
    RestCloudTestWorld world;
    world.configure = [](CloudServerOptions& o) { o.arenaJobSeconds = 1; };
    ASSERT_TRUE(world.Start());
    CloudTestClient seeder = world.Client("seeder");
    world.SetOperators({seeder.uid, ArenaSettlementJob::kUid});
    // Read straight after Start, so the server must have put up the record by then.
    EXPECT_EQ(Read(*seeder.db, ArenaPaths::Job()).value, (json{{"running", true}, {"intervalSeconds", 1}}));
    // A room made three hours ago with a period of one hour was due after two. Period and room go
    // in with one write, so the timer cannot find one without the other.
    ASSERT_TRUE(Write(*seeder.db, ArenaPaths::Rank(1),
                      json{{"info", {{"lastRoom", 0}, {"duration", 1}}},
                           {"rooms", {{"Room0", RoomOf(3, SystemMillis() - 3 * kHourMillis)}}}})
                    .ok);
    // Nothing here runs the job, so the test keeps reading activate until the timer's run has set
    // it to false.
    EXPECT_TRUE(Pump([&] { return Read(*seeder.db, ArenaPaths::RoomActivate(1, 0)).value == false; }, 10));
    // Read without further waiting: the results must be in place once activate is false.
    EXPECT_EQ(Read(*seeder.db, ArenaPaths::Results(1, 0)).value.size(), 3u);
    seeder.db.reset();

    // Started without the job, the record goes.
    world.configure = nullptr;
    // The settings are cleared first so that the server comes back without the one-second job.
    ASSERT_TRUE(world.Restart());
    CloudTestClient reader = world.Client("");
    EXPECT_TRUE(Read(*reader.db, ArenaPaths::Job()).value.is_null());
    reader.db.reset();
    world.Stop();
    MainThread::Drain();
}

} // namespace
} // namespace lw
