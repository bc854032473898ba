#include "shell/GameSceneTestSupport.h"

#include "data/GameDatas.h"
#include "meta/MetaComponents.h"
#include "meta/PurchaseManager.h"
#include "platform/EventLog.h"
#include "platform/MainThread.h"
#include "platform/PrefStore.h"
#include "platform/services/Clipboard.h"
#include "platform/services/PurchaseStore.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// A store that keeps every answer for the test to give, when and as often as it likes.
class HeldStore final : public IPurchaseStore {
public:
    struct Call {
        std::string product;
        std::function<void(PurchaseAnswer)> answer;
    };
    std::vector<Call> calls;
    void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) override {
        calls.push_back({product.id, std::move(answer)});
    }
};

class PurchaseTest : public GameSceneTest {
protected:
    PurchaseTest() {
        auto store = std::make_unique<HeldStore>();
        held = store.get();
        SetPurchaseStore(std::move(store));
        PurchaseManager::RegisterProduct({"gems100", "100 gems", "$0.99"},
                                         [] { GameDatas::SetGem(GameDatas::Gem() + 100); });
    }
    ~PurchaseTest() override {
        PurchaseManager::ClearProducts();
        SetPurchaseStore(nullptr);
    }
    // A running game: the manager made and started.
    void StartGame() {
        PurchaseManager::CreateInstance();
        driver.Step();
    }
    // Restarts the game on the same store.
    void Restart() {
        if (PurchaseManager* m = PurchaseManager::Instance())
            Destroy(m->gameObject());
        driver.Step();
        StartGame();
    }
    // Buys and keeps every answer the caller got.
    void Buy(std::vector<PurchaseOutcome>& answers, std::string_view product = "gems100") {
        PurchaseManager::Purchase(product, [&answers](PurchaseOutcome o) { answers.push_back(o); });
    }
    void Answer(size_t call, PurchaseOutcome outcome, std::string id = {}) {
        ASSERT_LT(call, held->calls.size());
        held->calls[call].answer({outcome, std::move(id)});
    }
    size_t Granted() const { return driver.Events("purchase_granted").size(); }

    HeldStore* held = nullptr;
};

// Every answer of the store reaches the caller once; only a success grants.
TEST_F(PurchaseTest, EachOutcomeIsAnsweredOnceAndOnlyASuccessGrants) {
    StartGame();
    struct Case {
        PurchaseOutcome store;
        std::string id;
        PurchaseOutcome caller;
        int gems;
    };
    const Case cases[] = {
        {PurchaseOutcome::succeeded, "order-1", PurchaseOutcome::succeeded, 100},
        {PurchaseOutcome::failed, "", PurchaseOutcome::failed, 0},
        {PurchaseOutcome::cancelled, "", PurchaseOutcome::cancelled, 0},
        {PurchaseOutcome::unavailable, "", PurchaseOutcome::unavailable, 0},
        // A success whose id cannot be kept cannot be granted once only.
        {PurchaseOutcome::succeeded, "", PurchaseOutcome::failed, 0},
        {PurchaseOutcome::succeeded, "a/b", PurchaseOutcome::failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PurchaseOutcomeName(c.store)) + " '" + c.id + "'");
        GameDatas::SetGem(0);
        EventLog::ClearCaptured();
        std::vector<PurchaseOutcome> answers;
        Buy(answers);
        ASSERT_EQ(held->calls.back().product, "gems100");
        Answer(held->calls.size() - 1, c.store, c.id);
        EXPECT_EQ(answers, std::vector<PurchaseOutcome>{c.caller});
        EXPECT_EQ(GameDatas::Gem(), c.gems);
        const auto purchase = driver.Events("purchase");
        ASSERT_EQ(purchase.size(), 1u);
        EXPECT_EQ(purchase[0]["product"], "gems100");
        EXPECT_EQ(purchase[0]["outcome"], PurchaseOutcomeName(c.caller));
        EXPECT_EQ(Granted(), c.gems ? 1u : 0u);
    }
    EXPECT_EQ(PurchaseManager::Instance()->pending(), 0u);
}

// A store that answers twice, late, or replays an old purchase gets nothing more.
TEST_F(PurchaseTest, RepeatedAndLateAnswersGrantNothingMore) {
    StartGame();
    std::vector<PurchaseOutcome> answers;
    Buy(answers);
    Answer(0, PurchaseOutcome::succeeded, "order-7");
    Answer(0, PurchaseOutcome::succeeded, "order-7");
    Answer(0, PurchaseOutcome::failed);
    EXPECT_EQ(answers, std::vector<PurchaseOutcome>{PurchaseOutcome::succeeded});
    EXPECT_EQ(GameDatas::Gem(), 100);

    // Another call answered with the same purchase: the product is owned, not granted again.
    Buy(answers);
    Answer(1, PurchaseOutcome::succeeded, "order-7");
    EXPECT_EQ(GameDatas::Gem(), 100);
    EXPECT_EQ(Granted(), 1u);

    // No answer within the bound: the call fails; the store's late success
    // does not answer again, but what was paid is granted once.
    answers.clear();
    Buy(answers);
    driver.AdvanceRealSeconds(PurchaseManager::kAnswerBoundSeconds - 1);
    EXPECT_TRUE(answers.empty());
    driver.AdvanceRealSeconds(2);
    EXPECT_EQ(answers, std::vector<PurchaseOutcome>{PurchaseOutcome::failed});
    Answer(2, PurchaseOutcome::succeeded, "order-8");
    Answer(2, PurchaseOutcome::succeeded, "order-8");
    EXPECT_EQ(answers, std::vector<PurchaseOutcome>{PurchaseOutcome::failed});
    EXPECT_EQ(GameDatas::Gem(), 200);
    EXPECT_EQ(Granted(), 2u);
}

// Killed between the success and its grant: the next start grants it, once.
TEST_F(PurchaseTest, ASuccessLeftOwedIsGrantedOnceAtTheNextStart) {
    Prefs().SetString("PurchaseOwedorder-3", "gems100");
    // One granted already, whose owed record outlived its grant.
    Prefs().SetString("PurchaseOwedorder-2", "gems100");
    Prefs().SetString("PurchaseGrantedorder-2", "gems100");
    StartGame();
    EXPECT_EQ(GameDatas::Gem(), 100);
    EXPECT_FALSE(Prefs().HasKey("PurchaseOwedorder-3"));
    EXPECT_FALSE(Prefs().HasKey("PurchaseOwedorder-2"));
    EXPECT_TRUE(Prefs().HasKey("PurchaseGrantedorder-3"));
    const auto granted = driver.Events("purchase_granted");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]["purchase"], "order-3");
    EXPECT_EQ(granted[0]["product"], "gems100");

    Restart();
    EXPECT_EQ(GameDatas::Gem(), 100);
    // And the store's answer for it, if it comes again, grants nothing.
    std::vector<PurchaseOutcome> answers;
    Buy(answers);
    Answer(0, PurchaseOutcome::succeeded, "order-3");
    EXPECT_EQ(GameDatas::Gem(), 100);
}

// A grant whose commit fails keeps nothing of it and stays owed for the next start.
TEST_F(PurchaseTest, AGrantThatCannotBeStoredStaysOwed) {
    bool refuse = true;
    SetPrefs(MakeMemoryPrefStore(
        [&refuse](std::string_view key) { return refuse && key.starts_with(PurchaseManager::kGrantedPrefix); }));
    StartGame();
    std::vector<PurchaseOutcome> answers;
    Buy(answers);
    Answer(0, PurchaseOutcome::succeeded, "order-9");
    EXPECT_EQ(GameDatas::Gem(), 0) << "the gems went with the failed commit";
    EXPECT_TRUE(Prefs().HasKey("PurchaseOwedorder-9"));
    EXPECT_EQ(Granted(), 0u);

    refuse = false;
    Restart();
    EXPECT_EQ(GameDatas::Gem(), 100);
    EXPECT_FALSE(Prefs().HasKey("PurchaseOwedorder-9"));
    SetPrefs(nullptr);
}

TEST_F(PurchaseTest, WithoutAManagerOrAProductAPurchaseFailsAtOnce) {
    std::vector<PurchaseOutcome> answers;
    Buy(answers);
    StartGame();
    Buy(answers, "noSuchProduct");
    EXPECT_EQ(answers, (std::vector<PurchaseOutcome>{PurchaseOutcome::failed, PurchaseOutcome::failed}));
    EXPECT_TRUE(held->calls.empty());
}

// The window's stand-in store: the screen names the product and its price;
// Buy succeeds, Cancel cancels, and a second purchase while it is up fails.
TEST_F(PurchaseTest, TheStandInStoreScreenSellsOnBuyAndNotOnCancel) {
    SetPurchaseStore(std::make_unique<StandInPurchaseStore>());
    PrepareReturningPlayer(5);
    driver.LoadScene("GameMenu");
    StartGame();
    std::vector<PurchaseOutcome> answers;
    Buy(answers);
    driver.Step();
    ASSERT_TRUE(Shown("StandInStore"));
    EXPECT_EQ(Text("StandInStore/Title/Text"), "Stand-in store");
    EXPECT_EQ(Text("StandInStore/Product/Text"), "100 gems");
    EXPECT_EQ(Text("StandInStore/Price/Text"), "$0.99");

    Buy(answers);
    EXPECT_EQ(answers, std::vector<PurchaseOutcome>{PurchaseOutcome::failed}) << "one store screen at a time";
    ASSERT_TRUE(driver.Tap("StandInStore/Buy"));
    driver.Step();
    EXPECT_EQ(answers, (std::vector<PurchaseOutcome>{PurchaseOutcome::failed, PurchaseOutcome::succeeded}));
    EXPECT_EQ(GameDatas::Gem(), 100);
    EXPECT_EQ(driver.Find("StandInStore"), nullptr);

    Buy(answers);
    driver.Step();
    ASSERT_TRUE(driver.Tap("StandInStore/Cancel"));
    EXPECT_EQ(answers.back(), PurchaseOutcome::cancelled);
    EXPECT_EQ(GameDatas::Gem(), 100);
}

// Without a store configured, only a developer build sells anything.
TEST_F(PurchaseTest, OutsideDeveloperBuildsEveryPurchaseIsUnavailable) {
    struct Case {
        bool developer;
        PurchaseOutcome answer;
    };
    for (const Case& c : {Case{false, PurchaseOutcome::unavailable}, Case{true, PurchaseOutcome::succeeded}}) {
        SCOPED_TRACE(c.developer ? "developer build" : "release build");
        InstallMetaServices(c.developer);
        std::optional<PurchaseOutcome> got;
        PurchaseStore().Buy(*PurchaseManager::Product("removeAds"), [&got](PurchaseAnswer a) { got = a.outcome; });
        MainThread::Drain();
        EXPECT_EQ(got, c.answer);
        UninstallMetaServices();
    }
}

// The headless store's script: each entry in turn, then successes with ids no run shares.
TEST(ScriptedPurchaseStoreTest, AnswersByItsScript) {
    ScriptedPurchaseStore store;
    EXPECT_TRUE(store.LoadScript(R"(["bogus"])").has_value());
    EXPECT_TRUE(store.LoadScript(R"({"a": 1})").has_value());
    ASSERT_FALSE(store.LoadScript(R"(["cancelled", "silent", "succeededTwice"])").has_value());
    std::vector<PurchaseAnswer> got;
    for (int i = 0; i < 4; ++i)
        store.Buy({"removeAds", "", ""}, [&got](PurchaseAnswer a) { got.push_back(a); });
    EXPECT_TRUE(got.empty()) << "answers come on the next frame";
    MainThread::Drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].outcome, PurchaseOutcome::cancelled);
    EXPECT_EQ(got[1].outcome, PurchaseOutcome::succeeded);
    EXPECT_EQ(got[1].purchaseId, got[2].purchaseId) << "the same success twice";
    EXPECT_EQ(got[3].outcome, PurchaseOutcome::succeeded);
    EXPECT_NE(got[3].purchaseId, got[1].purchaseId);
    EXPECT_TRUE(got[3].purchaseId.starts_with("scripted-"));
}

TEST(UnavailablePurchaseStoreTest, AnswersUnavailableAtOnce) {
    SetPurchaseStore(nullptr);
    std::optional<PurchaseOutcome> got;
    PurchaseStore().Buy({"removeAds", "", ""}, [&got](PurchaseAnswer a) { got = a.outcome; });
    EXPECT_EQ(got, PurchaseOutcome::unavailable);
}

// Headless, a copy to the clipboard is kept and told in the event log.
TEST(ClipboardTest, TheStandInKeepsTheTextAndRecordsTheCopy) {
    SetClipboard(nullptr);
    EventLog::SetCapture(true);
    EventLog::ClearCaptured();
    EXPECT_TRUE(Clipboard().SetText("player-42"));
    EXPECT_EQ(Clipboard().GetText(), "player-42");
    const auto copies = EventLog::OfType("clipboard");
    EventLog::SetCapture(false);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]["text"], "player-42");
    SetClipboard(nullptr);
}

} // namespace
} // namespace lw
