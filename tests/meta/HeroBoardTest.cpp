/*
 * Exercises the hero board from end to end: hero list, unlock and upgrade, skills, skins,
 * equipment tab and pets. OpenHeroBoard brings up the menu at a stage, closes whatever opened by
 * itself and caches the board and its inventory. Most tests write the saved state first, select a
 * hero, act by tap or direct call, and check the stored hero or pet along with the balances and
 * the visible objects. Calls made directly on the inventory or a card skip the button, which shows
 * that the rules sit in the action. Captured events supply the counts of notices and sounds.
 */
#include "MetaTestSupport.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "meta/BoardHero.h"
#include "meta/HeroEquipment.h"
#include "meta/HeroInventoryTables.h"
#include "meta/IHeroInventoryPanel.h"
#include "meta/PetInventory.h"
#include "platform/EventLog.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kHeroBoard = "MenuScreen/Canvas/Boards/BoardHero";

// Paths given to the helpers are relative to the board's Panel object, not to the board.
std::string HeroBoardPart(const std::string& path) {
    return std::string(kHeroBoard) + "/Panel/" + path;
}

// Dereferences the lookup result at once, so the id must belong to a hero in the content.
const HeroDatabase& HeroBoardHero(HeroID id) {
    return *ResourcesData::GetHeroDatabase(id);
}

const PetDatabase& HeroBoardPet(PetID id) {
    return *ResourcesData::GetPetDatabase(id);
}

// A panel in the equipment slot, as the equipment tab hosts one.
class HeroBoardSlotPanel final : public Component, public IHeroInventoryPanel {
public:
    // One entry per Setup call, in call order, so a test sees repeated calls as well as the hero;
    // a null hero is recorded as none.
    std::vector<HeroID> shown;
    void Setup(const HeroDatabase* hero) override { shown.push_back(hero ? hero->heroID : HeroID::none); }
};

class HeroBoardTest : public MenuTest {
protected:
    // The menu at `stage`, the hero board open on its first tab.
    void OpenHeroBoard(int stage = 5) {
        OpenMenu(stage);
        // Boards that the start sequence opened are closed first, so the hero board opens alone
        // and nothing lies over its buttons.
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        OpenBoard("BoardHero");
        // Both components sit on the same board object. The pointers are fetched anew at each
        // call, which matters to tests that open the board once per case.
        board = driver.FindComponent<BoardHero>(kHeroBoard);
        inventory = driver.FindComponent<HeroInventory>(kHeroBoard);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(inventory, nullptr);
    }
    void Tap(const std::string& part) {
        auto tapped = driver.Tap(HeroBoardPart(part));
        ASSERT_TRUE(tapped) << tapped.message;
    }
    // A tap on the button, and a second one landing in the same frame.
    template <class F> void DoubleTap(const std::string& part, F secondTap) {
        auto tapped = driver.Tap(HeroBoardPart(part));
        ASSERT_TRUE(tapped) << tapped.message;
        // Runs before the next driver step, so the button has had no frame in which to hide or
        // lock itself.
        secondTap();
        driver.Step();
    }
    void CloseNotices() {
        for (const char* popup : {"ConfirmPopup", "NoticePopup"})
            if (GameObject* o = PopupManager::FindPopup(popup))
                o->SetActive(false);
    }
    size_t Sounds(std::string_view key) const {
        size_t n = 0;
        // The comparison adds 1 for a matching key and 0 otherwise; an event without a key counts
        // as empty text.
        for (const auto& e : driver.Events("sound_played"))
            n += e.value("key", "") == key;
        return n;
    }
    HeroID Selected() const {
        const HeroDatabase* h = inventory->heroSelected();
        return h ? h->heroID : HeroID::none;
    }
    PetInventoryItem* PetCard(PetID pet) const {
        // Searches the list under the pets tab by pet id, so the order of the cards does not
        // matter; a pet without a card gives null.
        PetInventory* list = driver.FindComponent<PetInventory>(HeroBoardPart("Tabs/Pets"));
        for (const Handle<PetInventoryItem>& h : list->items)
            if (PetInventoryItem* item = h.Get(); item && item->petDatabase->petID == pet)
                return item;
        return nullptr;
    }

    BoardHero* board = nullptr;
    HeroInventory* inventory = nullptr;
};

// Every hero in content order, then three empty entries; the first hero is
// selected and speaks, and an empty entry only says it is coming.
TEST_F(HeroBoardTest, ListsEveryHeroThenThreeComingSoonEntries) {
    // Cleared before the board opens, so the single voice counted below was played by the opening
    // itself.
    EventLog::ClearCaptured();
    OpenHeroBoard();
    const auto& heroes = ResourcesData::GetHeroDatabases();
    ASSERT_EQ(inventory->heroInventoryItems.size(), heroes.size() + 3);
    for (size_t i = 0; i < inventory->heroInventoryItems.size(); ++i) {
        SCOPED_TRACE(i);
        const HeroDatabase* shown = inventory->heroInventoryItems[i].Get()->database;
        // Beyond the last hero the entries hold a null database, which is how an empty entry is
        // recognised.
        EXPECT_EQ(shown, i < heroes.size() ? heroes[i].get() : nullptr);
    }
    EXPECT_EQ(Selected(), heroes.front()->heroID);
    EXPECT_EQ(Sounds(heroes.front()->voices.front()), 1u);
    EXPECT_EQ(board->openTab(), 1);

    EventLog::ClearCaptured();
    inventory->heroInventoryItems.back().Get()->Select();
    ASSERT_EQ(driver.Events("notice_shown").size(), 1u);
    EXPECT_EQ(driver.Events("notice_shown")[0].value("text", ""), "Coming soon!");
    EXPECT_EQ(Selected(), heroes.front()->heroID);
}

// Unlock and upgrade pay once for a double tap, and with too little money
// change nothing but the notice.
TEST_F(HeroBoardTest, UnlockAndUpgradePayOnceOrShowTheNotEnoughNotice) {
    struct Case {
        const char* name;
        bool upgrade;
        bool enough;
    };
    const Case cases[] = {{"unlock, enough crystals", false, true},
                          {"unlock, too few crystals", false, false},
                          {"upgrade, enough gems", true, true},
                          {"upgrade, too few gems", true, false}};
    const HeroDatabase& hero = HeroBoardHero(HeroID::arine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty saves; otherwise the hero unlocked by the first case would
        // already be unlocked in the second.
        SavePrefs::DeleteAll();
        if (c.upgrade)
            GameDatas::UnlockHero(hero.heroID);
        const int price = c.upgrade ? hero.priceUpgradeForLevel() : hero.PriceUnlock();
        // Twice the price less one pays once but not twice: at a price of 100, 199 leaves 99. The
        // short case holds 99, one below the price.
        const int balance = c.enough ? price * 2 - 1 : price - 1;
        // The other currency is zero, so an action charging the wrong balance cannot pass.
        GameDatas::SetGem(c.upgrade ? balance : 0);
        GameDatas::SetCrystal(c.upgrade ? 0 : balance);
        const int levelBefore = hero.level();
        OpenHeroBoard();
        inventory->SelectHero(hero.heroID);
        EventLog::ClearCaptured();
        if (c.upgrade)
            DoubleTap("Hero/Upgrade", [&] { inventory->Upgrade(); });
        else
            DoubleTap("Hero/UnlockByCrystal", [&] { inventory->UnlockByCrystal(); });

        const int left = c.upgrade ? GameDatas::Gem() : GameDatas::Crystal();
        EXPECT_EQ(left, c.enough ? balance - price : balance);
        if (c.upgrade)
            EXPECT_EQ(hero.level(), levelBefore + (c.enough ? 1 : 0));
        else
            EXPECT_EQ(hero.unlocked(), c.enough);
        // Both calls of a short double tap are refused, yet just one notice is expected.
        EXPECT_EQ(NoticeKeys().size(), c.enough ? 0u : 1u);
        EXPECT_EQ(Sounds(c.upgrade ? "upgrade_success" : "unlock"), c.enough ? 1u : 0u);
        EXPECT_EQ(Selected(), hero.heroID);
        CloseNotices();
    }
}

// The actions re-check the hero, not the button: no upgrade of a locked or
// stage-locked hero, no second unlock, nothing paid.
TEST_F(HeroBoardTest, ActionsRefuseAHeroInTheWrongState) {
    const HeroDatabase& early = HeroBoardHero(HeroID::fariosArcher); // opens at stage 4
    GameDatas::UnlockHero(early.heroID);
    GameDatas::SetGem(1'000'000);
    GameDatas::SetCrystal(1'000'000);
    OpenHeroBoard(2);
    // This hero is unlocked in the saves but the player is at stage 2, so the stage notice
    // replaces both the upgrade button and the top level mark.
    inventory->SelectHero(early.heroID);
    EXPECT_TRUE(Shown(HeroBoardPart("Hero/NoticeUnlockAtStage")));
    EXPECT_FALSE(Shown(HeroBoardPart("Hero/Upgrade")));
    EXPECT_FALSE(Shown(HeroBoardPart("Hero/Max")));
    inventory->Upgrade();
    inventory->UnlockByCrystal();
    driver.Step();
    // The second hero is open at this stage but still locked, so here the missing unlock is what
    // must stop the upgrade.
    inventory->SelectHero(HeroID::arine);
    inventory->Upgrade();
    driver.Step();
    // A million of each currency rules out a refusal for lack of money, so an unchanged balance
    // means the hero's state was checked.
    EXPECT_EQ(GameDatas::Gem(), 1'000'000);
    EXPECT_EQ(GameDatas::Crystal(), 1'000'000);
    EXPECT_EQ(HeroBoardHero(HeroID::arine).level(), 0);

    // At the top level the mark replaces the button, and a call pays nothing.
    const HeroDatabase& top = HeroBoardHero(HeroID::andor);
    // The level is written behind the open board; selecting the hero afterwards redraws the button
    // and the mark.
    top.SetLevel(HeroDatabase::kLevelMax);
    inventory->SelectHero(top.heroID);
    EXPECT_FALSE(Shown(HeroBoardPart("Hero/Upgrade")));
    EXPECT_TRUE(Shown(HeroBoardPart("Hero/Max")));
    inventory->Upgrade();
    driver.Step();
    EXPECT_EQ(top.level(), HeroDatabase::kLevelMax);
    EXPECT_EQ(GameDatas::Gem(), 1'000'000);
}

// A hero of level 5 with skills 3 and 2 has no point left: both upgrades
// fail with "click_fail"; one more level gives one point, which a double
// tap spends once; the free reset gives every point back.
TEST_F(HeroBoardTest, SkillPointsFollowTheLevelAndTheSpentPoints) {
    const HeroDatabase& hero = HeroBoardHero(HeroID::andor);
    GameDatas::UnlockHero(hero.heroID);
    hero.SetLevel(5);
    hero.SetBasicLevel(3);
    // The level gives the points: 5 less the 3 and 2 already spent leaves 0.
    hero.SetMainSkillLevel(2);
    OpenHeroBoard();
    inventory->SelectHero(hero.heroID);
    auto* basic = driver.FindComponent<HeroInventorySkill>(HeroBoardPart("Tabs/Information/Basic"));
    auto* mainSkill = driver.FindComponent<HeroInventorySkill>(HeroBoardPart("Tabs/Information/MainSkill"));
    EXPECT_FALSE(basic->activeUpgrade());
    EXPECT_FALSE(mainSkill->activeUpgrade());
    EventLog::ClearCaptured();
    Tap("Tabs/Information/Basic/Upgrade");
    driver.AdvanceSeconds(1.0);
    Tap("Tabs/Information/MainSkill/Upgrade");
    EXPECT_EQ(Sounds("click_fail"), 2u);
    EXPECT_EQ(hero.basicLevel(), 3);
    EXPECT_EQ(hero.mainSkillLevel(), 2);
    // The notice is reached by child index, so the name check below stops the test if the entry's
    // layout changes.
    GameObject* entryNotice = inventory->selectedItem()->gameObject()->GetChild(5);
    ASSERT_EQ(entryNotice->name, "Notice");
    EXPECT_FALSE(entryNotice->activeSelf());

    hero.SetLevel(6);
    // The level was set directly in the data, so the test posts the event itself to have the open
    // board refresh.
    EventDispatcher::PostEvent(EventID::HeroUpgraded, hero.heroID);
    driver.Step();
    EXPECT_TRUE(entryNotice->activeSelf()) << "a point to spend";
    EXPECT_TRUE(basic->activeUpgrade());
    auto* table = driver.FindComponent<HeroInventorySkillTable>(HeroBoardPart("Tabs/Information"));
    DoubleTap("Tabs/Information/Basic/Upgrade", [&] { table->UpgradeBasic(); });
    EXPECT_EQ(hero.basicLevel(), 4);
    // Level 6 less 4 and 2 leaves 0 again; the second call of the double tap found nothing to
    // spend.
    EXPECT_EQ(hero.upgradePoint(), 0);
    EXPECT_EQ(basic->countNode(), 4);
    EXPECT_FALSE(entryNotice->activeSelf());
    EXPECT_FALSE(mainSkill->activeUpgrade());

    Tap("Tabs/Information/Reset");
    EXPECT_EQ(hero.basicLevel(), 0);
    EXPECT_EQ(hero.mainSkillLevel(), 0);
    EXPECT_EQ(basic->countNode(), 0);
    // After the reset all six points of level 6 are free, and the label must contain that number.
    EXPECT_EQ(Text(HeroBoardPart("Tabs/Information/Points")).find("6") != std::string::npos, true);
}

// Intrinsic skills unlock by level, only for an unlocked hero.
TEST_F(HeroBoardTest, IntrinsicSkillsUnlockByLevelForAnUnlockedHero) {
    const HeroDatabase& hero = HeroBoardHero(HeroID::arine);
    // Level 3 is enough for the first intrinsic skill but below the 8 that the second one needs.
    hero.SetLevel(3);
    OpenHeroBoard();
    inventory->SelectHero(hero.heroID);
    const std::string first = "Tabs/Information/Intrinsics/Intrinsic1";
    EXPECT_FALSE(Shown(HeroBoardPart(first + "/Unlock"))) << "a locked hero learns nothing";
    // The button is hidden, so the direct call checks that the skill itself refuses a locked hero.
    driver.FindComponent<HeroInventoryIntrinsic>(HeroBoardPart(first))->Unlock();
    EXPECT_FALSE(hero.IsUnlockedIntrinsic(1));

    GameDatas::UnlockHero(hero.heroID);
    // The hero was unlocked in the data while the board was open, so the inventory has to redraw
    // before the button can appear.
    inventory->UISetup();
    EXPECT_TRUE(Shown(HeroBoardPart(first + "/Unlock")));
    EXPECT_FALSE(Shown(HeroBoardPart("Tabs/Information/Intrinsics/Intrinsic2/Unlock"))) << "level 8 needed";
    Tap(first + "/Unlock");
    EXPECT_TRUE(hero.IsUnlockedIntrinsic(1));
    EXPECT_TRUE(Shown(HeroBoardPart(first + "/Name")));
    EXPECT_FALSE(Shown(HeroBoardPart(first + "/Unlock")));
}

// Skin 1 is bought with crystals once and then worn; a locked hero's cards
// offer nothing.
TEST_F(HeroBoardTest, SkinOneIsUnlockedWithCrystalsAndSelected) {
    const HeroDatabase& hero = HeroBoardHero(HeroID::andor);
    ASSERT_GE(HeroInventorySkinTable::SkinCount(hero), 2);
    const int price = hero.priceUnlockSkins[1];
    // Covers the price of skin 1 once and falls one crystal short of a second payment.
    GameDatas::SetCrystal(price * 2 - 1);
    OpenHeroBoard();
    inventory->SelectHero(hero.heroID);
    board->SelectTab(2);
    driver.Step();
    auto* table = driver.FindComponent<HeroInventorySkinTable>(HeroBoardPart("Tabs/Skins"));
    std::vector<HeroSkinItem*> cards = table->shownItems();
    ASSERT_EQ(int(cards.size()), HeroInventorySkinTable::SkinCount(hero));
    const bool unlockedHero = hero.unlocked();
    ASSERT_TRUE(unlockedHero) << "the first hero starts unlocked";
    EXPECT_TRUE(cards[0]->selectedObj.Get()->activeSelf());
    EXPECT_TRUE(cards[1]->buttonUnlockByCrystal.Get()->activeSelf());

    cards[1]->Select();
    EXPECT_EQ(hero.skinIndex(), 0) << "a locked skin is not worn";
    cards[1]->UnlockByCrystal();
    // The repeat must not charge again: the balance ends at price - 1, exactly one price below the
    // start.
    cards[1]->UnlockByCrystal();
    driver.Step();
    EXPECT_TRUE(hero.IsUnlockSkin(1));
    EXPECT_EQ(GameDatas::Crystal(), price - 1);
    EXPECT_TRUE(cards[1]->buttonSelect.Get()->activeSelf());
    // Buying does not put the skin on: after the unlock the card offers its select button, and
    // wearing takes this separate step.
    cards[1]->Select();
    driver.Step();
    EXPECT_EQ(hero.skinIndex(), 1);
    EXPECT_TRUE(cards[1]->selectedObj.Get()->activeSelf());
    EXPECT_TRUE(cards[0]->buttonSelect.Get()->activeSelf());
    EXPECT_EQ(driver.FindComponent<Image>(HeroBoardPart("Hero/Preview"))->sprite, hero.largeImages[1]);

    // The skins tab stays open while the hero changes, so the cards are fetched again for the
    // newly selected hero.
    inventory->SelectHero(HeroID::dylan);
    for (HeroSkinItem* card : table->shownItems()) {
        EXPECT_FALSE(card->buttonUnlockByCrystal.Get()->activeSelf());
        EXPECT_FALSE(card->buttonSelect.Get()->activeSelf());
        EXPECT_FALSE(card->selectedObj.Get()->activeSelf());
    }
}

// A skin list shorter than the hero's templates bounds the cards: no card
// reads past the pictures or the prices.
TEST_F(HeroBoardTest, SkinCardsAreBoundedByTheShortestList) {
    // The definition is shared content: shortened for this test only.
    auto& hero = const_cast<HeroDatabase&>(HeroBoardHero(HeroID::andor));
    const std::vector<int> prices = hero.priceUnlockSkins;
    const std::vector<std::string> pictures = hero.largeImages;
    // The destructor puts the lists back even when an ASSERT returns early, because the guard
    // exists before the first one. Other tests use the same hero definition.
    struct Restore {
        HeroDatabase& hero;
        std::vector<int> prices;
        std::vector<std::string> pictures;
        ~Restore() {
            hero.priceUnlockSkins = prices;
            hero.largeImages = pictures;
        }
    } restore{hero, prices, pictures};
    ASSERT_GE(hero.maxSkin(), 2);
    struct Case {
        const char* name;
        size_t prices, pictures;
    };
    // The lengths give 1, 1 and 0 cards. The hero has at least two skins, so in each case a
    // shortened list sets the limit and not the skin count.
    for (const Case& c : {Case{"one price", 1, pictures.size()}, Case{"one picture", prices.size(), 1},
                          Case{"no price", 0, pictures.size()}}) {
        SCOPED_TRACE(c.name);
        // Copies from the saved lists, not from the hero's own, which the preceding case may have
        // cut already.
        hero.priceUnlockSkins.assign(prices.begin(), prices.begin() + long(c.prices));
        hero.largeImages.assign(pictures.begin(), pictures.begin() + long(c.pictures));
        OpenHeroBoard();
        board->SelectTab(2);
        driver.Step();
        EXPECT_EQ(driver.FindComponent<HeroInventorySkinTable>(HeroBoardPart("Tabs/Skins"))->shownItems().size(),
                  std::min(c.prices, c.pictures));
    }
}

// The random preselection waits for the tenth opening, and picks only a
// locked hero.
TEST_F(HeroBoardTest, RandomLockedHeroFromTheTenthOpening) {
    OpenHeroBoard();
    const HeroID first = Selected();
    // OpenHeroBoard was the first opening, so this loop performs openings two to nine.
    for (int opening = 2; opening <= 9; ++opening) {
        Board_UIs::Instance()->CloseBoard("BoardHero");
        OpenBoard("BoardHero");
        EXPECT_EQ(Selected(), first) << "opening " << opening;
    }
    EXPECT_EQ(GameDatas::countOpenBoardHero(), 9);
    Board_UIs::Instance()->CloseBoard("BoardHero");
    OpenBoard("BoardHero");
    ASSERT_NE(inventory->heroSelected(), nullptr);
    EXPECT_FALSE(inventory->heroSelected()->unlocked());
    // The tenth opening leaves the counter at 9, so it stops there and later openings remain
    // eligible for the random choice.
    EXPECT_EQ(GameDatas::countOpenBoardHero(), 9);

    for (const auto& hero : ResourcesData::GetHeroDatabases())
        GameDatas::UnlockHero(hero->heroID);
    // Puts the selection back on the first hero, since the tenth opening had moved it to a locked
    // one.
    inventory->SelectHero(first);
    Board_UIs::Instance()->CloseBoard("BoardHero");
    OpenBoard("BoardHero");
    EXPECT_EQ(Selected(), first) << "every hero unlocked: nothing to preselect";
}

// The equipment tab opens from stage 19; below, a tooltip names stage 19
// at the tab's own button.
TEST_F(HeroBoardTest, EquipmentTabOpensFromStageNineteen) {
    for (int stage : {18, 19}) {
        SCOPED_TRACE(stage);
        // Clears what the stage 18 pass saved, so both stages start from the same state.
        SavePrefs::DeleteAll();
        OpenHeroBoard(stage);
        Tap("TabButtons/TabEquipment");
        driver.Step();
        const std::string popup = "Popups/Canvas/PopupManager/BasicInfoPopupSmall";
        if (stage == 18) {
            EXPECT_EQ(board->openTab(), 1);
            ASSERT_TRUE(Shown(popup));
            // Built through the same text lookup with 19 as the argument, so the check does not
            // depend on the wording.
            EXPECT_EQ(Text(popup + "/Bubble/Describe"), LanguageManager::GetTextFormat("notice_unlockAtStage", {"19"}));
        } else {
            EXPECT_EQ(board->openTab(), BoardHero::kTabEquipment);
            // The selected hero's items open over the board.
            ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardHeroEquipment"));
            GameObject* equipment = Board_UIs::Instance()->GetBoard("BoardHeroEquipment");
            ASSERT_NE(equipment, nullptr);
            // The equipment board must show the hero selected on the hero board, not a default of
            // its own.
            EXPECT_EQ(equipment->GetComponent<HeroEquipment>()->database, inventory->heroSelected());
            Board_UIs::Instance()->CloseBoard("BoardHeroEquipment");
            driver.Step();
            EXPECT_EQ(board->openTab(), 1) << "uncovered, the board shows its first tab";
        }
    }
}

// The panel in the equipment slot follows the selected hero, even while its
// tab is hidden.
TEST_F(HeroBoardTest, TheEquipmentSlotsPanelFollowsTheSelectedHero) {
    OpenHeroBoard(19);
    // Added after the board has opened, so the Setup calls made during the opening are not in the
    // list.
    auto* panel = driver.Find(HeroBoardPart("Tabs/Equipment/EquipmentSlot"))->AddComponent<HeroBoardSlotPanel>();
    inventory->SelectHero(HeroID::arine);
    // Exactly the price, so the unlock goes through and causes the second call.
    GameDatas::SetCrystal(HeroBoardHero(HeroID::arine).PriceUnlock());
    inventory->UnlockByCrystal();
    // The first entry comes from selecting the hero, the second from unlocking the same one; both
    // arrive while the first tab is open.
    EXPECT_EQ(panel->shown, (std::vector<HeroID>{HeroID::arine, HeroID::arine}));
}

// Leaving the board for another and coming back shows the first tab, and
// is no opening: the hero stays, the preselection count too.
TEST_F(HeroBoardTest, UncoveringTheBoardShowsTheFirstTab) {
    // With the counter at the threshold, any further real opening would preselect a locked hero
    // and so show up in the selection.
    GameDatas::SetCountOpenBoardHero(HeroInventory::kOpeningsBeforeRandom);
    OpenHeroBoard();
    inventory->SelectHero(HeroID::andor);
    Tap("TabButtons/TabPets");
    EXPECT_EQ(board->openTab(), 3);
    // Another board covers this one and is closed again; the hero board itself is not closed in
    // between.
    OpenBoard("BoardSelectWorldMap");
    Board_UIs::Instance()->CloseBoard("BoardSelectWorldMap");
    driver.Step();
    EXPECT_EQ(board->openTab(), 1);
    // This hero starts unlocked, so the random choice could not have picked it: still finding it
    // selected means the return did not count as an opening.
    EXPECT_EQ(Selected(), HeroID::andor);
}

// A pet carried by another hero is taken back from it; a free pet goes to
// the selected hero, whose picture changes once the hint has landed.
TEST_F(HeroBoardTest, PetsAreTakenBackFromAnyCarrierAndGivenToTheSelectedHero) {
    const HeroDatabase& carrier = HeroBoardHero(HeroID::andor);
    const HeroDatabase& selected = HeroBoardHero(HeroID::arine);
    GameDatas::UnlockPet(PetID::servant);
    // The pet starts with a hero other than the one selected below.
    carrier.SetPetEquipped(PetID::servant);
    OpenHeroBoard();
    inventory->SelectHero(selected.heroID);
    Tap("TabButtons/TabPets");
    driver.Step();
    PetInventoryItem* card = PetCard(PetID::servant);
    ASSERT_NE(card, nullptr);
    // The card offers taking back, not giving, although the selected hero is not the carrier.
    EXPECT_TRUE(card->buttonRemove.Get()->activeSelf());
    EXPECT_FALSE(card->buttonEquip.Get()->activeSelf());

    card->Remove();
    driver.Step();
    // The link is stored so that it can be read from both sides, and both must be cleared.
    EXPECT_EQ(carrier.petEquipped(), PetID::none);
    EXPECT_EQ(HeroBoardPet(PetID::servant).heroEquipped(), HeroID::none);
    EXPECT_TRUE(card->buttonEquip.Get()->activeSelf());

    card->Equip();
    // The second call must neither undo the first nor move the pet elsewhere.
    card->Equip();
    EXPECT_EQ(selected.petEquipped(), PetID::servant);
    auto* picture = driver.FindComponent<HeroEquippedPet>(HeroBoardPart("Hero/EquippedPet"));
    // The pet belongs to the hero at once, as checked before any step; the picture gets two
    // seconds because it waits for the hint to fly there.
    driver.AdvanceSeconds(2.0);
    EXPECT_TRUE(picture->image.Get()->gameObject()->activeSelf());
    EXPECT_EQ(picture->image.Get()->sprite, HeroBoardPet(PetID::servant).largeImage);
    EXPECT_TRUE(card->buttonRemove.Get()->activeSelf());
}

// Pet unlock and upgrade: paid once, refused when short or at the cap.
TEST_F(HeroBoardTest, PetUnlockAndUpgradePayOnce) {
    const PetDatabase& pet = HeroBoardPet(PetID::bunny);
    GameDatas::SetCrystal(pet.priceUnlock * 2 - 1);
    // The first upgrade costs 1200, so 2399 gems pay for it and leave 1199.
    GameDatas::SetGem(1200 * 2 - 1);
    OpenHeroBoard();
    Tap("TabButtons/TabPets");
    driver.Step();
    PetInventoryItem* card = PetCard(PetID::bunny);
    ASSERT_NE(card, nullptr);
    card->UnlockByCrystal();
    card->UnlockByCrystal();
    driver.Step();
    EXPECT_TRUE(pet.unlocked());
    EXPECT_EQ(GameDatas::Crystal(), pet.priceUnlock - 1);
    EXPECT_TRUE(card->unlockEffect.Get()->activeSelf());
    driver.AdvanceSeconds(2.0);
    EXPECT_FALSE(card->unlockEffect.Get()->activeSelf()) << "the effect is a flash";
    card->Upgrade();
    // Refused in the same frame: the pet is at level 2 by now, and 1199 gems do not reach its
    // price of 2400.
    card->Upgrade();
    driver.Step();
    EXPECT_EQ(pet.level(), 2);
    EXPECT_EQ(GameDatas::Gem(), 1199);
    card->Upgrade();
    driver.Step();
    EXPECT_EQ(pet.level(), 2) << "level 2 costs 2400 gems";
    EXPECT_EQ(GameDatas::Gem(), 1199);

    pet.SetLevel(PetDatabase::kLevelMax);
    // The level was written behind the card, so Setup has to run again before the button is read.
    card->Setup(&pet);
    EXPECT_FALSE(card->buttonUpgrade.Get()->activeSelf());
    // Enough gems for the earlier prices many times over, so the cap has to be what refuses.
    GameDatas::SetGem(1'000'000);
    card->Upgrade();
    EXPECT_EQ(pet.level(), PetDatabase::kLevelMax);
}

// With no hero selected the give button does nothing.
TEST_F(HeroBoardTest, GivingAPetNeedsASelectedHero) {
    GameDatas::UnlockPet(PetID::servant);
    OpenHeroBoard();
    Tap("TabButtons/TabPets");
    PetInventoryItem* card = PetCard(PetID::servant);
    ASSERT_NE(card, nullptr);
    // Empties the card's link to the inventory, which leaves it no way to find a selected hero.
    card->heroInventory = {};
    card->Equip();
    // Goes through the whole hero list, so a pet handed to some default hero would be noticed too.
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        EXPECT_EQ(hero->petEquipped(), PetID::none);
}

// ShowPet scrolls to the card; a single card ends at the top.
TEST_F(HeroBoardTest, ShowPetScrollsToTheCard) {
    struct Case {
        int index, count;
        float end;
    };
    // 1 is the top and 0 the bottom. The sixth of 11 cards ends at 1 - 5/10 = 0.5 and the last at
    // 1 - 10/10 = 0. A single card would divide 0 by 0 in that formula, so it has the fixed end 1.
    for (const Case& c : {Case{0, 1, 1.0f}, Case{0, 11, 1.0f}, Case{5, 11, 0.5f}, Case{10, 11, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        EXPECT_FLOAT_EQ(PetInventory::ScrollEnd(c.index, c.count), c.end);
    }
    OpenHeroBoard();
    board->SelectTab(3);
    board->ShowPet(PetID::gobest);
    // Gives the scroll two seconds of real time to run; the pets tab must still be open
    // afterwards.
    driver.AdvanceRealSeconds(2.0);
    EXPECT_EQ(board->openTab(), 3);
}

// The properties show "-" for an attack time of 0 instead of an endless speed.
TEST_F(HeroBoardTest, AttackSpeedOfAZeroAttackTimeShowsADash) {
    struct Case {
        float timeAttack;
        const char* text;
    };
    // The speed is 1 divided by the attack time, with two decimals: 1 / 0.5 gives 2.00 and 1 / 1.5
    // gives 0.67. A negative time gets the dash as well, not a negative speed.
    for (const Case& c : {Case{0.0f, "-"}, Case{-1.0f, "-"}, Case{0.5f, "2.00"}, Case{1.5f, "0.67"}}) {
        SCOPED_TRACE(c.timeAttack);
        EXPECT_EQ(HeroInventoryPropertiesTable::AttackSpeedText(c.timeAttack), c.text);
    }
}

} // namespace
} // namespace lw
