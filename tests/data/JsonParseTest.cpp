/*
 * Pins the exact text JsonParse writes and accepts for tower lists, hero equipment and date-times.
 * Values are written with ToJson, compared with the expected text, then read back with FromJson
 * and compared with the original. Text that does not fit the type must give an empty optional. The
 * date-time tests run under a fixed wall clock, because local times are written with the device's
 * UTC offset.
 */
#include "data/JsonParse.h"

#include "data/EquipmentRecord.h"
#include "data/TowerID.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(JsonParseTest, EnumerationListsAreArraysOfNumbers) {
    std::vector<TowerID> lineup{TowerID::turret, TowerID::trooper, TowerID::archer, TowerID::none};
    EXPECT_EQ(JsonParse::ToJson(lineup), "[3,0,1,-1]");
    EXPECT_EQ(JsonParse::FromJson<std::vector<TowerID>>("[3,0,1,-1]"), lineup);
    EXPECT_EQ(JsonParse::FromJson<std::vector<TowerID>>(" [3, 0, 1, -1] "), lineup);
    EXPECT_EQ(JsonParse::FromJson<std::vector<TowerID>>("[]"), std::vector<TowerID>{});
}

TEST(JsonParseTest, TextThatDoesNotFitGivesNothing) {
    // The whole text must fit: "[1] x" starts with a good list but is refused for what follows it,
    // and one bad element gives no partial list.
    for (const char* text : {"", "[3, 0", "null", "{}", "[\"a\"]", "[1.5]", "[99999999999]", "[1] x", "\"[1]\""})
        EXPECT_FALSE(JsonParse::FromJson<std::vector<TowerID>>(text).has_value()) << text;
}

TEST(JsonParseTest, EquipmentDictionaryUsesDecimalKeysAndItemMembers) {
    // Keys are expected in numeric order, so 10 follows 2; sorted as text, "10" would come before
    // "2".
    HeroEquipments items;
    items[0] = {EquipmentID::skull, 3, 11, true};
    items[2] = {EquipmentID::armor, 1, 1, false};
    items[10] = {EquipmentID::gold, 5, 30, false};
    std::string text = JsonParse::ToJson(items);
    EXPECT_EQ(text, R"({"0":{"Item1":8,"Item2":3,"Item3":11,"Item4":true},)"
                    R"("2":{"Item1":1,"Item2":1,"Item3":1,"Item4":false},)"
                    R"("10":{"Item1":9,"Item2":5,"Item3":30,"Item4":false}})");
    EXPECT_EQ(JsonParse::FromJson<HeroEquipments>(text), items);

    // Members may come in any order; absent ones keep the tuple's zero.
    auto partial = JsonParse::FromJson<HeroEquipments>(R"({"4": {"Item4": true, "Item1": 2}})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->at(4), (EquipmentRecord{EquipmentID::shoes, 0, 0, true}));

    // In turn: a key that is not a number, a number where Item4 needs a boolean, an array in place
    // of the item object, and an array in place of the dictionary.
    for (const char* bad : {R"({"x":{"Item1":1}})", R"({"1":{"Item4":1}})", R"({"1":[]})", R"([1])"})
        EXPECT_FALSE(JsonParse::FromJson<HeroEquipments>(bad).has_value()) << bad;
}

class JsonDateTimeTest : public ::testing::Test {
protected:
    // 2024-03-10 12:00 UTC with an offset of 420 minutes, so local time is 19:00 and local values
    // end in +07:00.
    FixedWallClock clock{1710072000000, 7 * 60};
    void SetUp() override { SetWallClock(&clock); }
    // The global clock points at a member of this fixture, so it must be unset before the fixture
    // is destroyed.
    void TearDown() override { SetWallClock(nullptr); }
};

TEST_F(JsonDateTimeTest, DateTimesAreQuotedRoundTripText) {
    // A tick is 100 ns: 2'500'000 ticks are a quarter second, written .25 without trailing zeros,
    // while a single tick needs seven decimals.
    struct Case {
        DateTime value;
        const char* json;
    } cases[] = {
        {*DateTime::FromDate(2024, 5, 1, 10, 20, 30, DateTimeKind::Utc), R"("2024-05-01T10:20:30Z")"},
        {DateTime::FromDate(2024, 5, 1, 10, 20, 30, DateTimeKind::Utc)->AddTicks(2'500'000),
         R"("2024-05-01T10:20:30.25Z")"},
        {DateTime::FromDate(2024, 5, 1, 10, 20, 30, DateTimeKind::Utc)->AddTicks(1),
         R"("2024-05-01T10:20:30.0000001Z")"},
        {*DateTime::FromDate(2024, 5, 1, 17, 20, 30, DateTimeKind::Local), R"("2024-05-01T17:20:30+07:00")"},
        {*DateTime::FromDate(2024, 2, 29, 0, 0, 0), R"("2024-02-29T00:00:00")"},
        {DateTime(), R"("0001-01-01T00:00:00")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonParse::ToJson(c.value), c.json);
        std::optional<DateTime> back = JsonParse::FromJson<DateTime>(c.json);
        ASSERT_TRUE(back.has_value()) << c.json;
        EXPECT_EQ(back->ticks(), c.value.ticks()) << c.json;
        // The kind needs its own check because equality ignores it, as the comparisons in the next
        // test rely on.
        EXPECT_EQ(back->kind(), c.value.kind()) << c.json;
    }
}

TEST_F(JsonDateTimeTest, AnOffsetOtherThanTheDevicesIsReadAsTheSameInstantInLocalTime) {
    // 10:00 at -02:00 is 12:00 UTC, which is 19:00 at the clock's +07:00.
    std::optional<DateTime> t = JsonParse::FromJson<DateTime>(R"("2024-05-01T10:00:00-02:00")");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->kind(), DateTimeKind::Local);
    EXPECT_EQ(*t, *DateTime::FromDate(2024, 5, 1, 19, 0, 0));
    EXPECT_EQ(t->ToUniversalTime(), *DateTime::FromDate(2024, 5, 1, 12, 0, 0));
}

TEST_F(JsonDateTimeTest, TextWithoutADateTimeGivesNothing) {
    for (const char* text :
         {"", "null", "5", R"("")", R"("tomorrow")", R"("2024-13-01T00:00:00Z")", R"("2023-02-29T00:00:00Z")",
          R"("2024-05-01 10:00:00")", R"("2024-05-01T10:00:00.12345678Z")", R"("2024-05-01T10:00:00Zx")",
          R"("2024-05-01T24:00:00")", R"("2024-05-01T10:00:00+7")", "2024-05-01T10:00:00Z"})
        EXPECT_FALSE(JsonParse::FromJson<DateTime>(text).has_value()) << text;
}

} // namespace
} // namespace lw
