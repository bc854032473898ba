/*
 * Checks the battle pass: its season, the free and elite rewards of each level, the purchase of
 * the elite pass and the level-up offer. Level, points, season end and claimed flags are kept in
 * GameDatas, so a test writes them there and then opens the board or calls its methods. A purchase
 * needs Script beforehand, which puts in a store with one prepared answer, and a few frames
 * afterwards for that answer to take effect. The offer can show on opening, so a test that wants
 * the levels below switches it off first.
 */
#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "meta/BattlePassLevelupPopup.h"
#include "meta/BattlePassRewardItem.h"
#include "meta/BoardBattlePass.h"
#include "shell/GiftPreview.h"

#include <map>
#include <optional>

namespace lw {
namespace {

// The menu of a stage-5 player at 12:15 local time (UTC+2) on 2026-03-03,
// with the game's products and a purchase store the test scripts.
class BattlePassTest : public MenuTest {
protected:
    BattlePassTest() {
        OpenMenu();
        InstallMetaServices(true);
        GameDatas::SetGem(0);
        GameDatas::SetCrystal(0);
    }
    // Pairs with InstallMetaServices in the constructor, so the next test does not start with this
    // one's services.
    ~BattlePassTest() override { UninstallMetaServices(); }
    BoardBattlePass* Board() const { return driver.FindComponent<BoardBattlePass>(BoardPath("BoardBattlePass")); }
    // Levels count from 1 and the items from 0, so Level(1) is item 0. A missing board or a level
    // outside the list gives null.
    BattlePassRewardItem* Level(int level) const {
        BoardBattlePass* board = Board();
        return board && level >= 1 && size_t(level) <= board->GetItems().size()
                   ? board->GetItems()[size_t(level - 1)].Get()
                   : nullptr;
    }
    void Open() {
        OpenBoard("BoardBattlePass");
        driver.Step();
    }
    // The offer is decided when the board opens, so the board has to be closed first for that to
    // happen again.
    void Reopen() {
        Board_UIs::Instance()->CloseBoard("BoardBattlePass");
        Open();
    }
    bool LevelUpShown() const { return Shown(BoardPath("BoardBattlePass") + "/LevelUp"); }
    // Every call replaces the store with a new one holding a single answer, so it is called again
    // before each purchase. The store passes into the ownership of SetPurchaseStore.
    void Script(ScriptedPurchaseStore::Entry answer) {
        auto store = std::make_unique<ScriptedPurchaseStore>();
        store->SetScript({answer});
        SetPurchaseStore(std::move(store));
    }
};

// With no season stored, the first opening starts one of 15 days and keeps
// what was earned; once a season has ended the pass starts over.
TEST_F(BattlePassTest, TheFirstSeasonKeepsWhatWasEarnedAndAnEndedSeasonResets) {
    struct Case {
        const char* name;
        std::optional<double> endInDays;
        int levelAfter;
    };
    const Case cases[] = {{"no season yet", std::nullopt, 5}, {"running", 3.0, 5}, {"ended", -0.1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime now = DateTime::Now();
        // A default DateTime stands for "no season stored".
        GameDatas::SetTimeBattlePass(c.endInDays ? now.AddDays(*c.endInDays) : DateTime());
        GameDatas::SetBattlePassLevel(5);
        GameDatas::SetBattlePassPoint(40);
        GameDatas::SetIsEliteBattlePass(true);
        GameDatas::SetBattlePassFreeClaimed(2, true);
        BoardBattlePass::CheckInit();
        // In this table a level of 1 afterwards marks the reset, and the points, the elite pass
        // and the claimed flag must follow it together.
        EXPECT_EQ(GameDatas::battlePassLevel(), c.levelAfter);
        EXPECT_EQ(GameDatas::battlePassPoint(), c.levelAfter == 1 ? 0 : 40);
        EXPECT_EQ(GameDatas::IsEliteBattlePass(), c.levelAfter != 1);
        EXPECT_EQ(GameDatas::GetBattlePassFreeClaimed(2), c.levelAfter != 1);
        // The time left as a fraction of a day. The tolerance of 1e-6 days is about 0.09 s, so a
        // running season must keep its own end of 3 days and not be given a new one.
        const double days =
            double(GameDatas::timeBattlePass().ToUniversalTime().ticks() - now.ToUniversalTime().ticks()) /
            double(DateTime::TicksPerDay);
        EXPECT_NEAR(days, c.endInDays ? (*c.endInDays > 0 ? *c.endInDays : 15.0) : 15.0, 1e-6);
    }
    // The board's opening runs the same test: the season just started stays.
    Open();
    // The last case has just started a new season, so the countdown shows the full length, written
    // as days, a dot and then the hours, minutes and seconds.
    EXPECT_EQ(Text(BoardPath("BoardBattlePass") + "/Panel/Countdown"),
              LanguageManager::GetText("endIn") + ": 15.00:00:00");
}

// Level 1's free reward is collectable at once; its flag is stored and its
// gift granted once. The elite pass makes every reached elite reward
// collectable at once.
TEST_F(BattlePassTest, ReachedRewardsAreCollectedOnceAndTheElitePassOpensTheirEliteSide) {
    GameDatas::SetTimeBattlePass(DateTime());
    Open();
    // The offer shows on this first opening; it is switched off so that it cannot take the tap
    // meant for the level's reward.
    driver.Find(BoardPath("BoardBattlePass") + "/LevelUp")->SetActive(false);
    BattlePassRewardItem* first = Level(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->canClaimFree());
    EXPECT_FALSE(first->canClaimElite());
    EXPECT_TRUE(Board()->NoticeActivate());
    EXPECT_TRUE(driver.Find("MenuScreen/Canvas/BattlePass/Dot")->activeSelf()) << "the menu button's red dot";
    EventLog::ClearCaptured();
    ASSERT_TRUE(
        driver.TapObject(driver.Find(BoardPath("BoardBattlePass") + "/Panel/Scroll/Viewport/Content/Level1/Free")));
    // The tap has already claimed the reward. This repeat and the elite claim without the pass
    // must both add nothing, which leaves 25 gems.
    first->ClaimFree();
    first->ClaimElite();
    EXPECT_EQ(GameDatas::Gem(), 25) << "one grant for a double tap; no elite without the pass";
    EXPECT_TRUE(GameDatas::GetBattlePassFreeClaimed(1));
    EXPECT_EQ(Count("gift_used"), 1u);
    EXPECT_FALSE(Level(2)->canClaimFree()) << "level 2 is not reached";
    // Nothing is left to collect: level 1 is taken, level 2 is not reached and the elite side is
    // closed.
    EXPECT_FALSE(driver.Find("MenuScreen/Canvas/BattlePass/Dot")->activeSelf());

    // Raised before the purchase, so that the pass has three reached levels to open at once.
    GameDatas::SetBattlePassLevel(3);
    Script(ScriptedPurchaseStore::Entry::cancelled);
    Board()->BuyElite();
    driver.Step(2);
    EXPECT_FALSE(GameDatas::IsEliteBattlePass()) << "a cancelled purchase changes nothing";
    Script(ScriptedPurchaseStore::Entry::succeeded);
    Board()->BuyElite();
    driver.Step(2);
    EXPECT_TRUE(GameDatas::IsEliteBattlePass());
    // The button that sells the pass goes away once the pass is owned.
    EXPECT_FALSE(Shown(BoardPath("BoardBattlePass") + "/Panel/Elite"));
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(Level(level)->canClaimElite());
        EXPECT_TRUE(driver
                        .Find(BoardPath("BoardBattlePass") + "/Panel/Scroll/Viewport/Content/Level" +
                              std::to_string(level) + "/Elite/Highlight")
                        ->activeSelf());
    }
    // Owning the pass is not enough: level 4 is not reached, so its elite reward stays closed.
    EXPECT_FALSE(Level(4)->canClaimElite());
}

TEST_F(BattlePassTest, TheLevelUpOfferShowsOnTheFirstThreeOpeningsThenEveryTwoHours) {
    const bool expected[] = {true, true, true, false};
    for (bool shows : expected) {
        Reopen();
        EXPECT_EQ(LevelUpShown(), shows);
        // Switched off by hand, so that the next check sees whether the new opening showed the
        // offer and not one left on.
        driver.Find(BoardPath("BoardBattlePass") + "/LevelUp")->SetActive(false);
    }
    // One second past the two hours, so the wait is surely over.
    clock.AdvanceSeconds(2 * 3600 + 1);
    Reopen();
    EXPECT_TRUE(LevelUpShown());
    // Only openings that show the offer are counted: the first three and this one. The fourth
    // opening, without it, adds nothing.
    EXPECT_EQ(GameDatas::countPopBoardLevelup(), 4);
}

// Taken at level 3: level 13 and the elite pass, after a preview of the
// merged rewards of levels 4 to 13; a failed purchase changes nothing.
TEST_F(BattlePassTest, TheLevelUpOfferAtLevelThreeGivesLevelThirteenAndTheElitePass) {
    // A season that is still running, so that opening the board keeps the level set below.
    GameDatas::SetTimeBattlePass(DateTime::Now().AddDays(5));
    GameDatas::SetBattlePassLevel(3);
    Open();
    ASSERT_TRUE(LevelUpShown());
    auto* popup = driver.FindComponent<BattlePassLevelupPopup>(BoardPath("BoardBattlePass") + "/LevelUp");
    ASSERT_NE(popup, nullptr);
    std::map<std::string, int> expected;
    // The offer adds ten levels: from 3 to 13, which makes 4 to 13 the levels whose gifts it
    // brings. Counts are summed by gift type, as the preview merges them.
    for (int level = 4; level <= 13; ++level)
        for (const auto& gift : Level(level)->GetGifts())
            expected[gift->GetGiftType()] += gift->count;
    std::map<std::string, int> shown;
    // Only active cells that hold a gift count. Adding them up by type makes the comparison
    // independent of the order of the cells.
    for (GameObject* cell : popup->giftParentTotal.Get()->children())
        if (cell->activeSelf())
            if (GiftPreview* preview = cell->GetComponent<GiftPreview>(); preview && preview->gift())
                shown[preview->gift()->GetGiftType()] += preview->gift()->count;
    EXPECT_EQ(shown, expected);

    // The failed purchase comes first, while the level is still 3, so any change it made would be
    // seen before the real one.
    Script(ScriptedPurchaseStore::Entry::failed);
    ASSERT_TRUE(driver.Tap(BoardPath("BoardBattlePass") + "/LevelUp/Panel/Take"));
    driver.Step(2);
    EXPECT_EQ(GameDatas::battlePassLevel(), 3);
    EXPECT_TRUE(LevelUpShown());
    Script(ScriptedPurchaseStore::Entry::succeeded);
    ASSERT_TRUE(driver.Tap(BoardPath("BoardBattlePass") + "/LevelUp/Panel/Take"));
    driver.Step(2);
    EXPECT_EQ(GameDatas::battlePassLevel(), 13);
    EXPECT_TRUE(GameDatas::IsEliteBattlePass());
    EXPECT_EQ(GameDatas::Gem(), 300) << "the offer's own bonus; the levels' rewards wait on their items";
    EXPECT_FALSE(LevelUpShown());
    // The count covers both attempts, so the failed one must not have logged a grant.
    EXPECT_EQ(Count("purchase_granted"), 1u);
}

} // namespace
} // namespace lw
