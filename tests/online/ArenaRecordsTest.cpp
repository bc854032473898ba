/*
 * Checks how the arena's records are turned into JSON and back, and how they cope with values
 * written by other players. Reading follows three courses: an absent member takes its default, an
 * out-of-range number is clamped, and a value that cannot be used drops the hero or the whole
 * entry. Clamped and dropped values leave a warning with the path of the record. The hero database
 * has to be loaded first, because entries are checked against its heroes and skins.
 */
#include "online/arena/ArenaRecords.h"

#include "support/LogRecorder.h"

#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

using Entry = Arena::RankData::Room::PlayerData;
using Result = Arena::RankData::Room::ResultData;
using RoomInfo = Arena::RankData::Room::Info;

// The warnings logged while it lives.
struct ArenaLog {
    ArenaLog() { recorder.Listen(LogLevel::Warning); }
    bool Contains(std::string_view part) const { return recorder.Contains(part); }
    std::string Text() const {
        std::string out;
        for (const std::string& line : lines)
            out += line + "\n";
        return out;
    }
    // Must be declared before the recorder, which is built on it: members are constructed in order
    // of declaration and destroyed in reverse, so the list outlives its user.
    std::vector<std::string> lines;
    test::LogRecorder recorder{lines};
};

class ArenaRecordsTest : public ::testing::Test {
protected:
    // Loads the content for each test, and the destructor unloads it again. A constructor cannot
    // use ASSERT, so a failed load is reported and the test still runs.
    ArenaRecordsTest() { EXPECT_TRUE(ResourcesData::Load().empty()); }
    ~ArenaRecordsTest() override { ResourcesData::Unload(); }

    // Goes through text to turn ordered JSON into the key-sorted kind that FromJson takes, so the
    // round trips also show that reading does not depend on member order.
    static nlohmann::json Plain(const nlohmann::ordered_json& j) { return nlohmann::json::parse(j.dump()); }

    // A known hero with more than one skin, and the number of its skins.
    static std::pair<HeroID, int> HeroWithSkins() {
        // Takes the first match. If there is none, the test is marked as failed and gets a skin
        // count of 0.
        for (const auto& hero : ResourcesData::GetHeroDatabases())
            if (hero->avatars.size() > 1)
                return {hero->heroID, int(hero->avatars.size())};
        ADD_FAILURE() << "no hero with two skins in the content";
        return {HeroID::none, 0};
    }
};

TEST_F(ArenaRecordsTest, TimeSpansWriteAndReadTheStandardText) {
    struct Case {
        int64_t ticks;
        const char* text;
    };
    const int64_t s = ArenaTimeSpan::TicksPerSecond;
    // The fraction has seven digits, one per tick: 1234567 ticks read .1234567, and 5 ticks read
    // .0000005. It is left out when zero, as are the days, and a sign goes in front of the whole
    // text.
    for (const Case& c : {Case{0, "00:00:00"}, Case{s, "00:00:01"}, Case{(3600 + 2 * 60 + 3) * s, "01:02:03"},
                          Case{(86400 + 5) * s + 1234567, "1.00:00:05.1234567"}, Case{12 * s + 5, "00:00:12.0000005"},
                          Case{-(90 * s), "-00:01:30"}, Case{(40LL * 86400 + 23 * 3600) * s, "40.23:00:00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ArenaTimeSpan::Format(c.ticks), c.text);
        EXPECT_EQ(ArenaTimeSpan::Parse(c.text), c.ticks);
    }
    // Each text breaks the format once: a one-digit hour, minutes or hours past their range, a
    // fraction that is not seven digits long, missing or surplus parts, a trailing space. The last
    // has too many days for a 64-bit tick count.
    for (const char* bad : {"", "1:02:03", "00:60:00", "24:00:00", "00:00:00.123", "00:00:00.", "x", "00:00",
                            "1.2.00:00:00", "00:00:00 ", "99999999999.00:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ArenaTimeSpan::Parse(bad));
    }
}

TEST_F(ArenaRecordsTest, EveryRecordRoundTripsWithItsMembersInOrder) {
    auto [hero, skins] = HeroWithSkins();
    // Uses the highest valid skin index, one less than the count, so that reading back does not
    // correct it. 95.5 seconds come out as 00:01:35.5000000.
    Entry entry{"p1", "Ann", 2, -7, {{hero, skins - 1}}, 12, ArenaTimeSpan::FromSeconds(95.5)};
    nlohmann::ordered_json j = entry.ToJson();
    EXPECT_EQ(j.dump(), std::string(R"({"id":"p1","playerName":"Ann","vipLevel":2,"countryCode":-7,)") +
                            R"("heroesRankUsed":[{"Item1":)" + std::to_string(int(hero)) + R"(,"Item2":)" +
                            std::to_string(skins - 1) + R"(}],"wave":12,"time":"00:01:35.5000000"})");
    EXPECT_EQ(Entry::FromJson(Plain(j), "e"), entry);

    RoomInfo info;
    info.map = 3;
    // The date is stored as JSON text, quotes included, so writing the record escapes those quotes
    // once more.
    info.SetTimeCreated(*DateTime::FromDate(2026, 12, 28, 9, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(info.timeCreatedJson, "\"2026-12-28T09:30:00Z\"");
    EXPECT_EQ(info.ToJson().dump(), R"({"map":3,"timeCreatedJson":"\"2026-12-28T09:30:00Z\""})");
    EXPECT_EQ(RoomInfo::FromJson(Plain(info.ToJson()), "i"), info);
    EXPECT_EQ(info.timeCreated(), *DateTime::FromDate(2026, 12, 28, 9, 30, 0, DateTimeKind::Utc));

    Arena::PlayerData standing{"p1", 4, 17};
    EXPECT_EQ(standing.ToJson().dump(), R"({"id":"p1","rank":4,"room":17})");
    EXPECT_EQ(Arena::PlayerData::FromJson(Plain(standing.ToJson()), "s"), standing);
    // The two extra members are written only when they are set: the standing above produces just
    // id, rank and room. This one must bring all five back.
    Arena::PlayerData settled{"p1", 5, -1, 4, 17};
    EXPECT_EQ(Arena::PlayerData::FromJson(Plain(settled.ToJson()), "s"), settled);

    Arena::RankData::Info rankInfo{9, 48};
    EXPECT_EQ(rankInfo.ToJson().dump(), R"({"lastRoom":9,"duration":48})");
    EXPECT_EQ(Arena::RankData::Info::FromJson(Plain(rankInfo.ToJson()), "r"), rankInfo);

    // A result not yet applied leaves that member out of the JSON, and reading its absence gives
    // false again; the applied one below must keep its true.
    Result result{"p1", 4, 3, 1, false};
    EXPECT_EQ(result.ToJson().dump(), R"({"id":"p1","rank":4,"top":3,"rankPlus":1})");
    EXPECT_EQ(Result::FromJson(Plain(result.ToJson()), "x"), result);
    Result applied{"p1", 4, 3, 1, true};
    EXPECT_EQ(Result::FromJson(Plain(applied.ToJson()), "x"), applied);

    ArenaJobRecord job{true, 60};
    std::optional<ArenaJobRecord> back = ArenaJobRecord::FromJson(Plain(job.ToJson()), "j");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->running);
    EXPECT_EQ(back->intervalSeconds, 60);
}

TEST_F(ArenaRecordsTest, AbsentMembersKeepTheDefaults) {
    std::optional<Arena::PlayerData> standing = Arena::PlayerData::FromJson(nlohmann::json::object(), "s");
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->rank, 1);
    EXPECT_EQ(standing->room, -1);
    EXPECT_EQ(Arena::RankData::Info::FromJson(nlohmann::json::object(), "r")->duration, 24);

    // The activate member is missing and counts as true, so a room with valid info and no players
    // is open.
    std::optional<Arena::RankData::Room> room = Arena::RankData::Room::FromJson(
        nlohmann::json::parse(R"({"info":{"map":1,"timeCreatedJson":"\"2026-01-01T00:00:00Z\""}})"), "room");
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->activate);
    EXPECT_TRUE(room->avaiable());
    room = Arena::RankData::Room::FromJson(nlohmann::json::parse(R"({"activate":false})"), "room");
    EXPECT_FALSE(room->activate);
    EXPECT_FALSE(room->avaiable());
}

TEST_F(ArenaRecordsTest, ARoomOfFiftyEntriesHasNoSeatLeft) {
    nlohmann::json json = {{"playerDatas", nlohmann::json::object()}};
    // Forty-nine entries leave one seat, and the fiftieth, added below, closes the room.
    for (int i = 0; i < 49; ++i)
        json["playerDatas"]["p" + std::to_string(i)] = {{"id", "p" + std::to_string(i)}, {"wave", 1}};
    EXPECT_TRUE(Arena::RankData::Room::FromJson(json, "room")->avaiable());
    json["playerDatas"]["p49"] = {{"id", "p49"}, {"wave", 1}};
    EXPECT_FALSE(Arena::RankData::Room::FromJson(json, "room")->avaiable());
}

TEST_F(ArenaRecordsTest, CompareToOrdersByWaveThenTheLongerTime) {
    const int64_t s = ArenaTimeSpan::TicksPerSecond;
    struct Case {
        int waveA;
        int64_t timeA;
        int waveB;
        int64_t timeB;
        int sign;
    };
    // The wave decides first: wave 5 after 10 seconds beats wave 4 after 900. Only on equal waves
    // does the time count, and there the longer one ranks higher.
    for (const Case& c : {Case{5, 10 * s, 4, 900 * s, 1}, Case{4, 900 * s, 5, 10 * s, -1},
                          Case{5, 20 * s, 5, 10 * s, 1}, Case{5, 10 * s, 5, 20 * s, -1}, Case{5, 10 * s, 5, 10 * s, 0},
                          // The board's first entry (wave 1, 1 s) loses to any battle reaching wave 2.
                          Case{1, s, 2, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.waveA << "/" << c.timeA << " vs " << c.waveB << "/" << c.timeB);
        Entry a, b;
        a.wave = c.waveA, a.time = c.timeA, b.wave = c.waveB, b.time = c.timeB;
        int got = a.CompareTo(b);
        // Reduces the result to -1, 0 or 1, because CompareTo promises only a sign and not a size.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

TEST_F(ArenaRecordsTest, OtherPlayersBadMembersAreClampedOrSkippedWithThePath) {
    auto [hero, skins] = HeroWithSkins();
    struct Case {
        const char* name;
        std::string json;
        bool kept;
        int wave;
        size_t heroes;
        const char* logged;
    };
    std::string h = std::to_string(int(hero));
    // Skins are numbered from 0, so the count itself is the first invalid index. The 64-bit wave
    // 4294967299 is 2^32 + 3: cut to 32 bits it would pass as wave 3, so the range check has to
    // come before the narrowing and give 20.
    const Case cases[] = {
        {"unknown hero skipped",
         R"({"wave":3,"heroesRankUsed":[{"Item1":9999,"Item2":0},{"Item1":)" + h + R"(,"Item2":0}]})", true, 3, 1,
         "heroesRankUsed[0].Item1"},
        {"unknown skin shown as 0",
         R"({"wave":3,"heroesRankUsed":[{"Item1":)" + h + R"(,"Item2":)" + std::to_string(skins) + "}]}", true, 3, 1,
         "heroesRankUsed[0].Item2"},
        {"wave as text skips the entry", R"({"wave":"12"})", false, 0, 0, "wave"},
        {"wave above the map's waves clamped", R"({"wave":99})", true, 20, 0, "wave"},
        {"a 64-bit wave is clamped, not narrowed", R"({"wave":4294967299})", true, 20, 0, "wave"},
        {"a time that does not parse skips the entry", R"({"wave":3,"time":"soon"})", false, 0, 0, "time"},
        {"a negative time reads as 0", R"({"wave":3,"time":"-00:00:05"})", true, 3, 0, "time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log per case, so that a warning from an earlier one cannot satisfy the check at
        // the end.
        ArenaLog log;
        // The last argument is the number of waves on the map and is the upper limit used for
        // clamping.
        std::optional<Entry> e = Entry::FromJson(nlohmann::json::parse(c.json), "ArenaVer3/x/playerDatas/p1", 20);
        EXPECT_EQ(e.has_value(), c.kept);
        if (e) {
            EXPECT_EQ(e->wave, c.wave);
            EXPECT_EQ(e->heroesRankUsed.size(), c.heroes);
            EXPECT_GE(e->time, 0);
            // Whatever the input, a kept hero must have a skin index below the skin count.
            for (const auto& [id, skin] : e->heroesRankUsed)
                EXPECT_LT(skin, skins);
        }
        // A warning begins with the path of the record, then a colon and the member at fault, list
        // index included.
        EXPECT_TRUE(log.Contains(std::string("ArenaVer3/x/playerDatas/p1: ") + c.logged)) << log.Text();
    }

    ArenaLog log;
    // Rank 12 is brought down to 10. The room number is 2^33, which would turn into 0 if simply
    // cut to 32 bits; it must stop at the largest 32-bit value instead.
    std::optional<Arena::PlayerData> standing = Arena::PlayerData::FromJson(
        nlohmann::json::parse(R"({"rank":12,"room":8589934592})"), "ArenaVer3/playerDatas/p");
    EXPECT_EQ(standing->rank, 10);
    EXPECT_EQ(standing->room, INT32_MAX);
    // The lower bound works the same way: rank 0 is raised to 1, while a rankPlus of 5 is brought
    // down to 1.
    EXPECT_EQ(Result::FromJson(nlohmann::json::parse(R"({"rank":0,"rankPlus":5})"), "r")->rank, 1);
    EXPECT_EQ(Result::FromJson(nlohmann::json::parse(R"({"rank":0,"rankPlus":5})"), "r")->rankPlus, 1);
    // An array is no record at all, so nothing is returned, and the warning names only the path.
    EXPECT_FALSE(Arena::PlayerData::FromJson(nlohmann::json::parse("[1]"), "ArenaVer3/playerDatas/q"));
    EXPECT_TRUE(log.Contains("ArenaVer3/playerDatas/p: rank")) << log.Text();
    EXPECT_TRUE(log.Contains("ArenaVer3/playerDatas/q")) << log.Text();
}

TEST_F(ArenaRecordsTest, ACreationTimeThatDoesNotParseCountsAsLongExpired) {
    ArenaLog log;
    std::optional<RoomInfo> info =
        RoomInfo::FromJson(nlohmann::json::parse(R"({"map":1,"timeCreatedJson":"yesterday"})"), "ArenaVer3/r/info");
    ASSERT_TRUE(info);
    // The room is still read, with the default date in place of the bad one. That date lies so far
    // back that a 24-hour period is long over, so such a room gets settled rather than staying
    // open for good.
    EXPECT_TRUE(info->timeCreated().IsDefault());
    DateTime now = *DateTime::FromDate(2026, 12, 28, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(ArenaPeriodOver(info->timeCreated(), 24, now));
    EXPECT_TRUE(ArenaSettlementDue(info->timeCreated(), 24, now));
    EXPECT_TRUE(log.Contains("ArenaVer3/r/info: timeCreatedJson")) << log.Text();
}

TEST_F(ArenaRecordsTest, PathsRefuseEmptyIdsAndNegativeNumbers) {
    EXPECT_EQ(ArenaPaths::Entry(3, 7, "p1").String(), "ArenaVer3/rankDatas/Rank3/rooms/Room7/playerDatas/p1");
    EXPECT_EQ(ArenaPaths::LastRoom(3).String(), "ArenaVer3/rankDatas/Rank3/info/lastRoom");
    EXPECT_EQ(ArenaPaths::Standing("p1").String(), "ArenaVer3/playerDatas/p1");
    // An empty id, a negative number and an id containing a slash, which would add a level to the
    // path, each make the path invalid instead of pointing at another record.
    for (const CloudPath& bad : {ArenaPaths::Standing(""), ArenaPaths::Result(1, 0, ""), ArenaPaths::Room(1, -1),
                                 ArenaPaths::Entry(1, 0, "a/b"), ArenaPaths::RankInfo(-2)}) {
        SCOPED_TRACE(bad.Error());
        EXPECT_FALSE(bad.Valid());
    }
}

} // namespace
} // namespace lw
