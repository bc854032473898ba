/*
 * These tests pin down the plain tournament records: a player's entry, a period's setup, the table
 * of tops, and the functions that derive states, rankings and the next setup from them. The
 * records are written to JSON, reparsed and read back with a path label, and that label must turn
 * up in the log when a value is clamped, skipped or refused. The fixture loads the game content
 * first, because the hero and stage lists come from it, and unloads it at the end. Times are
 * passed in as arguments, so no clock is involved.
 */
#include "online/tournament/TournamentRecords.h"

#include "support/LogRecorder.h"

#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

class TournamentRecordsTest : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is reported here and the test body still runs.
    TournamentRecordsTest() {
        EXPECT_TRUE(ResourcesData::Load().empty());
        recorder.Listen(LogLevel::Warning);
    }
    ~TournamentRecordsTest() override { ResourcesData::Unload(); }

    // The writers return ordered_json while the readers are given plain json, so the text form
    // bridges the two types. Plain json sorts its members by key, so member order has to be
    // checked before this conversion.
    static nlohmann::json Plain(const nlohmann::ordered_json& j) { return nlohmann::json::parse(j.dump()); }
    bool Logged(std::string_view part) const { return recorder.Contains(part); }

    static PlayerRankStruct Entry(std::string id, int wave, int64_t seconds) {
        PlayerRankStruct e;
        e.id = std::move(id);
        e.wave = wave;
        e.time = seconds * DateTime::TicksPerSecond;
        return e;
    }
    // Minutes count from midnight UTC on 1 March 2026 and may be negative: At(-1) is 23:59 on 28
    // February.
    static DateTime At(int64_t minutes) {
        return DateTime(DateTime::FromDate(2026, 3, 1)->ticks() + minutes * DateTime::TicksPerMinute,
                        DateTimeKind::Utc);
    }

    // Declared before the recorder, which is built from it and must be destroyed first.
    std::vector<std::string> lines;
    test::LogRecorder recorder{lines};
};

TEST_F(TournamentRecordsTest, EntryWritesItsMembersInOrderAndReadsBack) {
    const std::vector<HeroID> heroes = TournamentHeroes();
    ASSERT_FALSE(heroes.empty());
    PlayerRankStruct e = Entry("p1", 17, 95);
    e.playerName = "Ann";
    e.vipLevel = 1;
    e.countryCode = 33;
    e.heroesRankUsed = {{heroes[0], 0}};
    e.gem = 1234567;
    e.crystal = 5;
    nlohmann::ordered_json j = e.ToJson();
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "playerName", "vipLevel", "countryCode", "heroesRankUsed", "wave",
                                              "gem", "crystal", "time"}));
    // 95 seconds are one minute and 35 seconds; the time is written as text, not as ticks.
    EXPECT_EQ(j["time"], "00:01:35");
    EXPECT_EQ(PlayerRankStruct::FromJson(Plain(j), "t"), e);
}

TEST_F(TournamentRecordsTest, EntryFromOtherPlayersIsClampedOrSkippedWithItsPath) {
    struct Case {
        const char* json;
        bool usable;
        int gem;
        int crystal;
        const char* logged;
    };
    // Wave and time decide the ranking, so an unreadable one drops the whole entry. Gem and
    // crystal do not: 9999999999 is cut to INT_MAX, -4 is raised to 0, and a text reads as 0 while
    // the rest of the entry survives.
    for (const Case& c : {
             Case{R"({"id":"a","wave":3,"gem":9999999999,"crystal":-4})", true, INT_MAX, 0, "P: gem"},
             Case{R"({"id":"a","wave":"ten","gem":1})", false, 0, 0, "P: wave"},
             Case{R"({"id":"a","wave":3,"time":"soon"})", false, 0, 0, "P: time"},
             Case{R"({"id":"a","wave":3,"gem":"many","crystal":2})", true, 0, 2, "P: gem"},
         }) {
        SCOPED_TRACE(c.json);
        // Without this, a message from an earlier case could satisfy the check below.
        lines.clear();
        std::optional<PlayerRankStruct> e = PlayerRankStruct::FromJson(nlohmann::json::parse(c.json), "P");
        ASSERT_EQ(e.has_value(), c.usable);
        if (e) {
            EXPECT_EQ(e->gem, c.gem);
            EXPECT_EQ(e->crystal, c.crystal);
        }
        EXPECT_TRUE(Logged(c.logged));
    }
}

TEST_F(TournamentRecordsTest, SetupRoundTripsAndRefusesUnusableTimes) {
    const std::vector<HeroID> heroes = TournamentHeroes();
    ASSERT_GE(heroes.size(), 2u);
    // The heroes go in against their list order, so a reader that put them back in that order
    // would fail the comparison.
    TournamentSetup legend{At(0), At(7 * 24 * 60), 12, {heroes[1], heroes[0]}};
    nlohmann::ordered_json lj = legend.ToJson(TournamentType::legend);
    EXPECT_EQ(TournamentSetup::FromJson(Plain(lj), "S"), legend);
    TournamentSetup normal{At(0), At(5 * 24 * 60), 12, {}};
    nlohmann::ordered_json nj = normal.ToJson(TournamentType::normal);
    // A normal tournament has no hero restriction to store; it writes null, which must read back
    // as the empty list.
    EXPECT_TRUE(nj["heroesUsed"].is_null());
    EXPECT_EQ(TournamentSetup::FromJson(Plain(nj), "S"), normal);

    // In turn: a start that is no date, a missing start, an end before the start, and an array
    // where an object belongs.
    for (const char* bad :
         {R"({"start":"soon","end":"2026-03-02T00:00:00Z","stage":1})", R"({"end":"2026-03-02T00:00:00Z","stage":1})",
          R"({"start":"2026-03-02T00:00:00Z","end":"2026-03-01T00:00:00Z","stage":1})", "[1]"}) {
        SCOPED_TRACE(bad);
        lines.clear();
        EXPECT_FALSE(TournamentSetup::FromJson(nlohmann::json::parse(bad), "S"));
        EXPECT_TRUE(Logged("S"));
    }
}

TEST_F(TournamentRecordsTest, SetupDropsUnknownAndRepeatedHeroes) {
    const std::vector<HeroID> heroes = TournamentHeroes();
    nlohmann::json j =
        nlohmann::json::parse(Plain(TournamentSetup{At(0), At(1), 1, {}}.ToJson(TournamentType::legend)).dump());
    // Index 1 is an unknown hero and index 2 repeats index 0. The text at index 3 is dropped as
    // well, leaving one hero, and the setup itself stays usable.
    j["heroesUsed"] = {int(heroes[0]), 99999, int(heroes[0]), "x"};
    std::optional<TournamentSetup> s = TournamentSetup::FromJson(j, "S");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->heroesUsed, std::vector<HeroID>{heroes[0]});
    EXPECT_TRUE(Logged("S: heroesUsed/1"));
    EXPECT_TRUE(Logged("S: heroesUsed/2"));
}

TEST_F(TournamentRecordsTest, StatesFollowTheStrictTests) {
    TournamentSetup s{At(0), At(100), 12, {}};
    struct Case {
        int64_t now;
        TournamentState state;
    };
    // The period runs from minute 0 to minute 100. Both limits belong to the earlier state: 0
    // still waits and 100 still runs. The same holds for the thirty minutes after the end, so 130
    // is ended and 131 is due.
    for (const Case& c :
         {Case{-1, TournamentState::waiting}, Case{0, TournamentState::waiting}, Case{1, TournamentState::running},
          Case{100, TournamentState::running}, Case{101, TournamentState::ended}, Case{120, TournamentState::ended},
          Case{130, TournamentState::ended}, Case{131, TournamentState::due}}) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(TournamentStateAt(s, At(c.now)), c.state);
    }
    // Thirty minutes and one tick is due already.
    EXPECT_EQ(TournamentStateAt(s, DateTime(At(130).ticks() + 1, DateTimeKind::Utc)), TournamentState::due);
}

TEST_F(TournamentRecordsTest, TopsSkipRanksOutsideTheTable) {
    // Ranks 1 and 50 are the limits that still count. 4294967297 is 2^32 + 1 and would pass as
    // rank 1 if it were narrowed to 32 bits before the range check. A text or a fraction is not
    // accepted as a rank either.
    std::map<std::string, int> tops = TournamentTopsFromJson(
        nlohmann::json::parse(R"({"a":1,"b":0,"c":51,"d":"2","e":50,"f":4294967297,"g":2.5})"), "T");
    EXPECT_EQ(tops, (std::map<std::string, int>{{"a", 1}, {"e", 50}}));
    for (const char* path : {"T/b", "T/c", "T/d", "T/f", "T/g"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Logged(path));
    }
    EXPECT_EQ(TournamentTopsFromJson(TournamentTopsToJson({{"x", 3}}), "T"), (std::map<std::string, int>{{"x", 3}}));
    EXPECT_TRUE(TournamentTopsFromJson(nullptr, "T").empty());
}

TEST_F(TournamentRecordsTest, BestFirstRanksMoreWavesThenTheLongerTime) {
    // Waves outweigh time: 11 waves in 5 seconds beat 10 waves in 90. Only between equal waves
    // does the longer time win.
    std::map<std::string, PlayerRankStruct> entries{
        {"short", Entry("short", 10, 60)}, {"long", Entry("long", 10, 90)}, {"more", Entry("more", 11, 5)}};
    std::vector<std::string> order;
    for (const PlayerRankStruct& e : TournamentBestFirst(entries))
        order.push_back(e.id);
    EXPECT_EQ(order, (std::vector<std::string>{"more", "long", "short"}));
}

TEST_F(TournamentRecordsTest, TopsGoToTheFirstFiftyFromOneWithoutBannedIds) {
    std::vector<PlayerRankStruct> bestFirst;
    // Waves fall from 100 to 50 without a tie, so p0 is the best and p50, the 51st, just misses
    // the table.
    for (int i = 0; i < 51; ++i)
        bestFirst.push_back(Entry("p" + std::to_string(i), 100 - i, 1));
    std::map<std::string, int> tops = TournamentTops(bestFirst);
    ASSERT_EQ(tops.size(), 50u);
    EXPECT_EQ(tops.at("p0"), 1);
    EXPECT_EQ(tops.at("p49"), 50);
    EXPECT_FALSE(tops.count("p50"));

    // Banned ids take no rank; the ranks stay consecutive.
    tops = TournamentTops(bestFirst, {"p0", "p7"});
    ASSERT_EQ(tops.size(), 49u);
    EXPECT_FALSE(tops.count("p0") || tops.count("p7"));
    EXPECT_EQ(tops.at("p1"), 1);
    // p8 would be ninth, but two banned ids ahead of it drop out, so it is seventh. In the same
    // way p50 moves from 51 to 49 and now gets a rank.
    EXPECT_EQ(tops.at("p8"), 7);
    EXPECT_EQ(tops.at("p50"), 49);
    EXPECT_TRUE(TournamentTops({}).empty());
}

TEST_F(TournamentRecordsTest, NextSetupOpensInTenMinutesWithTheKindsPeriod) {
    const DateTime now = At(0);
    // Fixed draws that return the lower or upper bound make the random choice repeatable and test
    // both ends of its range.
    auto first = [](int lo, int) { return lo; };
    auto last = [](int, int hi) { return hi; };
    TournamentSetup normal = TournamentNextSetup(TournamentType::normal, now, {3, 12, 14}, {}, first);
    EXPECT_EQ(normal.start, At(10));
    // The end counts from now and not from the start, so a normal period is open for five days
    // less the ten minutes of waiting.
    EXPECT_EQ(normal.end, At(5 * 24 * 60));
    // Stage 3 is passed over although the draw takes the lowest choice: stages from 12 up are
    // preferred when there are any.
    EXPECT_EQ(normal.stage, 12);
    EXPECT_TRUE(normal.heroesUsed.empty());
    EXPECT_EQ(TournamentNextSetup(TournamentType::normal, now, {3, 12, 14}, {}, last).stage, 14);

    const std::vector<HeroID> heroes = TournamentHeroes();
    ASSERT_GE(heroes.size(), 2u);
    // Each draw gives the same bound every time it is asked, which is the hardest case for picking
    // two different heroes.
    for (const auto& draw : {TournamentDraw(first), TournamentDraw(last)}) {
        TournamentSetup legend = TournamentNextSetup(TournamentType::legend, now, {12}, heroes, draw);
        EXPECT_EQ(legend.end, At(7 * 24 * 60));
        ASSERT_EQ(legend.heroesUsed.size(), 2u);
        EXPECT_NE(legend.heroesUsed[0], legend.heroesUsed[1]);
        for (HeroID h : legend.heroesUsed)
            EXPECT_TRUE(ResourcesData::GetHeroDatabase(h));
    }
}

TEST_F(TournamentRecordsTest, NextSetupFallsBackToTheStagesThereAre) {
    auto last = [](int, int hi) { return hi; };
    // The content's tournament stages (one today, below 12).
    const std::vector<int> stages = TournamentStages();
    ASSERT_FALSE(stages.empty());
    TournamentSetup s = TournamentNextSetup(TournamentType::normal, At(0), stages, {}, last);
    EXPECT_NE(std::find(stages.begin(), stages.end(), s.stage), stages.end());
    // With no stage from 12 up, the draw is made among all that were given; an empty list yields
    // stage 0.
    EXPECT_EQ(TournamentNextSetup(TournamentType::normal, At(0), {2, 5}, {}, last).stage, 5);
    EXPECT_EQ(TournamentNextSetup(TournamentType::normal, At(0), {}, {}, last).stage, 0);
}

TEST_F(TournamentRecordsTest, PathsRefuseUnusableIds) {
    EXPECT_EQ(TournamentPaths::Entry(TournamentType::normal, "p1").String(), "Tournament/normal/playerDatas/p1");
    EXPECT_EQ(TournamentPaths::Top(TournamentType::legend, "p1").String(), "Tournament/legend/playerTops/p1");
    // A slash would split the id into two path levels and point at another record, so such an id
    // must give an invalid path.
    for (const char* id : {"", "a/b", "..", "a.b", "x#"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(TournamentPaths::Entry(TournamentType::normal, id).Valid());
    }
}

} // namespace
} // namespace lw
