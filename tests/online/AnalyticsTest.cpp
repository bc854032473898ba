/*
 * Puts the analytics and attribution services on one shared event journal, sends events through
 * GameAnalytics and reads back what the journal wrote. Events go to a file of one JSON object per
 * line and, where a collector is given, also wait in a queue that is posted in batches. A full
 * batch leaves as soon as it is complete, while retries and part batches need time to pass and
 * then a Pump. The file keeps its lines whatever becomes of the posts.
 */
#include "ServicesTestSupport.h"

#include "online/GameAnalytics.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/JournalAnalytics.h"
#include "platform/services/JournalAttribution.h"

namespace lw::test {
namespace {

// Serves both as the journal's collector and as the key for canned responses, so the two must stay
// the same text.
constexpr const char* kCollector = "https://collector.lanewarden.example/events";

class AnalyticsTest : public ServicesTest {
protected:
    std::string file() const { return dataDir + "/Analytics/events.jsonl"; }
    // Both services hold the same journal, so their lines land in one file in call order. The
    // journal is returned so that a test can pump it and read how many events wait.
    std::shared_ptr<EventJournal> Install(std::string collector = "") {
        auto journal = std::make_shared<EventJournal>(file(), std::move(collector));
        SetAnalytics(std::make_unique<JournalAnalytics>(journal));
        SetAttribution(std::make_unique<JournalAttribution>(journal));
        return journal;
    }
};

TEST_F(AnalyticsTest, EachEventIsKeptAsOneLineWithItsParametersInOrder) {
    Install();
    GameAnalytics::LogEventPlayGame(4);
    GameAnalytics::LogEventWinGame(4);
    GameAnalytics::LogEventDefeatGame(12, 7);
    for (const char* placement :
         {"ads_reward_video", "quest_video", "gem_shop_video", "get_gold_in_game", "plus_healthy_video"})
        GameAnalytics::LogEventWatchVideo(placement);
    GameAnalytics::LogEventClickButton("ButtonPlay");
    // One call writes two lines, the attribution revenue first and then the analytics impression.
    GameAnalytics::TrackAdRevenue({0.25, "Local", "0123456789abcdef", "rewarded", "REWARDED"});
    GameAnalytics::AttributionLogEvent("ab12cd");

    using J = nlohmann::json;
    // The name and parameters are compared for analytics lines only; the attribution entries leave
    // them blank.
    struct Line {
        std::string kind;
        std::string name;
        J parameters;
    };
    // Nine plain events, two lines for the ad revenue and one for the token make twelve. Stage and
    // wave numbers are stored as text, and a defeat carries its stage in the event name: stage 12,
    // wave 7 gives lose_game_stage_12 with wave "7".
    std::vector<Line> expected = {
        {"analytics", "play_game", {{"stage", "4"}}},
        {"analytics", "win_game", {{"stage", "4"}}},
        {"analytics", "lose_game_stage_12", {{"wave", "7"}}},
        {"analytics", "watch_video_reward", {{"videoID", "ads_reward_video"}}},
        {"analytics", "watch_video_reward", {{"videoID", "quest_video"}}},
        {"analytics", "watch_video_reward", {{"videoID", "gem_shop_video"}}},
        {"analytics", "watch_video_reward", {{"videoID", "get_gold_in_game"}}},
        {"analytics", "watch_video_reward", {{"videoID", "plus_healthy_video"}}},
        {"analytics", "click_on_button", {{"button", "ButtonPlay"}}},
        {"attribution_revenue", "", nullptr},
        {"analytics",
         "ad_impression",
         {{"ad_platform", GameAnalytics::kAdPlatform},
          {"ad_source", "Local"},
          {"ad_unit_name", "0123456789abcdef"},
          {"ad_format", "REWARDED"},
          {"value", 0.25},
          {"currency", "USD"}}},
        {"attribution", "", nullptr},
    };
    std::vector<J> lines = ReadLines(file());
    // Has to stop the test on a mismatch, since the loop below uses the line index on the expected
    // list too.
    ASSERT_EQ(lines.size(), expected.size());
    std::set<std::string> ids;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].dump());
        EXPECT_EQ(lines[i].value("kind", ""), expected[i].kind);
        // A repeated id collapses in the set, which then ends up smaller than the number of lines.
        ids.insert(lines[i].value("id", ""));
        EXPECT_EQ(lines[i].value("time", ""), "2026-03-10T12:00:00.000Z");
        // The members particular to attribution lines are looked up in the raw text further down.
        if (expected[i].kind != "analytics")
            continue;
        EXPECT_EQ(lines[i].value("name", ""), expected[i].name);
        EXPECT_EQ(lines[i]["parameters"], expected[i].parameters);
    }
    EXPECT_EQ(ids.size(), lines.size()) << "every line has its own id";
    // The parameters keep the order given (the file is read with sorted keys above).
    std::ifstream in(file());
    // Takes the file in unparsed, because parsing into nlohmann::json would sort the keys and hide
    // their order.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(
        text.find(
            R"({"ad_platform":"LocalMediation","ad_source":"Local","ad_unit_name":"0123456789abcdef","ad_format":"REWARDED","value":0.25,"currency":"USD"})"),
        std::string::npos);
    EXPECT_NE(text.find(R"("kind":"attribution","token":"ab12cd")"), std::string::npos);
    EXPECT_NE(text.find(R"("source":"local_mediation","revenue":0.25,"currency":"USD","network":"Local")"),
              std::string::npos);
    // Nine plain events and the ad impression; the revenue and token lines are not counted here.
    EXPECT_EQ(driver.Events("analytics_event").size(), 10u) << "and in the event log";
    EXPECT_EQ(driver.Events("attribution_event").size(), 1u);
}

TEST_F(AnalyticsTest, BadNamesParametersAndTokensAreRefusedWhole) {
    Install();
    struct Case {
        const char* what;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    // Each case breaks one rule and leaves the rest valid, so a refusal can be put down to that
    // rule. The overlong texts have 41 and 101 characters.
    for (const Case& c : {
             Case{"empty name", "", {}},
             Case{"name with a space", "play game", {}},
             Case{"name starting with a digit", "1st", {}},
             Case{"name too long", std::string(41, 'a'), {}},
             Case{"parameter name with a dash", "ok", {{"bad-key", std::string("v")}}},
             Case{"parameter twice", "ok", {{"k", std::string("a")}, {"k", std::string("b")}}},
             Case{"text too long", "ok", {{"k", std::string(101, 'x')}}},
             Case{"not a finite number", "ok", {{"k", std::numeric_limits<double>::infinity()}}},
         }) {
        SCOPED_TRACE(c.what);
        // Check gives a value when it finds a problem. The same input then goes through LogEvent,
        // which must write nothing at all rather than drop just the faulty parameter.
        EXPECT_TRUE(JournalAnalytics::Check(c.name, c.parameters).has_value());
        Analytics().LogEvent(c.name, c.parameters);
    }
    GameAnalytics::LogEventClickButton(std::string(101, 'b'));
    // The token "ab12cd" is accepted in the test above; these are an empty one, upper case, five
    // characters, seven characters and one with a dash.
    for (const char* token : {"", "AB12CD", "ab12c", "ab12cde", "ab-12c"})
        GameAnalytics::AttributionLogEvent(token);
    EXPECT_TRUE(ReadLines(file()).empty());
    EXPECT_TRUE(driver.Events("analytics_event").empty());
    EXPECT_TRUE(Logged("no event token is configured"));
}

TEST_F(AnalyticsTest, TheCollectorGetsBatchesAndABatchThatFailedIsSentAgainWithTheSameIds) {
    std::shared_ptr<EventJournal> journal = Install(kCollector);
    http->AddResponse(kCollector, HeadlessHttpClient::Canned(503));
    for (int i = 0; i < 25; ++i)
        GameAnalytics::LogEventPlayGame(i);
    // No Pump has run yet: the event that completes the batch triggers the post. The five events
    // logged after it stay queued.
    ASSERT_EQ(http->Requests().size(), 1u) << "a full batch goes at once";
    nlohmann::json first = nlohmann::json::parse(http->Requests()[0].body);
    ASSERT_EQ(first["events"].size(), EventJournal::kBatchSize);
    EXPECT_EQ(http->Requests()[0].method, "POST");
    // Gives the 503 answer time to arrive, after which the batch must still be in the queue.
    driver.Step(2);
    journal->Pump();
    EXPECT_EQ(http->Requests().size(), 1u) << "the retry waits";
    // The failed batch counts as waiting along with the five later events: 20 + 5 = 25.
    EXPECT_EQ(journal->waiting(), 25u);

    // The old answer is removed first, so that the retry can meet only the 200.
    http->ClearResponses();
    http->AddResponse(kCollector, HeadlessHttpClient::Canned(200));
    // Just past the first retry delay; the Pump that follows is what sends the batch.
    driver.AdvanceRealSeconds(EventJournal::kFirstRetrySeconds + 0.1);
    journal->Pump();
    ASSERT_EQ(http->Requests().size(), 2u);
    // Comparing the whole event objects covers their ids as well, so a collector can recognise
    // events it has already received.
    EXPECT_EQ(nlohmann::json::parse(http->Requests()[1].body)["events"], first["events"]) << "the same events again";
    driver.Step(2);
    // The accepted batch leaves the queue: 25 - 20 = 5.
    EXPECT_EQ(journal->waiting(), 5u);

    journal->Pump();
    EXPECT_EQ(http->Requests().size(), 2u) << "a part batch waits for more or for its time";
    // Once the flush time has passed, the five remaining events go out although they do not fill a
    // batch.
    driver.AdvanceRealSeconds(EventJournal::kFlushSeconds + 0.1);
    journal->Pump();
    ASSERT_EQ(http->Requests().size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(http->Requests()[2].body)["events"].size(), 5u);
    driver.Step(2);
    EXPECT_EQ(journal->waiting(), 0u);
    EXPECT_EQ(ReadLines(file()).size(), 25u) << "the file keeps every event whatever the collector does";
}

TEST_F(AnalyticsTest, ABatchTheCollectorRefusesIsDroppedRatherThanRetriedForEver) {
    std::shared_ptr<EventJournal> journal = Install(kCollector);
    http->AddResponse(kCollector, HeadlessHttpClient::Canned(400));
    // Exactly one full batch, so the post happens without a Pump and nothing else is left in the
    // queue.
    for (int i = 0; i < 20; ++i)
        GameAnalytics::LogEventWinGame(i);
    driver.Step(2);
    // Unlike the 503 above, a 400 empties the queue, since sending the same content again would
    // meet the same refusal.
    EXPECT_EQ(journal->waiting(), 0u);
    EXPECT_TRUE(Logged("refused a batch"));
}

} // namespace
} // namespace lw::test
