/*
 * Redeems gift codes against the local cloud store and checks both the outcome given to the
 * callback and what the store holds afterwards. A test seeds a record under GiftCode, redeems it
 * through the fixture, which steps the engine until the answer is in, and reads the receipt and
 * the count back as the operator. Uses by other players are written from devices of their own, so
 * limits and races run through the same store. The record has to be seeded before the redemption
 * starts, because its fields decide the outcome.
 */
#include "PlayerRecordsTestSupport.h"

#include "data/GiftKinds.h"
#include "online/GiftCodeAPI.h"
#include "platform/cloud/LocalCloudStore.h"
#include "shell/GameLayout.h"

namespace lw {
namespace {

using json = nlohmann::json;

class GiftCodeTest : public PlayerRecordsTest {
protected:
    // The base constructor does the signing in, before a test body runs, so the choice has to be
    // made here.
    explicit GiftCodeTest(bool signIn = true) : PlayerRecordsTest(signIn) {}

    // Gifts reduced to name and count, so that a whole list can be compared by value.
    struct Answer {
        GiftCodeOutcome outcome = GiftCodeOutcome::failed;
        std::vector<std::pair<std::string, int>> gifts;
    };

    // Turns the callback into a return value. The result stays empty when the wait ends without an
    // answer, so callers assert it before they read the outcome.
    std::optional<Answer> Redeem(std::string code) {
        std::optional<Answer> got;
        GiftCodeAPI::Redeem(std::move(code), [&](GiftCodeOutcome outcome, GiftCodeAPI::Gifts gifts) {
            Answer a{outcome, {}};
            for (const auto& g : gifts)
                a.gifts.emplace_back(g->name, g->count);
            got = std::move(a);
        });
        EXPECT_TRUE(Wait([&] { return got.has_value(); }));
        // The busy overlay must be down again once the answer is in, whatever the outcome was.
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return got;
    }
    // Another player takes a use, as the game would.
    bool UseAs(const std::string& who, const std::string& code, int count) {
        // Receipt and count go out in one update, as paths below the code's record. The count is
        // the new total and not an increment, so the caller must know how many uses came before;
        // the returned flag tells whether the store accepted the write.
        std::unique_ptr<ICloudDatabase> device = Device(who);
        bool done = false, ok = false;
        device->Update(CloudPath::Literal("GiftCode").Child(code), json{{"received/" + who, who}, {"count", count}},
                       [&](const CloudResult& r) { done = true, ok = r.ok; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return ok;
    }
    // Leaves out count and received, which is how a code looks before its first use. Cases with
    // malformed fields build their JSON by hand instead.
    static json Record(const std::string& code, int max, json actions = json::array()) {
        return {{"codeId", code}, {"max", max}, {"actions", std::move(actions)}};
    }
    static json Action(const char* key, const char* value) { return {{"key", key}, {"value", value}}; }
};

TEST_F(GiftCodeTest, CodesThatCannotBeKeysAreNotAvailableWithoutACall) {
    GoOffline(); // a cloud call would answer "failed"
    // One case each for an empty text, a slash, a hash, a dot, a space, and a length of 65, one
    // more than the 64 accepted below.
    for (const std::string& code : {std::string(), std::string("a/b"), std::string("x#"), std::string("a.b"),
                                    std::string(65, 'a'), std::string("sp ace")}) {
        SCOPED_TRACE(code);
        std::optional<Answer> got = Redeem(code);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->outcome, GiftCodeOutcome::notAvailable);
        EXPECT_EQ(GiftCodeAPI::NoticeOf(got->outcome), "Gift code not available.");
    }
    EXPECT_TRUE(GiftCodeAPI::IsCode(std::string(64, 'Z')));
    EXPECT_TRUE(GiftCodeAPI::IsCode("Spring_2026-x"));
}

TEST_F(GiftCodeTest, TheRecordDecidesWhoGetsAUse) {
    struct Case {
        const char* name;
        json record;
        std::vector<std::string> before; // players who took a use first
        GiftCodeOutcome outcome;
    };
    const Case cases[] = {
        {"no record", nullptr, {}, GiftCodeOutcome::notAvailable},
        {"another codeId", Record("OTHER", 5), {}, GiftCodeOutcome::notAvailable},
        {"max as text", json{{"codeId", "CODE"}, {"max", "3"}}, {}, GiftCodeOutcome::notAvailable},
        {"no max", json{{"codeId", "CODE"}}, {}, GiftCodeOutcome::notAvailable},
        {"actions not a list",
         json{{"codeId", "CODE"}, {"max", 3}, {"actions", "gem"}},
         {},
         GiftCodeOutcome::notAvailable},
        {"max 0", Record("CODE", 0), {}, GiftCodeOutcome::expired},
        {"a third of three", Record("CODE", 3), {"p1", "p2"}, GiftCodeOutcome::granted},
        {"a fourth of three", Record("CODE", 3), {"p1", "p2", "p3"}, GiftCodeOutcome::expired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one path, so seeding must clear the uses of the case before: the last
        // case counts from 1 again although the one above it left uses behind.
        ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/CODE"), c.record));
        // Each earlier player writes the next total. With p1 and p2 the count stands at 2 of 3 and
        // one use is left; with p3 it reaches 3 and this player comes too late.
        for (size_t i = 0; i < c.before.size(); ++i)
            ASSERT_TRUE(UseAs(c.before[i], "CODE", int(i) + 1));
        std::optional<Answer> got = Redeem("CODE");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->outcome, c.outcome);
    }
    // Several cases end in the same notAvailable, so the log is what tells a wrong codeId from an
    // unusable max.
    EXPECT_TRUE(Logged("GiftCode/CODE: codeId \"OTHER\""));
    EXPECT_TRUE(Logged("GiftCode/CODE: max"));
}

TEST_F(GiftCodeTest, APlayerGetsACodeOnceWithItsSoundActions) {
    // Only the first two actions are usable. The others have an unknown key, a negative value, a
    // fraction, a value of 1000001, a plus sign and an empty value; each is dropped on its own and
    // logged with its index, while the code is still granted.
    json actions = {Action("gem", "100"), Action("crystal", "5"),       Action("gold", "7"), Action("gem", "-5"),
                    Action("gem", "2.5"), Action("crystal", "1000001"), Action("gem", "+3"), Action("gem", "")};
    ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/SPRING"), Record("SPRING", 10, actions)));
    std::optional<Answer> first = Redeem("SPRING");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->outcome, GiftCodeOutcome::granted);
    EXPECT_EQ(first->gifts, (std::vector<std::pair<std::string, int>>{{"Gem", 100}, {"Crystal", 5}}));
    for (const char* place : {"actions[2]: no such action \"gold\"", "actions[3]: value \"-5\"",
                              "actions[4]: value \"2.5\"", "actions[5]: value \"1000001\"", "actions[6]", "actions[7]"})
        EXPECT_TRUE(Logged(place)) << place;
    // The receipt is the player's id stored under that same id, which is what a second attempt
    // runs into.
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/SPRING/received").Child(id)), id);
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/SPRING/count")), 1);

    // The refusal must bring no gifts and leave the count at 1, or a repeat would use up someone
    // else's share.
    std::optional<Answer> again = Redeem("SPRING");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->outcome, GiftCodeOutcome::alreadyReceived);
    EXPECT_TRUE(again->gifts.empty());
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/SPRING/count")), 1);
}

TEST_F(GiftCodeTest, TwoRedemptionsAtOnceOfOnePlayerGrantOnce) {
    ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/TWICE"), Record("TWICE", 10, {Action("gem", "50")})));
    std::vector<GiftCodeOutcome> outcomes;
    // Both calls start before the engine is stepped, so the second cannot rely on the first having
    // finished.
    for (int i = 0; i < 2; ++i)
        GiftCodeAPI::Redeem("TWICE", [&](GiftCodeOutcome o, GiftCodeAPI::Gifts) { outcomes.push_back(o); });
    ASSERT_TRUE(Wait([&] { return outcomes.size() == 2; }));
    // The answers may come in either order; sorting puts them in the enum's order, granted first.
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes, (std::vector<GiftCodeOutcome>{GiftCodeOutcome::granted, GiftCodeOutcome::alreadyReceived}));
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/TWICE/count")), 1);
}

TEST_F(GiftCodeTest, AUseTakenByAnotherPlayerMeanwhileIsCountedAgain) {
    // A max of 2 has room for both players, so losing the race must not end in expired.
    ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/RACE"), Record("RACE", 2)));
    // The other player's use races this player's: whichever order the cloud
    // takes them in, this player is granted, once, and the count says so.
    std::optional<GiftCodeOutcome> outcome;
    GiftCodeAPI::Redeem("RACE", [&](GiftCodeOutcome o, GiftCodeAPI::Gifts) { outcome = o; });
    // p1 writes a count of 1, as if no use had been taken. If that is accepted, this player's use
    // has to make it 2; if it is refused, this player already holds use 1 and the count stays
    // there.
    const bool otherFirst = UseAs("p1", "RACE", 1);
    ASSERT_TRUE(Wait([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, GiftCodeOutcome::granted);
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/RACE/count")), otherFirst ? 2 : 1);
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/RACE/received").Child(id)), id);
}

class GiftCodeSignedOutTest : public GiftCodeTest {
protected:
    // Passing false skips the sign-in, which also leaves the fixture's id empty; the test below
    // therefore takes the player's id from GameDatas.
    GiftCodeSignedOutTest() : GiftCodeTest(false) {}
};

TEST_F(GiftCodeSignedOutTest, APlayerWhoIsNotSignedInIsSignedInAndTheCodeRedeemed) {
    ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/LATER"), Record("LATER", 1, {Action("crystal", "5")})));
    ASSERT_FALSE(GameDatas::playerID());
    std::optional<Answer> got = Redeem("LATER");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, GiftCodeOutcome::granted);
    ASSERT_TRUE(GameDatas::playerID());
    EXPECT_EQ(Peek(CloudPath::Literal("GiftCode/LATER/received").Child(*GameDatas::playerID())),
              *GameDatas::playerID());
}

TEST_F(GiftCodeTest, OfflineTheSignInIsOfferedAndACancelEndsTheAttempt) {
    GoOffline();
    std::optional<GiftCodeOutcome> got;
    GiftCodeAPI::Redeem("SPRING", [&](GiftCodeOutcome o, GiftCodeAPI::Gifts) { got = o; });
    // Waits for the dialog and not for the answer, which comes only after the player has chosen.
    ASSERT_TRUE(Wait([&] { return Shown(kSignin); }));
    EXPECT_FALSE(GameLayout::IsProcessShown());
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    ASSERT_TRUE(Wait([&] { return got.has_value(); }));
    EXPECT_EQ(got, GiftCodeOutcome::notSignedIn);
    // A cancel has an outcome of its own but no notice text, unlike the failed and notAvailable
    // outcomes.
    EXPECT_EQ(GiftCodeAPI::NoticeOf(*got), "");
}

TEST_F(GiftCodeTest, AReadThatFailsSaysSoAndGrantsNothing) {
    ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/SLOW"), Record("SLOW", 5, {Action("gem", "1")})));
    // The short time-out makes the stalled read give up while the helper is still waiting.
    CloudDatabaseManager::Database()->SetTimeout(0.2f);
    // Opened by the path the client uses, so the stall reaches the client's own calls.
    std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open(StoreSettings().storePath);
    ASSERT_TRUE(store);
    store->SetStalled(true);
    std::optional<Answer> got = Redeem("SLOW");
    // Lifted before the assertions, because a failing ASSERT returns at once and would leave the
    // store stalled.
    store->SetStalled(false);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, GiftCodeOutcome::failed);
    EXPECT_TRUE(got->gifts.empty());
    EXPECT_EQ(GiftCodeAPI::NoticeOf(got->outcome), "Have something errors!");
}

} // namespace
} // namespace lw
