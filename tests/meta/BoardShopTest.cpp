/*
 * Checks the shop's tabs, purchases, video rewards, free items and special pets, and the one-time
 * thank-you gift. Shop() opens the menu, installs a purchase store that holds its answers, sets
 * the VIP level and opens the board; a test then presses a cell and calls Answer or ads->Pay() to
 * decide when and how often the outside world replies. That control is what lets the tests send
 * the same reply twice and prove it pays once. Balances and timers are read from GameDatas, and
 * Hours moves the clock for the waits.
 */
#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/SavePrefs.h"
#include "meta/BoardShop.h"
#include "meta/BoardThankYou.h"
#include "meta/ShopSpecials.h"

#include "platform/EventLog.h"
#include <algorithm>

namespace lw {
namespace {

class BoardShopTest : public MenuTest {
protected:
    static constexpr const char* kShop = "MenuScreen/Canvas/Boards/BoardShop/Panel/";

    // Installed before the menu is opened and removed again in the destructor, so the test
    // services do not stay behind for other tests.
    BoardShopTest() { InstallMetaServices(true); }
    ~BoardShopTest() override { UninstallMetaServices(); }

    void Shop(int vipLevel = 0) {
        OpenMenu(8);
        auto store = std::make_unique<HeldPurchaseStore>();
        // The raw pointer is taken before the store is moved away. SetPurchaseStore then holds the
        // object, so `held` is good just until the next Shop() call puts in a new store.
        held = store.get();
        SetPurchaseStore(std::move(store));
        // Boards the menu opened by itself are closed, so the shop is opened on a clear screen.
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        // Set before the board opens, so the pack cells are built for this level.
        GameDatas::SetPlayerLevel(vipLevel);
        driver.Step();
        OpenBoard("BoardShop");
        shop = driver.Find(BoardPath("BoardShop"))->GetComponent<BoardShop>();
        ASSERT_NE(shop, nullptr);
        // Drops what the opening logged; Logged then looks at the test's own actions.
        EventLog::ClearCaptured();
    }
    template <class T> T* Cell(const std::string& path) const {
        // A wrong path gives null instead of a crash, which lets the tests assert on the cell.
        GameObject* o = driver.Find(std::string(kShop) + path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Answer(PurchaseOutcome outcome, const std::string& id) {
        // Answers the latest purchase. The callback stays in the list, so calling Answer again
        // repeats the same reply, as a store may do with one order.
        held->answers.back()({outcome, id});
        driver.Step();
    }
    // Moves the clock without running a frame; cells that refresh in their update need steps or a
    // Setup call afterwards.
    void Hours(double h) { clock.AdvanceSeconds(h * 3600.0); }

    BoardShop* shop = nullptr;
    HeldPurchaseStore* held = nullptr;
};

TEST_F(BoardShopTest, TabsOpenOnTheSecondAndByNameIgnoringUnknownNames) {
    Shop();
    // Tabs are numbered from 1 in these tests: 1 the specials, 2 gems, 3 crystals, 4 items.
    EXPECT_EQ(shop->selectedTab(), 2);
    EXPECT_TRUE(Shown(std::string(kShop) + "TabGem"));
    shop->SelectTab(std::string_view("TabCrystal"));
    EXPECT_EQ(shop->selectedTab(), 3);
    EXPECT_TRUE(Shown(std::string(kShop) + "TabCrystal"));
    EXPECT_FALSE(Shown(std::string(kShop) + "TabGem"));
    shop->SelectTab(std::string_view("TabNowhere"));
    // A number with no tab behind it is ignored like the unknown name before it; the crystal tab
    // stays selected and shown.
    shop->SelectTab(9);
    EXPECT_EQ(shop->selectedTab(), 3);
    EXPECT_TRUE(Shown(std::string(kShop) + "TabCrystal"));
    EXPECT_TRUE(Logged("no tab named TabNowhere"));

    // The not-enough notices open the shop on their tab.
    Board_UIs::Instance()->CloseBoard("BoardShop");
    GameNotice::OpenShop("TabCrystal");
    EXPECT_EQ(shop->selectedTab(), 3);
}

// The VIP bonus is bonus x (1 + ratio) in single precision, cut: 100 at 5 %
// gives 104. A pack pays its gems and VIP points once, on a success only.
TEST_F(BoardShopTest, PacksPayTheirVipBonusOnceOnASuccess) {
    struct Case {
        int vip;
        const char* pack;
        int gems;
    };
    // At level 9 the float factor is just under 1.05: 100 gives slightly less than 105 and is cut
    // to 104, while 500 rounds to exactly 525. Computing in double precision, or rounding instead
    // of cutting, would break the 104. Level 8 still pays the plain 500.
    const Case cases[] = {
        {9, "GemPack3", 525}, {9, "GemPack1", 104}, {9, "GemPack2", 209}, {8, "GemPack3", 500}, {0, "GemPack1", 100},
    };
    int order = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + " " + c.pack);
        // Every case gets its own order id, so a repeat check on ids cannot swallow the payment of
        // a later case.
        const std::string id = "order-" + std::to_string(++order);
        Shop(c.vip);
        GemShopItem* pack = Cell<GemShopItem>(std::string("TabGem/Grid/") + c.pack);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->Bonus(), c.gems);
        EXPECT_NE(Text(std::string(kShop) + "TabGem/Grid/" + c.pack + "/Amount").find(std::to_string(c.gems)),
                  std::string::npos);
        const int gems = GameDatas::Gem();
        const int points = GameDatas::playerExpCurrent();
        pack->Buy();
        // A cancelled purchase pays nothing, and it frees the pack for the next attempt.
        Answer(PurchaseOutcome::cancelled, "");
        EXPECT_EQ(GameDatas::Gem(), gems);
        pack->Buy();
        pack->Buy();
        // Two answers are held: the cancelled purchase and the one now open. The second press in a
        // row started no third purchase.
        ASSERT_EQ(held->answers.size(), 2u);
        Answer(PurchaseOutcome::succeeded, id);
        // Same order, same answer: gems and VIP points may rise once.
        Answer(PurchaseOutcome::succeeded, id);
        EXPECT_EQ(GameDatas::Gem(), gems + c.gems);
        EXPECT_EQ(GameDatas::playerExpCurrent(), points + pack->bonusVip);
    }
}

// Two videos a cycle, the second paying 10 more, then a 5-hour wait; a
// repeated or late reward pays nothing.
TEST_F(BoardShopTest, TheGemVideoPaysItsCycleThenWaits) {
    Shop();
    GemShopItemVideo* video = Cell<GemShopItemVideo>("TabGem/Grid/GemVideo");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->NoticeActivate());
    const int gems = GameDatas::Gem();
    // Watching asks for a confirmation first. The helper stops after the Ok, and the test decides
    // with ads->Pay() whether and how often the reward arrives.
    auto watch = [&] {
        video->WatchVideo();
        driver.Step();
        auto ok = driver.Tap(std::string(kConfirm) + "/Panel/Ok");
        ASSERT_TRUE(ok) << ok.message;
        driver.Step();
    };
    watch();
    ads->Pay();
    ads->Pay(); // the same reward again
    EXPECT_EQ(GameDatas::Gem(), gems + video->bonus);
    watch();
    ads->Pay();
    // First video pays bonus, the second bonus + 10, which makes 2 * bonus + 10 for a full cycle.
    EXPECT_EQ(GameDatas::Gem(), gems + 2 * video->bonus + 10);
    EXPECT_FALSE(video->canClaim());
    EXPECT_EQ(GameDatas::timeTargetWatchVideoGemShop(), DateTime::Now().AddHours(5));
    // The count goes back to 0 with the end of the cycle, so after the wait both videos are there
    // again.
    EXPECT_EQ(GameDatas::countClaimVideoGemShop(), 0);
    EXPECT_FALSE(Shown(std::string(kShop) + "TabGem/Grid/GemVideo/Watch"));
    // Pressed during the wait, followed by a reward that should find nothing to pay.
    video->WatchVideo();
    ads->Pay();
    EXPECT_EQ(GameDatas::Gem(), gems + 2 * video->bonus + 10);

    // 5.01 hours is 36 seconds past the wait; the steps after it let the cell notice the new time
    // and show its button again.
    Hours(5.01);
    driver.Step(70);
    EXPECT_TRUE(video->canClaim());
    EXPECT_TRUE(Shown(std::string(kShop) + "TabGem/Grid/GemVideo/Watch"));
}

// A free item claimed at 09:00 with a 4-hour reload waits until 13:00; at
// its carry limit it shows max and no timer, whatever the time.
TEST_F(BoardShopTest, AFreeItemReloadsAndStopsAtItsLimit) {
    Shop();
    shop->SelectTab(4);
    driver.Step();
    ItemFreeShopItem* cell = Cell<ItemFreeShopItem>("TabItem/Grid/FreeHellfire");
    ASSERT_NE(cell, nullptr);
    const std::string at = std::string(kShop) + "TabItem/Grid/FreeHellfire/";
    // Starting from none keeps the item below its carry limit, so the claim depends on the timer
    // alone.
    GameDatas::SetItemQuantity(cell->itemID, 0);
    driver.Step();
    auto* tab = driver.Find(std::string(kShop) + "TabItem")->GetComponent<TabItemShop>();
    EXPECT_TRUE(tab->NoticeActivate());
    cell->Claim();
    // The first claim set the reload time, so the second finds the item not ready and adds
    // nothing.
    cell->Claim();
    driver.Step();
    EXPECT_EQ(GameDatas::GetItemQuantity(cell->itemID), 1);
    EXPECT_EQ(GameDatas::GetTimeLoadItem(cell->itemID), DateTime::Now().AddHours(4));
    EXPECT_TRUE(Shown(at + "Timer"));
    EXPECT_FALSE(Shown(at + "Claim"));
    EXPECT_EQ(Text(at + "Timer/Time"), "04:00:00");
    EXPECT_FALSE(cell->canClaim());
    Hours(4.01);
    // Setup reads the time again at once, so no frames are needed after the clock moved.
    cell->Setup();
    EXPECT_TRUE(cell->canClaim());

    GameDatas::SetItemQuantity(cell->itemID, cell->itemDatabase()->maxUsed);
    driver.Step();
    EXPECT_TRUE(Shown(at + "MaxMark"));
    EXPECT_FALSE(Shown(at + "Timer"));
    EXPECT_FALSE(Shown(at + "Claim"));
    // The reload time has passed, so it is the limit that refuses this claim.
    cell->Claim();
    EXPECT_EQ(GameDatas::GetItemQuantity(cell->itemID), cell->itemDatabase()->maxUsed);
}

TEST_F(BoardShopTest, AnItemForCrystalsNeedsItsPrice) {
    Shop();
    ItemNormalShopItem* cell = Cell<ItemNormalShopItem>("TabItem/Grid/MagicHand");
    // One crystal short must be refused, the exact price accepted, leaving a balance of 0.
    GameDatas::SetCrystal(cell->price - 1);
    const int owned = GameDatas::GetItemQuantity(cell->itemID);
    cell->Buy();
    EXPECT_EQ(GameDatas::GetItemQuantity(cell->itemID), owned);
    GameDatas::SetCrystal(cell->price);
    cell->Buy();
    EXPECT_EQ(GameDatas::GetItemQuantity(cell->itemID), owned + 1);
    EXPECT_EQ(GameDatas::Crystal(), 0);
}

TEST_F(BoardShopTest, TheThankYouGiftComesOnce) {
    Shop();
    OpenBoard("BoardThankYou");
    auto* board = driver.Find(BoardPath("BoardThankYou"))->GetComponent<BoardThankYou>();
    const int gems = GameDatas::Gem();
    EXPECT_TRUE(Shown(BoardPath("BoardThankYou") + "/Panel/Claim"));
    board->Claim();
    // The claimed flag is set by the first call, so the second one adds nothing.
    board->Claim();
    EXPECT_EQ(GameDatas::Gem(), gems + board->bonus);
    EXPECT_TRUE(GameDatas::claimThankYou());
    EXPECT_TRUE(Shown(BoardPath("BoardThankYou") + "/Panel/OK"));
    Board_UIs::Instance()->CloseBoard("BoardThankYou");
    OpenBoard("BoardThankYou");
    // Called directly although the button is hidden: the stored flag has to stop the payment, not
    // the missing button.
    board->Claim();
    EXPECT_EQ(GameDatas::Gem(), gems + board->bonus);
    EXPECT_FALSE(Shown(BoardPath("BoardThankYou") + "/Panel/Claim"));
}

} // namespace
} // namespace lw

namespace lw {
namespace {

// The special pets keep their set until one is unlocked, then draw again
// from the locked candidates; with too few left they store "[]" and hide.
// Buying unlocks the set as it stood, once.
TEST_F(BoardShopTest, SpecialPetsRedrawAndHideWhenTooFewAreLocked) {
    Shop();
    shop->SelectTab(1);
    driver.Step();
    auto* item = driver.Find(std::string(kShop) + "TabSpecial/Pets")->GetComponent<SpecialPetItem>();
    ASSERT_NE(item, nullptr);
    const std::vector<PetID> first = GameDatas::specialPetsID();
    // A full set has one pet for each reward slot. Checking again while its pets are locked must
    // not draw new ones.
    ASSERT_EQ(first.size(), item->rewards.size());
    item->Check();
    EXPECT_EQ(GameDatas::specialPetsID(), first);

    item->Buy();
    Answer(PurchaseOutcome::succeeded, "order-pets");
    // The repeated order must neither fail nor unlock the set drawn after the first answer.
    Answer(PurchaseOutcome::succeeded, "order-pets");
    for (PetID id : first)
        EXPECT_TRUE(ResourcesData::GetPetDatabase(id)->unlocked());
    const std::vector<PetID> second = GameDatas::specialPetsID();
    // The purchase unlocked the first set and drew a second one from the locked pets, so the two
    // share no id.
    for (PetID id : second)
        EXPECT_EQ(std::find(first.begin(), first.end(), id), first.end());

    // Unlock all but two candidates: no set, and the cell hides.
    size_t locked = 0;
    // The count rises for locked pets alone, because the && skips it for unlocked ones. The first
    // two stay locked and from the third on each is unlocked.
    for (PetID id : item->petDatabases)
        if (!ResourcesData::GetPetDatabase(id)->unlocked() && ++locked > 2)
            GameDatas::UnlockPet(id);
    // A stored set that Check has to overwrite: with two candidates left it must write "[]" rather
    // than keep this value.
    SavePrefs::SetString("SpecialPetsID", "[999]");
    item->Check();
    EXPECT_EQ(SavePrefs::GetString("SpecialPetsID", ""), "[]");
    EXPECT_FALSE(Shown(std::string(kShop) + "TabSpecial/Pets/Body"));
}

} // namespace
} // namespace lw
