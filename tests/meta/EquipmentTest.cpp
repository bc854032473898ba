/*
 * Drives the hero equipment panel, its information view and its smithy against a hero whose items
 * are written straight into the saved data. OpenPanel stores the items, opens the menu, puts in a
 * purchase store that holds its answers, and caches pointers to the three views for the tests.
 * Actions run through taps, or through direct calls where a hidden button or a second tap has to
 * be got round, and results are read back from the hero's stored items as well as from the screen.
 * After writing the store directly, a test must call Setup or Show again before it reads the
 * views.
 */
#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "meta/HeroEquipment.h"
#include "meta/HeroEquipmentSmithy.h"

#include <algorithm>

namespace lw {
namespace {

// A store that keeps every purchase for the test to answer.
class EquipmentOfferStore final : public IPurchaseStore {
public:
    // Buy only queues its callback, so a purchase stays under way until the test calls the stored
    // answer with an outcome of its choice.
    std::vector<std::function<void(PurchaseAnswer)>> answers;
    void Buy(const PurchaseProduct&, std::function<void(PurchaseAnswer)> answer) override {
        answers.push_back(std::move(answer));
    }
};

constexpr EquipmentID kArmor = EquipmentID::armor;
constexpr EquipmentID kShoes = EquipmentID::shoes;
constexpr EquipmentID kRing = EquipmentID::ring;

class EquipmentTest : public MenuTest {
protected:
    static constexpr const char* kRoot = "MenuScreen/Canvas/Boards/BoardHeroEquipment/";

    // Install and uninstall form a pair around each test, so the services do not outlive the
    // fixture.
    EquipmentTest() { InstallMetaServices(true); }
    ~EquipmentTest() override { UninstallMetaServices(); }

    // The panel opened alone on the team's first hero, andor.
    void OpenPanel(const HeroEquipments& items) {
        hero = ResourcesData::GetHeroDatabase(HeroID::andor);
        GameDatas::SetEquipmentHero(HeroID::andor, items);
        OpenMenu(19);
        auto store = std::make_unique<EquipmentOfferStore>();
        // The raw pointer is taken before the move hands ownership to the purchase service; the
        // fixture only borrows the store.
        held = store.get();
        SetPurchaseStore(std::move(store));
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        GameObject* board = OpenBoard("BoardHeroEquipment");
        ASSERT_NE(board, nullptr);
        panel = board->GetComponent<HeroEquipment>();
        ASSERT_EQ(panel->database, hero);
        smithy = panel->equipmentSmithy.Get();
        info = panel->equipmentInfomation.Get();
    }
    // Returns void because a gtest ASSERT leaves its function with a plain return. The extra step
    // lets the views react before the test reads them.
    void Tap(const std::string& path) {
        auto tapped = driver.Tap(kRoot + path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.message;
        driver.Step();
    }
    // The keys the shown cells hold, in grid order.
    std::vector<int> GridKeys(const char* parent) const {
        std::vector<int> keys;
        GameObject* grid = driver.Find(std::string(kRoot) + parent);
        // Inactive cells and cells without an EquipmentPreview are skipped, and a missing grid
        // gives an empty list.
        for (int i = 0; grid && i < grid->childCount(); ++i)
            if (GameObject* cell = grid->GetChild(i); cell->activeSelf())
                if (const EquipmentPreview* p = cell->GetComponent<EquipmentPreview>())
                    keys.push_back(p->equipment.first);
        return keys;
    }
    HeroEquipmentSmithyItem* SmithyCell(int key) const {
        for (const Handle<HeroEquipmentSmithyItem>& h : smithy->equipmentItems)
            if (HeroEquipmentSmithyItem* c = h.Get(); c && c->equipment().first == key)
                return c;
        return nullptr;
    }
    void Choose(int key) {
        HeroEquipmentSmithyItem* cell = SmithyCell(key);
        ASSERT_NE(cell, nullptr) << key;
        auto tapped = driver.TapObject(cell->gameObject());
        ASSERT_TRUE(tapped) << tapped.message;
        // The chosen slot fills once the hint marker (if any) has flown there.
        const size_t slot = smithy->packs.empty() ? 0 : smithy->packs.size() - 1;
        // After the third choice packs holds 3 entries, so slot 2 is awaited. A choice refused
        // while nothing is chosen leaves packs empty and skips the wait, and the limit of 600
        // frames keeps a marker that does not arrive from hanging the test.
        for (int frames = 0; frames < 600 && !smithy->packs.empty() && slot < smithy->equipmentIns.size() &&
                             !smithy->equipmentIns[slot].Get()->gameObject()->activeSelf();
             ++frames)
            driver.Step();
        driver.Step();
    }
    // The notice of the last refusal, then closed so that it covers nothing.
    std::string TakeNotice() {
        if (GameObject* notice = driver.Find(kNotice))
            notice->SetActive(false);
        const std::vector<std::string> keys = NoticeKeys();
        return keys.empty() ? "" : keys.back();
    }
    std::vector<int> LockedKeys() const {
        std::vector<int> keys;
        for (const Handle<HeroEquipmentSmithyItem>& h : smithy->equipmentItems)
            if (const HeroEquipmentSmithyItem* c = h.Get(); c && c->locked)
                keys.push_back(c->equipment().first);
        // Sorted by key, so the expected lists do not depend on the order of the cells.
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    const HeroDatabase* hero = nullptr;
    HeroEquipment* panel = nullptr;
    HeroEquipmentSmithy* smithy = nullptr;
    HeroEquipmentInfomation* info = nullptr;
    EquipmentOfferStore* held = nullptr;
};

// The list is sorted by kind, rank and level; the note, the smithy button
// and the red dot follow what the hero owns and wears.
TEST_F(EquipmentTest, ThePanelShowsTheItemsSortedWithItsNotes) {
    struct Case {
        const char* name;
        HeroEquipments items;
        std::vector<int> order;
        bool dot;
    };
    // A record reads kind, rank, level, worn. In the second case armor comes before shoes, rank 1
    // (key 3) before rank 2, and level 3 (key 2) before level 4 (key 1), which gives 3, 2, 1, 0.
    // The dot needs items to be owned and none of them worn.
    const Case cases[] = {
        {"none", {}, {}, false},
        {"none worn",
         {{0, {kShoes, 1, 1, false}},
          {1, {kArmor, 2, 4, false}},
          {2, {kArmor, 2, 3, false}},
          {3, {kArmor, 1, 9, false}}},
         {3, 2, 1, 0},
         true},
        {"one worn", {{0, {kShoes, 1, 1, true}}, {1, {kArmor, 1, 1, false}}}, {1, 0}, false},
    };
    OpenPanel({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDatas::SetEquipmentHero(HeroID::andor, c.items);
        // The panel is already open, so Setup has to run again to read the items just written.
        panel->Setup(hero);
        driver.Step();
        EXPECT_EQ(GridKeys("Items"), c.order);
        EXPECT_EQ(Shown(std::string(kRoot) + "NoEquipment"), c.items.empty());
        EXPECT_EQ(Shown(std::string(kRoot) + "SmithyButton"), !c.items.empty());
        EXPECT_EQ(Shown(std::string(kRoot) + "Worn/Notice"), c.dot);
    }
}

// Wearing stops at seven worn items (the button and the action), taking
// off stays; a level step pays 6 x level + 40 crystals before it is granted,
// too few crystals change nothing, and at level 30 both level buttons go.
TEST_F(EquipmentTest, TheInformationPanelRechecksEachAction) {
    HeroEquipments items;
    // Keys 0 to 6 fill the seven worn places; key 7 is the spare to wear and level, and key 8
    // already stands at level 30.
    for (int k = 0; k < 7; ++k)
        items[k] = {kArmor, 1, 1, true};
    items[7] = {kShoes, 1, 4, false};
    items[8] = {kRing, 1, 30, false};
    OpenPanel(items);

    panel->ShowInfomationEquipment(7);
    driver.Step();
    EXPECT_TRUE(Shown(std::string(kRoot) + "Info"));
    EXPECT_FALSE(Shown(std::string(kRoot) + "Info/Equip"));
    // With the button hidden, the direct call proves that the action checks the limit of seven
    // itself.
    info->Equip();
    EXPECT_EQ(hero->countEquipmentUsed(), 7);
    EXPECT_FALSE(hero->GetEquipments().at(7).used);

    struct Step {
        const char* name;
        int crystals;
        int level;
        int crystalsLeft;
    };
    // From level 4 the step costs 6 x 4 + 40 = 64, so 67 crystals leave 3. From level 5 it costs
    // 70, and 69 crystals are one too few, so level and balance stay. The second step relies on
    // the level the first one reached.
    const Step steps[] = {
        {"enough", 6 * 4 + 40 + 3, 5, 3},
        {"short", 6 * 5 + 40 - 1, 5, 6 * 5 + 40 - 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        GameDatas::SetCrystal(s.crystals);
        Tap("Info/Upgrade");
        EXPECT_EQ(hero->GetEquipments().at(7).level, s.level);
        EXPECT_EQ(GameDatas::Crystal(), s.crystalsLeft);
        EXPECT_EQ(Text(std::string(kRoot) + "Info/Level"), "Level: " + std::to_string(s.level) + "/30");
    }
    // The short step offered the shop instead.
    ASSERT_TRUE(Shown(kConfirm));
    // The popup is put away so that it does not stay open over the taps that follow.
    driver.Find(kConfirm)->SetActive(false);

    panel->ShowInfomationEquipment(0);
    driver.Step();
    EXPECT_TRUE(Shown(std::string(kRoot) + "Info/Remove"));
    EXPECT_EQ(GridKeys("Worn/Slots").size(), 7u);
    Tap("Info/Remove");
    EXPECT_EQ(hero->countEquipmentUsed(), 6);
    EXPECT_EQ(GridKeys("Worn/Slots"), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "the worn row follows";
    EXPECT_TRUE(Shown(std::string(kRoot) + "Info/Equip")) << "below seven the wear button is back";

    panel->ShowInfomationEquipment(8);
    driver.Step();
    EXPECT_FALSE(Shown(std::string(kRoot) + "Info/Upgrade"));
    EXPECT_FALSE(Shown(std::string(kRoot) + "Info/UpgradeMax"));
    // The formula would ask 6 x 30 + 40 = 220 here, so 1000 crystals rule out a refusal for lack
    // of money; what stops the step is the level cap.
    GameDatas::SetCrystal(1000);
    info->Upgrade();
    EXPECT_EQ(hero->GetEquipments().at(8).level, 30);
    EXPECT_EQ(GameDatas::Crystal(), 1000);
}

// The smithy grid has at least 28 cells, empty ones after the items.
TEST_F(EquipmentTest, TheSmithyGridHasAtLeast28Cells) {
    OpenPanel({});
    // Five items need 23 empty cells to reach 28, while 30 items exceed the minimum and get
    // exactly 30 cells.
    for (int count : {5, 30}) {
        SCOPED_TRACE(count);
        HeroEquipments items;
        for (int k = 0; k < count; ++k)
            items[k] = {EquipmentID(1 + k % 10), 1 + k % 5, 1, false};
        GameDatas::SetEquipmentHero(HeroID::andor, items);
        panel->Setup(hero);
        smithy->Show(hero);
        driver.Step();
        EXPECT_EQ(smithy->cellCount(), std::max(count, 28));
        EXPECT_EQ(smithy->equipmentItems.size(), size_t(count));
        int shown = 0;
        GameObject* grid = driver.Find(std::string(kRoot) + "Smithy/Panel/Grid");
        // Counts active children only, so cells kept hidden in the grid do not raise the number.
        for (int i = 0; i < grid->childCount(); ++i)
            shown += grid->GetChild(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, std::max(count, 28));
    }
}

// Choosing locks every item of another kind or rank; three chosen show the
// result and open the merge button; the merge leaves one item of the next
// rank with the first item's key, level and worn flag, deletes the other
// two, and closes an information panel left on a deleted item.
TEST_F(EquipmentTest, TheSmithyMergesThreeEqualItemsIntoTheNextRank) {
    const HeroEquipments items = {
        {0, {kArmor, 2, 3, true}},  {1, {kArmor, 2, 7, false}}, {2, {kArmor, 2, 1, false}},
        {3, {kShoes, 2, 1, false}}, {4, {kArmor, 3, 1, false}}, {5, {kRing, 5, 1, false}},
    };
    OpenPanel(items);
    // Opens the information view on key 2, which the merge will delete, to set up the last check
    // of this test.
    panel->ShowInfomationEquipment(2);
    Tap("SmithyButton");
    ASSERT_TRUE(Shown(std::string(kRoot) + "Smithy"));

    Tap("Smithy/Panel/Merge");
    EXPECT_EQ(TakeNotice(), "notice_NotEnoughEquipmentEnchane") << "the merge button is reachable";
    // Key 5 is already rank 5, the top, so it is refused and must not become the reference for
    // later choices.
    Choose(5);
    EXPECT_EQ(TakeNotice(), "notice_equipment_rankMax");
    EXPECT_TRUE(smithy->packs.empty());

    Choose(0);
    // The reference is armor of rank 2: key 3 differs in kind, key 4 in rank and key 5 in both,
    // while keys 1 and 2 stay free.
    EXPECT_EQ(LockedKeys(), (std::vector<int>{3, 4, 5}));
    Choose(2);
    // Unchoosing the second keeps the first as the reference.
    smithy->Remove(smithy->equipmentIns[1].Get());
    driver.Step();
    EXPECT_EQ(LockedKeys(), (std::vector<int>{3, 4, 5}));
    Choose(2);
    // The chosen order is now 0, 2, 1, so key 0 still comes first and decides what the result
    // inherits.
    Choose(1);
    EXPECT_EQ(LockedKeys(), (std::vector<int>{3, 4, 5})) << "chosen cells are not locked, the rest are";
    EXPECT_TRUE(SmithyCell(1)->used);
    ASSERT_TRUE(Shown(std::string(kRoot) + "Smithy/Panel/Out"));
    // The preview takes key, level 3 and the worn flag from key 0. The higher level 7 of key 1 is
    // not carried over.
    EXPECT_EQ(smithy->equipmentOut.Get()->equipment, std::make_pair(0, EquipmentRecord{kArmor, 3, 3, true}));
    EXPECT_FALSE(Shown(std::string(kRoot) + "Smithy/Panel/Merge/Mask"));

    Tap("Smithy/Panel/Merge");
    // A second tap (the popup of the merged item covers the button meanwhile).
    smithy->Upgrade();
    const HeroEquipments after = hero->GetEquipments();
    // Three items go in and one comes out, so six become four.
    EXPECT_EQ(after.size(), items.size() - 2);
    EXPECT_EQ(after.at(0), (EquipmentRecord{kArmor, 3, 3, true}));
    EXPECT_EQ(after.count(1) + after.count(2), 0u);
    EXPECT_EQ(TakeNotice(), "notice_NotEnoughEquipmentEnchane") << "the second tap finds nothing chosen";
    EXPECT_TRUE(Shown("Popups/Canvas/PopupManager/BoardEquipmentUnlocked"));
    EXPECT_FALSE(Shown(std::string(kRoot) + "Info")) << "its item was merged away";
}

// The merge re-reads the store: a chosen item gone or changed since refuses it.
TEST_F(EquipmentTest, TheMergeIsVerifiedWhenItRuns) {
    const HeroEquipments items = {{0, {kArmor, 2, 3, false}}, {1, {kArmor, 2, 7, false}}, {2, {kArmor, 2, 1, false}}};
    struct Case {
        const char* name;
        // Each change edits the stored items behind the open smithy, after the three were chosen
        // and still matched.
        std::function<void(const HeroDatabase&)> change;
    };
    const Case cases[] = {
        {"an item deleted", [](const HeroDatabase& h) { h.RemoveEquipment(1); }},
        {"an item ranked up", [](const HeroDatabase& h) { h.UpgradeRankEquipment(2); }},
    };
    OpenPanel(items);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the items and shows the smithy again, since the preceding case left a changed
        // store and a finished choice.
        GameDatas::SetEquipmentHero(HeroID::andor, items);
        smithy->Show(hero);
        driver.Step();
        for (int key : {0, 1, 2})
            Choose(key);
        ASSERT_EQ(smithy->packs.size(), 3u);
        c.change(*hero);
        // Taken after the change, so the comparison covers the merge attempt alone. A merge that
        // trusted its earlier choice would delete items or raise a rank here.
        const HeroEquipments before = hero->GetEquipments();
        smithy->Upgrade();
        EXPECT_EQ(hero->GetEquipments(), before);
    }
}

// The offers grant once, only on a successful purchase.
TEST_F(EquipmentTest, TheOffersGrantOnlyOnSuccess) {
    const HeroEquipments items = {
        {0, {kArmor, 2, 3, false}}, {1, {kArmor, 2, 7, false}}, {2, {kArmor, 2, 1, false}}, {3, {kShoes, 1, 4, false}}};
    OpenPanel(items);
    // The cancelled purchase runs first and must leave level 4, so the succeeded one still has 26
    // levels to grant.
    for (PurchaseOutcome outcome : {PurchaseOutcome::cancelled, PurchaseOutcome::succeeded}) {
        SCOPED_TRACE(PurchaseOutcomeName(outcome));
        panel->ShowInfomationEquipment(3);
        driver.Step();
        Tap("Info/UpgradeMax");
        // Asks again while the first purchase is unanswered; the store must still hold one
        // callback, or the player could pay twice.
        info->UpgradeMax();
        ASSERT_EQ(held->answers.size(), 1u) << "one purchase while it is under way";
        held->answers.back()({outcome, "order-level"});
        // Emptied so that the next round's count of one refers to its own purchase.
        held->answers.clear();
        driver.Step(2);
        EXPECT_EQ(hero->GetEquipments().at(3).level, outcome == PurchaseOutcome::succeeded ? 30 : 4);
    }

    smithy->Show(hero);
    driver.Step();
    for (int key : {0, 1, 2})
        Choose(key);
    // The items are chosen once, before the loop: a failed purchase must leave them chosen,
    // because the second round taps the offer again without choosing.
    for (PurchaseOutcome outcome : {PurchaseOutcome::failed, PurchaseOutcome::succeeded}) {
        SCOPED_TRACE(PurchaseOutcomeName(outcome));
        Tap("Smithy/Panel/MergeMax");
        ASSERT_EQ(held->answers.size(), 1u);
        held->answers.back()({outcome, "order-rank"});
        held->answers.clear();
        driver.Step(2);
    }
    const HeroEquipments after = hero->GetEquipments();
    EXPECT_EQ(after.size(), 2u);
    // The offer goes from rank 2 straight to 5, keeping key 0 and its level 3; with the shoes of
    // key 3 that makes two items.
    EXPECT_EQ(after.at(0), (EquipmentRecord{kArmor, 5, 3, false}));
    // One grant for the level offer and one for the rank offer; the cancelled and the failed
    // answer add none.
    EXPECT_EQ(driver.Events("purchase_granted").size(), 2u);
}

} // namespace
} // namespace lw
