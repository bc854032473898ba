#include "MetaTestSupport.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/SavePrefs.h"
#include "data/TowerDatabase.h"
#include "meta/BoardTower.h"
#include "meta/ImageSmooth.h"
#include "shell/ImageMaterial.h"

#include <utility>

namespace lw {
namespace {

// A store that keeps every purchase for the test to answer.
class TowerBoardStore final : public IPurchaseStore {
public:
    std::vector<std::function<void(PurchaseAnswer)>> answers;
    std::vector<std::string> products;
    void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) override {
        products.push_back(product.id);
        answers.push_back(std::move(answer));
    }
};

class TowerBoardTest : public MenuTest {
protected:
    static constexpr const char* kBoard = "MenuScreen/Canvas/Boards/BoardTower/Panel/";
    static constexpr const char* kDetail = "MenuScreen/Canvas/Boards/BoardTower/Panel/Detail/";

    TowerBoardTest() { InstallMetaServices(true); }
    ~TowerBoardTest() override { UninstallMetaServices(); }

    // The menu at `stage` with every start-up board closed, then the board
    // opened by the menu's Towers button.
    void OpenTowers(int stage = 5) {
        OpenMenu(stage);
        auto store = std::make_unique<TowerBoardStore>();
        held = store.get();
        SetPurchaseStore(std::move(store));
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        driver.Step();
        auto tapped = driver.Tap("MenuScreen/Canvas/Towers");
        ASSERT_TRUE(tapped) << tapped.message;
        driver.Step();
        ASSERT_TRUE(IsOpen("BoardTower"));
        inventory = driver.Find("MenuScreen/Canvas/Boards/BoardTower")->GetComponent<TowerInventory>();
        ASSERT_NE(inventory, nullptr);
    }
    void Select(TowerID tower) {
        inventory->SelectTower(tower);
        driver.Step();
    }
    void Tap(const std::string& path) {
        auto tapped = driver.Tap(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.message;
        driver.Step();
    }
    // Taps the ability once to select it and once more to buy it.
    void Buy(int index) {
        const std::string path = std::string(kDetail) + "Abilities/Ability" + std::to_string(index);
        Tap(path);
        Tap(path);
    }
    static std::string Stored() { return SavePrefs::GetString("TowersUsed", "<default>"); }
    const TowerDatabase* Tower(TowerID id) const { return ResourcesData::GetTowerDatabase(id); }

    TowerInventory* inventory = nullptr;
    TowerBoardStore* held = nullptr;
};

// Every kind is listed in content order with the first selected; a locked
// kind shows its grey preview and, before its stage, the stage notice
// instead of the unlock button.
TEST_F(TowerBoardTest, ListsEveryKindAndShowsTheLockedOnesGrey) {
    OpenTowers(5);
    ASSERT_EQ(inventory->towerInventoryItems.size(), ResourcesData::GetTowerDatabases().size());
    EXPECT_EQ(inventory->selected(), ResourcesData::GetTowerDatabases().front().get());
    EXPECT_EQ(Text(std::string(kDetail) + "Name"), ResourcesData::GetTowerDatabases().front()->towerName());

    struct Case {
        int stage;
        bool unlockShown;
    };
    const TowerDatabase* golem = Tower(TowerID::golem);
    for (const Case& c : {Case{golem->stageOpen - 1, false}, Case{golem->stageOpen, true}}) {
        SCOPED_TRACE(c.stage);
        GameDatas::SetStageCurrent(c.stage);
        Select(TowerID::golem);
        EXPECT_FALSE(Shown(std::string(kDetail) + "Preview"));
        EXPECT_TRUE(Shown(std::string(kDetail) + "PreviewGray"));
        EXPECT_FALSE(Shown(std::string(kBoard) + "Equip"));
        EXPECT_EQ(Shown(std::string(kBoard) + "Unlock"), c.unlockShown);
        EXPECT_EQ(Shown(std::string(kBoard) + "NoticeUnlockStage"), !c.unlockShown);
    }
    EXPECT_EQ(Text(std::string(kBoard) + "NoticeUnlockStage"),
              LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(golem->stageOpen)}));
}

// Unlocking pays the crystals once and unlocks; too few crystals or a stage
// not yet come change nothing.
TEST_F(TowerBoardTest, UnlockWithCrystalsOnceItsStageHasCome) {
    struct Case {
        const char* name;
        TowerID tower;
        int stageAfterOpen;
        int crystalsOverPrice;
        bool unlocked;
    };
    const Case cases[] = {
        {"enough", TowerID::golem, 0, 5, true},
        {"short", TowerID::electric, 0, -1, false},
        {"stage not come", TowerID::ice, -1, 0, false},
    };
    OpenTowers(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TowerDatabase* tower = Tower(c.tower);
        ASSERT_FALSE(tower->unlocked());
        GameDatas::SetStageCurrent(tower->stageOpen + c.stageAfterOpen);
        const int crystals = tower->priceUnlock + c.crystalsOverPrice;
        GameDatas::SetCrystal(crystals);
        Select(c.tower);
        // A double tap: the second finds the tower unlocked (or is refused again).
        inventory->UnlockTowerByGem();
        inventory->UnlockTowerByGem();
        driver.Step();
        EXPECT_EQ(tower->unlocked(), c.unlocked);
        EXPECT_EQ(GameDatas::Crystal(), c.unlocked ? crystals - tower->priceUnlock : crystals);
        if (c.unlocked) {
            EXPECT_TRUE(Shown(std::string(kDetail) + "Preview"));
            EXPECT_TRUE(Shown(std::string(kBoard) + "Equip"));
        }
    }
}

// The lineup edits by a tap on a slot, and a stored lineup shorter than four
// (or empty) is padded with empty slots before it is written.
TEST_F(TowerBoardTest, LineupEditsKeepFourSlots) {
    struct Case {
        const char* stored;
        TowerID place;
        int slot;
        TowerID remove;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, TowerID::golem, 0, TowerID::none, "[4,0,1,2]"},
        {"[4,0,1,2]", TowerID::none, 0, TowerID::archer, "[4,0,-1,2]"},
        {"[]", TowerID::golem, 1, TowerID::none, "[-1,4,-1,-1]"},
        {"[3]", TowerID::none, 0, TowerID::turret, "[-1,-1,-1,-1]"},
        {"not a list", TowerID::golem, 2, TowerID::none, "[-1,-1,4,-1]"},
        // A tower placed again leaves the slot it held.
        {"[-1,4,-1,-1]", TowerID::golem, 3, TowerID::none, "[-1,-1,-1,4]"},
    };
    OpenTowers(8);
    GameDatas::UnlockTower(TowerID::golem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "new player");
        // The first case is the new player's lineup, never stored.
        if (c.stored)
            SavePrefs::SetString("TowersUsed", c.stored);
        inventory->TowerListSetup();
        driver.Step();
        if (c.place != TowerID::none) {
            Select(c.place);
            // The board's Equip button is hidden for a tower in the lineup; the
            // pending placement is asked for directly then.
            if (Tower(c.place)->equipped())
                inventory->equipTable.Get()->ActivateEquip(c.place);
            else
                Tap(std::string(kBoard) + "Equip");
            EXPECT_TRUE(Shown(std::string(kBoard) + "Mask"));
            Tap(std::string(kBoard) + "Lineup/Slots/Slot" + std::to_string(c.slot + 1));
            EXPECT_FALSE(Shown(std::string(kBoard) + "Mask"));
            EXPECT_EQ(inventory->selected(), Tower(c.place)) << "the slot's tower is selected";
        }
        if (c.remove != TowerID::none) {
            Select(c.remove);
            Tap(std::string(kBoard) + "Equipped");
        }
        EXPECT_EQ(Stored(), c.expected);
        const std::vector<TowerID> lineup = GameDatas::towersUsed();
        std::string describe;
        for (int i = 0; i < 4; ++i) {
            const TowerDatabase* tower = Tower(lineup[size_t(i)]);
            EXPECT_EQ(Shown(std::string(kBoard) + "Lineup/Slots/Slot" + std::to_string(i + 1) + "/Active"),
                      tower != nullptr)
                << i;
            if (tower)
                describe += "+" + tower->mergeAbilityDescribe() + "\n";
        }
        EXPECT_EQ(Text(std::string(kBoard) + "Lineup/Describe"), describe);
        for (const Handle<TowerInventoryItem>& h : inventory->towerInventoryItems) {
            const TowerInventoryItem* item = h.Get();
            EXPECT_EQ(item->usedObj.Get()->activeSelf(), item->database->equipped()) << item->database->towerName();
        }
    }
}

// Abilities are bought in order: pay first, then grant and post the event;
// a second tap on a bought ability, a locked one, or too few badges pays
// nothing, and only the short case flashes the badge counter.
TEST_F(TowerBoardTest, AbilitiesAreBoughtInOrderAndPaidOnce) {
    OpenTowers(5);
    const TowerDatabase* archer = Tower(TowerID::archer);
    Select(TowerID::archer);
    const int p1 = archer->priceUpgradeAbilities[0];
    const int p2 = archer->priceUpgradeAbilities[1];
    GameDatas::SetBadges(p1 + p2 - 1);
    driver.Step();

    std::vector<std::pair<TowerID, int>> unlocked;
    std::vector<int> badgesSeen;
    int pings = 0;
    const auto onUnlocked = EventDispatcher::AddEvent(EventID::AbilityTowerUnlocked, [&](const std::any& a) {
        unlocked.push_back(std::any_cast<std::pair<TowerID, int>>(a));
        badgesSeen.push_back(GameDatas::Badges());
    });
    const auto onPing = EventDispatcher::AddEvent(EventID::PingBadges, [&](const std::any&) { ++pings; });

    struct Step {
        const char* name;
        int index;
        int skillLevel;
        int badges;
        size_t events;
        int pings;
    };
    const Step steps[] = {
        {"ability 2 before 1", 2, 0, p1 + p2 - 1, 0, 0},
        {"ability 1", 1, 1, p2 - 1, 1, 0},
        {"ability 1 again", 1, 1, p2 - 1, 1, 0},
        {"ability 2 short of badges", 2, 1, p2 - 1, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Buy(s.index);
        EXPECT_EQ(archer->skillLevel(), s.skillLevel);
        EXPECT_EQ(GameDatas::Badges(), s.badges);
        EXPECT_EQ(unlocked.size(), s.events);
        EXPECT_EQ(pings, s.pings);
        EXPECT_TRUE(Shown(std::string(kDetail) + "TowerInfo")) << "a buy attempt clears the selection";
    }
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0], std::make_pair(TowerID::archer, 1));
    EXPECT_EQ(badgesSeen[0], p2 - 1) << "paid before the grant";
    EXPECT_TRUE(Shown(std::string(kDetail) + "Abilities/Ability2/Price"));
    EXPECT_FALSE(Shown(std::string(kDetail) + "Abilities/Ability3/Price"));

    // Selecting shows the ability's texts; a touch outside the table clears it.
    Tap(std::string(kDetail) + "Abilities/Ability2");
    EXPECT_TRUE(Shown(std::string(kDetail) + "AbilityInfo"));
    EXPECT_EQ(Text(std::string(kDetail) + "AbilityInfo/Name"), archer->GetAbilityName(2));
    Tap("MenuScreen/Canvas/Boards/BoardTower/Panel");
    EXPECT_TRUE(Shown(std::string(kDetail) + "TowerInfo"));
    EventDispatcher::RemoveEvent(EventID::AbilityTowerUnlocked, onUnlocked);
    EventDispatcher::RemoveEvent(EventID::PingBadges, onPing);
}

// The unlock-all offer grants all four abilities once, only on success, and
// posts the last ability's event; taps while it is under way buy nothing more.
TEST_F(TowerBoardTest, UnlockAllAbilitiesOnlyOnASuccessfulPurchase) {
    OpenTowers(5);
    const TowerDatabase* wizard = Tower(TowerID::wizard);
    GameDatas::SetTowerSkillLevel(TowerID::wizard, 1);
    Select(TowerID::wizard);
    const std::string offer = std::string(kDetail) + "UnlockAll";
    ASSERT_TRUE(Shown(offer));
    std::vector<std::pair<TowerID, int>> unlocked;
    const auto onUnlocked = EventDispatcher::AddEvent(EventID::AbilityTowerUnlocked, [&](const std::any& a) {
        unlocked.push_back(std::any_cast<std::pair<TowerID, int>>(a));
    });

    struct Case {
        PurchaseOutcome outcome;
        const char* id;
        int skillLevel;
    };
    const Case cases[] = {
        {PurchaseOutcome::cancelled, "", 1},
        {PurchaseOutcome::failed, "", 1},
        {PurchaseOutcome::succeeded, "order-7", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PurchaseOutcomeName(c.outcome));
        const size_t before = held->answers.size();
        Tap(offer);
        // The busy overlay covers the button meanwhile; a second call is ignored too.
        driver.Find("MenuScreen/Canvas/Boards/BoardTower/Panel/Detail")
            ->GetComponent<TowerAbilityTable>()
            ->UnlockAllAbility();
        ASSERT_EQ(held->answers.size(), before + 1) << "one purchase while it is under way";
        EXPECT_EQ(held->products.back(), TowerAbilityTable::ProductOf(TowerID::wizard));
        held->answers.back()({c.outcome, c.id});
        driver.Step(2);
        EXPECT_EQ(wizard->skillLevel(), c.skillLevel);
    }
    EXPECT_EQ(unlocked, (std::vector<std::pair<TowerID, int>>{{TowerID::wizard, 4}}));
    EXPECT_FALSE(Shown(offer));
    EXPECT_EQ(driver.Events("purchase_granted").size(), 1u);
    EventDispatcher::RemoveEvent(EventID::AbilityTowerUnlocked, onUnlocked);
}

// ImageSmooth: an active image changes its sprite at the brightness peak and
// lands back on 1; an inactive one changes at once.
TEST_F(TowerBoardTest, ImageSmoothSwapsAtThePeakOfItsFlash) {
    OpenTowers(5);
    GameObject* icon = driver.Find(std::string(kDetail) + "Abilities/Ability1/Icon");
    ASSERT_NE(icon, nullptr);
    ImageSmooth* smooth = icon->GetComponent<ImageSmooth>();
    ImageMaterial* material = icon->GetComponent<ImageMaterial>();
    driver.Step(30);
    ASSERT_FLOAT_EQ(material->GetFloat("_BrightnessAmount"), 1);

    smooth->SetSprite("flash_test");
    float atSwap = -1;
    float peak = 0;
    for (int frame = 0; frame < 120 && smooth->spriteTarget; ++frame) {
        EXPECT_NE(smooth->image()->sprite, "flash_test");
        peak = std::max(peak, material->GetFloat("_BrightnessAmount"));
        driver.Step();
        if (!smooth->spriteTarget)
            atSwap = material->GetFloat("_BrightnessAmount");
    }
    EXPECT_EQ(smooth->image()->sprite, "flash_test");
    EXPECT_FLOAT_EQ(atSwap, ImageSmooth::kPeak);
    driver.Step(60);
    EXPECT_FLOAT_EQ(material->GetFloat("_BrightnessAmount"), 1);

    icon->SetActive(false);
    smooth->SetSprite("flash_inactive");
    EXPECT_EQ(smooth->image()->sprite, "flash_inactive");
    EXPECT_FALSE(smooth->spriteTarget);
}

} // namespace
} // namespace lw
