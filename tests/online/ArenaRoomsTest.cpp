/*
 * Drives the arena's cycle of posting a run, settling an expired room and collecting its result
 * against a seeded database tree, then reads the stored nodes and captured events back. Tests
 * build rank info, a standing and a room first, because the arena calls find their room through
 * those nodes. The helpers turn callback calls into blocking ones by waiting for the answer. Time
 * comes from a fixed clock, so a room's age is exactly what the test asked for. Events are
 * captured too, which lets tests prove that a step ran once and not merely that its end state
 * looks right.
 */
#include "PlayerRecordsTestSupport.h"

#include "online/ArenaAPI.h"
#include "platform/EventLog.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "shell/GameLayout.h"

namespace lw {
namespace {

using Entry = Arena::RankData::Room::PlayerData;
// Entry times are kept in ticks; tests speak in seconds and multiply by this.
constexpr int64_t kArenaSecond = ArenaTimeSpan::TicksPerSecond;
// 2026-12-28T00:00:00Z
constexpr int64_t kArenaNow = 1'798'416'000'000;

class ArenaRoomsTest : public PlayerRecordsTest {
protected:
    // The event log and the pending result outlive a single test, so both are emptied here; a
    // result left pending would otherwise be picked up by the next test's Collect().
    ArenaRoomsTest() {
        SetWallClock(&clock);
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
        Prefs().DeleteKey(ArenaAPI::kPendingKey);
    }
    // The clock is a member of this fixture, so the global pointer to it must be cleared before
    // the member goes. Resetting the reachability source here also covers a test that set one and
    // left early on a failed ASSERT.
    ~ArenaRoomsTest() override {
        Reachability::SetSource(nullptr);
        EventLog::SetCapture(false);
        SetWallClock(nullptr);
    }

    // The id stays unset: RoomJson fills it in itself, and posted runs are still found under the
    // player's id.
    static Entry Run(int wave, int64_t seconds) {
        Entry e;
        e.playerName = "me";
        e.wave = wave;
        e.time = seconds * kArenaSecond;
        return e;
    }
    // The time `hours` before now, as the room info keeps it.
    std::string CreatedAgo(double hours) {
        // Fractions of an hour count: 25.01 hours become 90,036,000 ms, which is 36 seconds past
        // the 25-hour mark.
        Arena::RankData::Room::Info info;
        info.SetTimeCreated(DateTime::FromUnixMillis(clock.now - int64_t(hours * 3600'000.0), DateTimeKind::Utc));
        return info.timeCreatedJson;
    }
    // A room of `count` entries "p00", "p01", ... best first (wave 100, 99, ...),
    // the player's own entry in place `mine` (none below 0).
    nlohmann::json RoomJson(int count, double hoursAgo, int mine = -1) {
        // With a count of 0 the loop adds nothing, so the room has info but no playerDatas node.
        nlohmann::json room = {{"info", {{"map", 1}, {"timeCreatedJson", CreatedAgo(hoursAgo)}}}};
        for (int i = 0; i < count; ++i) {
            std::string who = i == mine ? id : "p" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            // Times are equal, so waves alone decide the order. Index i ends up in position i + 1:
            // mine = 3 gets wave 97 and position 4.
            Entry e = Run(100 - i, 60);
            e.id = who;
            room["playerDatas"][who] = nlohmann::json::parse(e.ToJson().dump());
        }
        return room;
    }
    // Duration is in hours. A failed ASSERT in this helper leaves the helper, not the calling
    // test, which goes on but is marked failed.
    void SeedRank(int rank, int lastRoom, int duration = 24) {
        ASSERT_TRUE(Seed(ArenaPaths::RankInfo(rank), {{"lastRoom", lastRoom}, {"duration", duration}}));
    }
    void SeedStanding(int rank, int room) {
        ASSERT_TRUE(Seed(ArenaPaths::Standing(id), {{"id", id}, {"rank", rank}, {"room", room}}));
    }

    // Posts a run and blocks until the callback answers, then checks that the progress overlay is
    // gone whatever the answer was. The default maxWave of -1 is no cap, since waves above it are
    // accepted; a value such as 20 refuses wave 21.
    bool Post(Entry e, int maxWave = -1) {
        bool done = false, ok = false;
        ArenaAPI::PostData(
            std::move(e), 1, [&](bool r) { done = true, ok = r; }, CancelScope::Scene(), maxWave);
        EXPECT_TRUE(Wait([&] { return done; }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return ok;
    }
    // True means this call settled the room or finished settling it; a room that is not due, or
    // has nothing left to settle, answers false.
    bool Settle() {
        bool done = false, ok = false;
        ArenaAPI::CaculateAndCleanCurrentRoom([&](bool r) { done = true, ok = r; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return ok;
    }
    // An empty optional is a valid answer meaning there was nothing to collect, so a separate flag
    // tells it from no answer yet.
    std::optional<ArenaCollected> Collect() {
        bool done = false;
        std::optional<ArenaCollected> got;
        ArenaAPI::CaculateRewardAndRank([&](std::optional<ArenaCollected> c) { done = true, got = std::move(c); });
        EXPECT_TRUE(Wait([&] { return done; }));
        return got;
    }
    // A missing standing and one that cannot be parsed both come back as a default PlayerData, so
    // comparing with a full expected value fails in either case.
    Arena::PlayerData Standing() {
        nlohmann::json j = Peek(ArenaPaths::Standing(id));
        return j.is_null() ? Arena::PlayerData{}
                           : Arena::PlayerData::FromJson(j, "standing").value_or(Arena::PlayerData{});
    }

    // Does not advance while Wait() runs, which is what makes cases such as "exactly 24 hours"
    // repeatable.
    FixedWallClock clock{kArenaNow};
};

TEST_F(ArenaRoomsTest, JoiningPicksTheNewestRoomOrMakesTheNextOne) {
    // lastRoom is the number stored in the rank info, exists tells whether that room is really
    // there, and room is the number the player should end up in.
    struct Case {
        const char* name;
        int lastRoom;
        bool exists;
        int entries;
        bool settled;
        double hoursAgo;
        int room;
    };
    // The limits are tested from both sides: 49 entries leave one seat while 50 leave none, and an
    // age of 23.9 hours is inside the 24-hour period while exactly 24 is outside.
    for (const Case& c : {
             Case{"the newest room missing is made with its number", 0, false, 0, false, 0, 0},
             Case{"the same at lastRoom 3", 3, false, 0, false, 0, 3},
             Case{"a room with a seat inside its period is joined", 0, true, 49, false, 23.9, 0},
             Case{"a full room makes the next", 0, true, 50, false, 1, 1},
             Case{"a settled room makes the next", 0, true, 5, true, 1, 1},
             Case{"exactly at the period's end makes the next", 0, true, 5, false, 24, 1},
         }) {
        SCOPED_TRACE(c.name);
        // Clears the whole tree, or the standing and rooms of the previous case would decide where
        // this one's player goes.
        ASSERT_TRUE(Seed(ArenaPaths::Root(), nullptr));
        SeedRank(1, c.lastRoom);
        if (c.exists) {
            nlohmann::json room = RoomJson(c.entries, c.hoursAgo);
            // A room counts as settled when activate is false; an open room simply lacks the key.
            if (c.settled)
                room["activate"] = false;
            ASSERT_TRUE(Seed(ArenaPaths::Room(1, c.lastRoom), room));
        }
        // No standing stored: the player starts in rank 1.
        EXPECT_TRUE(Post(Run(3, 40)));
        // The standing, the rank's lastRoom and the entry must name the same room, or later
        // settling and collecting would look in the wrong place.
        EXPECT_EQ(Standing(), (Arena::PlayerData{id, 1, c.room}));
        EXPECT_EQ(Peek(ArenaPaths::LastRoom(1)), c.room);
        EXPECT_EQ(Peek(ArenaPaths::RoomInfo(1, c.room))["map"], 1);
        EXPECT_EQ(Peek(ArenaPaths::Entry(1, c.room, id))["wave"], 3);
    }
}

TEST_F(ArenaRoomsTest, AnEqualOrWorseEntryWritesNothingAndStillStands) {
    SeedRank(1, 0);
    ASSERT_TRUE(Post(Run(5, 10)));
    struct Case {
        const char* name;
        int wave;
        int64_t seconds;
        int storedWave;
        int64_t storedSeconds;
        bool written;
    };
    // Cases build on each other, so their order matters. The stored entry stays at wave 5 and 10
    // seconds for three cases, becomes 5 and 11 in the fourth, and then 6 and 1, because more
    // waves beat a longer time.
    for (const Case& c : {Case{"equal", 5, 10, 5, 10, false}, Case{"fewer waves", 4, 500, 5, 10, false},
                          Case{"same wave, shorter", 5, 9, 5, 10, false}, Case{"same wave, longer", 5, 11, 5, 11, true},
                          Case{"more waves", 6, 1, 6, 1, true}}) {
        SCOPED_TRACE(c.name);
        // Without this the count of one posted event below would include those of earlier cases.
        EventLog::ClearCaptured();
        EXPECT_TRUE(Post(Run(c.wave, c.seconds)));
        nlohmann::json stored = Peek(ArenaPaths::Entry(1, 0, id));
        EXPECT_EQ(stored["wave"], c.storedWave);
        EXPECT_EQ(stored["time"], ArenaTimeSpan::Format(c.storedSeconds * kArenaSecond));
        std::vector<nlohmann::json> posted = EventLog::OfType("arena_posted");
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]["written"], c.written);
        EXPECT_EQ(posted[0]["rank"], 1);
        EXPECT_EQ(posted[0]["room"], 0);
        // The event reports the run as posted, not as stored: for "fewer waves" it says 4 while
        // the entry keeps 5.
        EXPECT_EQ(posted[0]["wave"], c.wave);
    }
}

TEST_F(ArenaRoomsTest, ImplausibleRunsAndSettledRoomsAreNotPosted) {
    SeedRank(1, 0);
    ASSERT_TRUE(Post(Run(1, 1)));
    // Both refused runs have more waves than the stored 1, so only the wave cap and the negative
    // time can be what stops them.
    EXPECT_FALSE(Post(Run(21, 10), 20));
    EXPECT_FALSE(Post(Run(5, -3)));
    EXPECT_EQ(Peek(ArenaPaths::Entry(1, 0, id))["wave"], 1);

    // Settled, the result not collected yet.
    ASSERT_TRUE(Seed(ArenaPaths::RoomActivate(1, 0), false));
    // The standing still points at room 0. With a result waiting there, a new post is refused
    // rather than moving the player on and losing the way to it.
    ASSERT_TRUE(Seed(ArenaPaths::Result(1, 0, id), {{"id", id}, {"rank", 1}, {"top", 1}, {"rankPlus", 0}}));
    EXPECT_FALSE(Post(Run(9, 10)));
}

// Starts from the base fixture with false, so there is no signed-in player; it also does without
// the fixed clock and the event capture.
class ArenaSignedOutTest : public PlayerRecordsTest {
protected:
    ArenaSignedOutTest() : PlayerRecordsTest(false) {}
};

TEST_F(ArenaSignedOutTest, WithoutAPlayerEveryStepFailsAtOnce) {
    for (const char* step : {"post", "settle", "collect"}) {
        SCOPED_TRACE(step);
        // ok starts as true, so the false expected below has to come from the callback.
        bool done = false, ok = true;
        if (step == std::string_view("post"))
            ArenaAPI::PostData(Entry{}, 1, [&](bool r) { done = true, ok = r; });
        else if (step == std::string_view("settle"))
            ArenaAPI::CaculateAndCleanCurrentRoom([&](bool r) { done = true, ok = r; });
        else
            ArenaAPI::CaculateRewardAndRank([&](std::optional<ArenaCollected> c) { done = true, ok = c.has_value(); });
        // There is no Wait() on purpose: the callback must have run before the call returned.
        EXPECT_TRUE(done);
        EXPECT_FALSE(ok);
    }
}

TEST_F(ArenaRoomsTest, TheVisitorSettlesADueRoomByItsPositions) {
    struct Case {
        int members;
        int rank;
        // rankPlus of positions 1-10, 11-40 and 41 on.
        int top, middle, bottom;
    };
    // Ten members are too few for anyone to rise, while an eleventh lets the top ten gain a rank.
    // Losing one needs position 41 or lower, so it shows only with 50 members. Rank 10 does not
    // rise and rank 1 does not fall, which leaves 0 there.
    for (const Case& c : {Case{10, 5, 0, 0, 0}, Case{11, 5, 1, 0, 0}, Case{50, 5, 1, 0, -1}, Case{50, 10, 0, 0, -1},
                          Case{50, 1, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.members << " members at rank " << c.rank);
        ASSERT_TRUE(Seed(ArenaPaths::Root(), nullptr));
        EventLog::ClearCaptured();
        SeedRank(c.rank, 0);
        SeedStanding(c.rank, 0);
        // The age is just past the 24-hour period plus one hour, and index 3 puts the player in
        // position 4.
        ASSERT_TRUE(Seed(ArenaPaths::Room(c.rank, 0), RoomJson(c.members, 25.01, 3)));
        EXPECT_TRUE(Settle());
        nlohmann::json results = Peek(ArenaPaths::Results(c.rank, 0));
        ASSERT_EQ(results.size(), size_t(c.members));
        for (auto it = results.begin(); it != results.end(); ++it) {
            int top = it.value()["top"];
            SCOPED_TRACE(testing::Message() << it.key() << " at " << top);
            EXPECT_EQ(it.value()["rank"], c.rank);
            EXPECT_EQ(it.value()["rankPlus"], top <= 10 ? c.top : top <= 40 ? c.middle : c.bottom);
        }
        EXPECT_EQ(results[id]["top"], 4);
        EXPECT_EQ(Peek(ArenaPaths::RoomActivate(c.rank, 0)), false);
        // Settling replaces the entries with results, so a room with entries left is not finished.
        EXPECT_TRUE(Peek(ArenaPaths::Entries(c.rank, 0)).is_null());
        std::vector<nlohmann::json> settled = EventLog::OfType("arena_settled");
        ASSERT_EQ(settled.size(), 1u);
        // Comparing the whole object also catches an unexpected extra field. The frame and time
        // stamp vary from run to run, so they are copied from the event itself.
        EXPECT_EQ(settled[0], (nlohmann::json{{"type", "arena_settled"},
                                              {"frame", settled[0]["frame"]},
                                              {"t", settled[0]["t"]},
                                              {"rank", c.rank},
                                              {"room", 0},
                                              {"members", c.members},
                                              {"by", "client"}}));
    }
}

TEST_F(ArenaRoomsTest, ARoomIsNotSettledBeforeItsPeriodAndAnHourNorWithoutAPeriod) {
    struct Case {
        const char* name;
        int duration;
        double hoursAgo;
    };
    // The limit is strict: at exactly 25 hours a 24-hour room is still not due. A duration of 0 or
    // less switches settling off, however old the room is.
    for (const Case& c : {Case{"exactly the period and an hour", 24, 25}, Case{"inside the extra hour", 24, 24.5},
                          Case{"a period of 0 never", 0, 1000}, Case{"a negative period never", -5, 1000}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Seed(ArenaPaths::Root(), nullptr));
        SeedRank(2, 0, c.duration);
        SeedStanding(2, 0);
        ASSERT_TRUE(Seed(ArenaPaths::Room(2, 0), RoomJson(12, c.hoursAgo, 0)));
        EXPECT_FALSE(Settle());
        // A refusal must leave no trace; closing the room without writing results would leave it
        // half settled.
        EXPECT_TRUE(Peek(ArenaPaths::RoomActivate(2, 0)).is_null());
        EXPECT_TRUE(Peek(ArenaPaths::Results(2, 0)).is_null());
    }
}

TEST_F(ArenaRoomsTest, TwoSettlersAtOnceWriteTheResultsOnce) {
    SeedRank(3, 0);
    SeedStanding(3, 0);
    ASSERT_TRUE(Seed(ArenaPaths::Room(3, 0), RoomJson(20, 30, 0)));
    // Both calls start before the first wait, so they compete for the same room. One answers true
    // and the other false, though the room ends up settled for both.
    int done = 0, settled = 0;
    for (int i = 0; i < 2; ++i)
        ArenaAPI::CaculateAndCleanCurrentRoom([&](bool ok) { ++done, settled += ok; });
    ASSERT_TRUE(Wait([&] { return done == 2; }));
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(EventLog::OfType("arena_settled").size(), 1u);
    EXPECT_EQ(Peek(ArenaPaths::Results(3, 0)).size(), 20u);
}

TEST_F(ArenaRoomsTest, AHalfSettledRoomIsFinishedByTheNextVisitor) {
    SeedRank(3, 0);
    SeedStanding(3, 0);
    nlohmann::json room = RoomJson(12, 30, 0);
    // This is the state of a settler that stopped midway: the room is closed, yet its entries are
    // still there and no results exist.
    room["activate"] = false;
    ASSERT_TRUE(Seed(ArenaPaths::Room(3, 0), room));
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Peek(ArenaPaths::Results(3, 0)).size(), 12u);
    EXPECT_TRUE(Peek(ArenaPaths::Entries(3, 0)).is_null());
    // Nothing left to do.
    EXPECT_FALSE(Settle());
}

TEST_F(ArenaRoomsTest, ACollectionTakesTheResultOnceAndAppliesTheRank) {
    SeedRank(4, 0);
    SeedStanding(4, 0);
    // Index 2 of 30 members means position 3, inside the top ten, so the result carries rankPlus 1
    // and rank 4 becomes 5.
    ASSERT_TRUE(Seed(ArenaPaths::Room(4, 0), RoomJson(30, 30, 2)));
    ASSERT_TRUE(Settle());

    std::optional<ArenaCollected> got = Collect();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, (Arena::RankData::Room::ResultData{id, 4, 3, 1, false}));
    EXPECT_TRUE(got->rewardDue);
    EXPECT_TRUE(got->rankWritten);
    EXPECT_EQ(got->newRank, 5);
    // Room -1 means the player is in no room, so the next post has to find one.
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 5, -1}));
    EXPECT_TRUE(Peek(ArenaPaths::Result(4, 0, id)).is_null());
    std::vector<nlohmann::json> collected = EventLog::OfType("arena_collected");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]["rank"], 4);
    EXPECT_EQ(collected[0]["room"], 0);
    EXPECT_EQ(collected[0]["top"], 3);
    EXPECT_EQ(collected[0]["rankPlus"], 1);

    // Kept until the reward is granted, then gone.
    ASSERT_TRUE(ArenaAPI::PendingResult());
    ArenaAPI::RewardGranted(*got);
    EXPECT_FALSE(ArenaAPI::PendingResult());
    // With the result taken and nothing pending, another collection must neither pay nor raise the
    // rank to 6.
    EXPECT_FALSE(Collect());
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 5, -1}));
}

TEST_F(ArenaRoomsTest, TwoCollectionsAtOnceApplyTheChangeOnce) {
    SeedRank(4, 0);
    SeedStanding(4, 0);
    ASSERT_TRUE(Seed(ArenaPaths::Room(4, 0), RoomJson(30, 30, 2)));
    ASSERT_TRUE(Settle());
    // There is one result for two collectors: the loser gets an empty answer, and the standing
    // ends at 5 instead of 6.
    int done = 0, got = 0;
    for (int i = 0; i < 2; ++i)
        ArenaAPI::CaculateRewardAndRank([&](std::optional<ArenaCollected> c) { ++done, got += c.has_value(); });
    ASSERT_TRUE(Wait([&] { return done == 2; }));
    EXPECT_EQ(got, 1);
    EXPECT_EQ(EventLog::OfType("arena_collected").size(), 1u);
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 5, -1}));
}

TEST_F(ArenaRoomsTest, ACollectionCutOffAfterTheTakeIsKeptAndAppliedOnceNextVisit) {
    SeedRank(4, 0);
    SeedStanding(4, 0);
    // Index 45 is position 46, below 40, so rankPlus is -1 and rank 4 should become 3.
    ASSERT_TRUE(Seed(ArenaPaths::Room(4, 0), RoomJson(50, 30, 45)));
    ASSERT_TRUE(Settle());
    // The connection drops right after the take: every write after it fails.
    Reachability::SetSource([] { return EventLog::OfType("arena_collected").empty(); });
    // The source reports a connection until the arena_collected event shows up in the log, so the
    // event itself is the switch: the take succeeds and the standing write after it does not.
    std::optional<ArenaCollected> first = Collect();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->rankWritten);
    EXPECT_EQ(first->newRank, 3);
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 4, 0}));
    // The reward is granted while the rank is still unwritten. The pending result must survive
    // this, marked as paid, because it is the one remaining record of the rank change.
    ArenaAPI::RewardGranted(*first);

    Reachability::SetSource(nullptr);
    std::optional<ArenaCollected> again = Collect();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->result, first->result);
    EXPECT_FALSE(again->rewardDue);
    EXPECT_TRUE(again->rankWritten);
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 3, -1}));
    EXPECT_FALSE(ArenaAPI::PendingResult());
    EXPECT_FALSE(Collect());
    // The second visit worked from the kept result, not from a second take, so the log still holds
    // one event.
    EXPECT_EQ(EventLog::OfType("arena_collected").size(), 1u);
}

TEST_F(ArenaRoomsTest, ASettledRoomWithoutAResultLeavesThePlayerInNoRoom) {
    SeedRank(6, 0);
    SeedStanding(6, 0);
    nlohmann::json room = RoomJson(0, 30);
    room["activate"] = false;
    // The room has results, but none under the player's id; collecting can then only release the
    // player from the room.
    room["resultDatas"]["someone"] = {{"id", "someone"}, {"rank", 6}, {"top", 1}, {"rankPlus", 0}};
    ASSERT_TRUE(Seed(ArenaPaths::Room(6, 0), room));
    EXPECT_FALSE(Collect());
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 6, -1}));
    SeedRank(6, 0);
    // Room 0 is settled, so the post makes room 1, and rank 6 is kept.
    EXPECT_TRUE(Post(Run(2, 2)));
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 6, 1}));

    // A standing naming a room that is gone is not stuck either.
    SeedStanding(6, 7);
    EXPECT_FALSE(Collect());
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 6, -1}));
}

TEST_F(ArenaRoomsTest, EntriesPostedFromTwoDevicesKeepTheBetterOne) {
    for (bool betterFirst : {true, false}) {
        SCOPED_TRACE(betterFirst ? "better first" : "worse first");
        ASSERT_TRUE(Seed(ArenaPaths::Root(), nullptr));
        SeedRank(1, 0);
        SeedStanding(1, 0);
        ASSERT_TRUE(Seed(ArenaPaths::Room(1, 0), RoomJson(3, 1)));
        int done = 0;
        // Both posts are under way together. The counter grows only on success, so the wait also
        // demands that the worse run answers true.
        for (int wave : betterFirst ? std::vector{9, 5} : std::vector{5, 9})
            ArenaAPI::PostData(Run(wave, 30), 1, [&](bool ok) { done += ok; });
        ASSERT_TRUE(Wait([&] { return done == 2; }));
        EXPECT_EQ(Peek(ArenaPaths::Entry(1, 0, id))["wave"], 9);
    }
}

TEST_F(ArenaRoomsTest, TheBoardsRoomIsTheStandingsRoom) {
    SeedRank(2, 0, 48);
    SeedStanding(2, 0);
    // The player has index 1, which is why the second entry of the sorted list is expected to be
    // theirs.
    ASSERT_TRUE(Seed(ArenaPaths::Room(2, 0), RoomJson(4, 2, 1)));
    bool done = false;
    ArenaRoomCurrent current;
    ArenaAPI::GetRoomCurrent([&](ArenaRoomCurrent c) { done = true, current = std::move(c); });
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_EQ(current.rank, 2);
    EXPECT_EQ(current.room, 0);
    EXPECT_EQ(current.duration, 48);
    ASSERT_TRUE(current.data);
    EXPECT_EQ(current.data->EntriesBestFirst()[1].id, id);
    EXPECT_TRUE(current.ok);
    EXPECT_EQ(ArenaAPI::NetworkNow(), DateTime::FromUnixMillis(kArenaNow, DateTimeKind::Utc));

    // Unreachable, the board is told so rather than shown an empty room.
    GoOffline();
    // Must be reset, or the wait would end at once and the checks would read the earlier online
    // answer.
    done = false;
    ArenaAPI::GetRoomCurrent([&](ArenaRoomCurrent c) { done = true, current = std::move(c); });
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_FALSE(current.ok);
    EXPECT_FALSE(current.data);
}

TEST_F(ArenaRoomsTest, WhileTheCloudsJobRunsTheVisitorOnlyCollects) {
    // The room below is 30 hours old and due, so the running job is the one reason for Settle() to
    // refuse it.
    ASSERT_TRUE(Seed(ArenaPaths::Job(), {{"running", true}, {"intervalSeconds", 60}}));
    SeedRank(4, 0);
    SeedStanding(4, 0);
    ASSERT_TRUE(Seed(ArenaPaths::Room(4, 0), RoomJson(12, 30, 0)));
    EXPECT_FALSE(Settle());
    EXPECT_TRUE(Peek(ArenaPaths::RoomActivate(4, 0)).is_null());

    // As the job leaves it: the standing already at the new rank, pointing at the result.
    ASSERT_TRUE(Seed(ArenaPaths::RoomActivate(4, 0), false));
    ASSERT_TRUE(Seed(ArenaPaths::Entries(4, 0), nullptr));
    ASSERT_TRUE(Seed(ArenaPaths::Result(4, 0, id),
                     {{"id", id}, {"rank", 4}, {"top", 1}, {"rankPlus", 1}, {"rankApplied", true}}));
    // The room is already -1, so the settled rank and room are what lead the collection to the
    // result in room 0 of rank 4.
    ASSERT_TRUE(Seed(ArenaPaths::Standing(id),
                     {{"id", id}, {"rank", 5}, {"room", -1}, {"settledRank", 4}, {"settledRoom", 0}}));
    // Being in no room is not enough to post while a result is still waiting.
    EXPECT_FALSE(Post(Run(3, 3)));
    std::optional<ArenaCollected> got = Collect();
    ASSERT_TRUE(got);
    // The change is already in the standing (4 + 1 = 5); applying rankPlus again would give 6.
    EXPECT_EQ(got->newRank, 5);
    EXPECT_TRUE(got->rankWritten);
    EXPECT_EQ(Standing(), (Arena::PlayerData{id, 5, -1}));
    ArenaAPI::RewardGranted(*got);
    EXPECT_FALSE(Collect());
}

} // namespace
} // namespace lw
