/*
 * Checks the numbers and texts behind equipment bonuses, VIP benefits, gem and crystal payments
 * and carried items. Bonuses and benefits are plain value sets computed from a kind, rank or
 * level, so those tests call them directly. Definitions come from small JSON lists passed to
 * ResourcesData, and payments run against the memory store and the fake shell of DataTest, which
 * counts the notices.
 */
#include "data/EquipmentDatabase.h"

#include "DataTestSupport.h"
#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "data/VipBenefit.h"

namespace lw {
namespace {

class EquipmentVipTest : public test::DataTest {};

// Gives the one field that a kind of equipment is expected to raise. The switch has no default, so
// a compiler can warn when a new kind is missing; none, and values outside the enum, end up at 0.
float FieldOf(const EquipmentAbilities& e, EquipmentID kind) {
    switch (kind) {
    case EquipmentID::armor:
        return e.reduceDamageReceived;
    case EquipmentID::shoes:
        return e.increaseSpeedMovement;
    case EquipmentID::energyDrink:
        return e.increaseExpAfterBattle;
    case EquipmentID::chickenThighs:
        return e.increaseDamagePet;
    case EquipmentID::greenVegetables:
        return e.increaseHpPet;
    case EquipmentID::clock:
        return e.decreaseTimeRevivalHero;
    case EquipmentID::ring:
        return e.increaseRatioPreventDamageReceived;
    case EquipmentID::skull:
        return e.increaseRatioCrit;
    case EquipmentID::gold:
        return e.increasePecentageGoldFromKillEnemies;
    case EquipmentID::stun:
        return e.increaseRatioStun;
    case EquipmentID::none:
        break;
    }
    return 0;
}

// Adds up the ten bonus fields, so that a test can compare the total with a single field. A new
// field must be added here too, or a bonus that lands in it by mistake goes unnoticed.
float Sum(const EquipmentAbilities& e) {
    return e.reduceDamageReceived + e.increaseSpeedMovement + e.increaseExpAfterBattle + e.increaseDamagePet +
           e.increaseHpPet + e.decreaseTimeRevivalHero + e.increaseRatioPreventDamageReceived + e.increaseRatioCrit +
           e.increasePecentageGoldFromKillEnemies + e.increaseRatioStun;
}

TEST_F(EquipmentVipTest, ItemBonusByKindRankAndLevel) {
    struct Case {
        EquipmentID kind;
        int rank;
        int level;
        float value;
    } cases[] = {
        {EquipmentID::skull, 1, 1, 0.02f},
        {EquipmentID::gold, 3, 11, 0.16f},
        {EquipmentID::armor, 5, 30, 0.117f},
        {EquipmentID::clock, 5, 30, 5.85f},
        {EquipmentID::clock, 1, 1, 0.5f},
        {EquipmentID::shoes, 2, 1, 0.03f},
        {EquipmentID::energyDrink, 1, 2, 0.0275f},
        {EquipmentID::chickenThighs, 4, 1, 0.05f},
        {EquipmentID::greenVegetables, 1, 1, 0.02f},
        {EquipmentID::ring, 1, 1, 0.025f},
        {EquipmentID::stun, 5, 30, 0.0819f},
    };
    for (const Case& c : cases) {
        EquipmentAbilities e = EquipmentDatabase::GetAbilities(c.kind, c.rank, c.level);
        EXPECT_NEAR(FieldOf(e, c.kind), c.value, 1e-6f) << EnumName(c.kind);
        // If the total equals the expected field, the other fields added nothing.
        EXPECT_FLOAT_EQ(Sum(e), FieldOf(e, c.kind)) << "only its own field: " << EnumName(c.kind);
    }
    // Neither none nor an id outside the enum is an error: both give an empty set, which leaves a
    // total unchanged when added.
    EXPECT_EQ(Sum(EquipmentDatabase::GetAbilities(EquipmentID::none, 5, 30)), 0.0f);
    EXPECT_EQ(Sum(EquipmentDatabase::GetAbilities(EquipmentID(99), 1, 1)), 0.0f);
}

TEST_F(EquipmentVipTest, BonusSetsAddFieldByField) {
    // Two items of the same kind stack: 0.02 + 0.02 gives 0.04 crit, and the clock's 0.5 stays in
    // its own field.
    EquipmentAbilities total = EquipmentDatabase::GetAbilities(EquipmentID::skull, 1, 1) +
                               EquipmentDatabase::GetAbilities(EquipmentID::skull, 1, 1) +
                               EquipmentDatabase::GetAbilities(EquipmentID::clock, 1, 1);
    EXPECT_FLOAT_EQ(total.increaseRatioCrit, 0.04f);
    EXPECT_FLOAT_EQ(total.decreaseTimeRevivalHero, 0.5f);
    EXPECT_EQ(total.reduceDamageReceived, 0.0f);
}

TEST_F(EquipmentVipTest, DescribesListPositiveBonusesWithTheirShownValues) {
    // Only two fields get a text. FakeShell returns an unknown key as itself, so a line for any
    // other field would show up as its raw key in the lists below.
    shell.texts["equipment_ability_decreaseTimeRevivalHero_describe"] = "Revive {0}s sooner";
    shell.texts["equipment_ability_increaseRatioCrit_describe"] = "Crit +{0}%";
    EquipmentAbilities e;
    e.decreaseTimeRevivalHero = 1.5f;
    EXPECT_EQ(e.GetDescribes(), std::vector<std::string>{"Revive 1.5s sooner"});
    // A ratio is shown as a percentage, so 0.02 reads "2", while the time above is shown as it is.
    // The negative reduceDamageReceived set next must give no line.
    e.increaseRatioCrit = 0.02f;
    e.reduceDamageReceived = -0.5f;
    EXPECT_EQ(e.GetDescribes(), (std::vector<std::string>{"Revive 1.5s sooner", "Crit +2%"}));
    // Each line ends in a line break, the last one included.
    EXPECT_EQ(e.GetDescribesParagraph(), "Revive 1.5s sooner\nCrit +2%\n");

    EquipmentAbilities zero;
    EXPECT_TRUE(zero.GetDescribes().empty());
    EXPECT_EQ(zero.GetDescribesParagraph(), "");
}

TEST_F(EquipmentVipTest, LevelUpPricesAndLimits) {
    EquipmentDatabase d;
    EXPECT_EQ(d.GetPriceUpgradeLevel(1), 46);
    // Level 29 is the last one with a next level, as the maximum is 30. Both prices lie on 40 + 6
    // * level: 46 and 214.
    EXPECT_EQ(d.GetPriceUpgradeLevel(29), 214);
    EXPECT_EQ(d.levelMax(), 30);
    EXPECT_EQ(d.rankMax(), 5);
}

TEST_F(EquipmentVipTest, DefinitionsLoadFromJsonObjects) {
    // An id may be a name or a number; 1 is armor. The other four entries are bad in different
    // ways: an unknown name, the value none, an icon that isn't text, and an entry that isn't an
    // object.
    Json list = Json::parse(R"([
        {"equipmentID": "skull", "icon": "equip_skull"},
        {"equipmentID": 1, "icon": "equip_armor"},
        {"equipmentID": "hat"},
        {"equipmentID": "none"},
        {"equipmentID": 5, "icon": 3},
        "armor"
    ])");
    // A false result doesn't mean that nothing was loaded: the two good entries are kept and can
    // be looked up.
    EXPECT_FALSE(ResourcesData::LoadEquipmentDatabases(list)) << "bad entries are reported";
    ASSERT_EQ(ResourcesData::GetEquipmentDatabases().size(), 2u);
    const EquipmentDatabase* skull = ResourcesData::GetEquipmentDatabase(EquipmentID::skull);
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->icon, "equip_skull");
    EXPECT_FLOAT_EQ(skull->GetAbilities(1, 1).increaseRatioCrit, 0.02f);
    // Name and description are looked up by keys built from the id. No texts are set here, so the
    // fake shell hands back the keys themselves.
    EXPECT_EQ(skull->equipmentName(), "equipment_name_skull");
    EXPECT_EQ(skull->describe(), "equipment_describe_skull");
    EXPECT_NE(ResourcesData::GetEquipmentDatabase(EquipmentID::armor), nullptr);
    EXPECT_EQ(ResourcesData::GetEquipmentDatabase(EquipmentID::ring), nullptr);
    // Input that isn't a list fails and also drops the definitions loaded before.
    EXPECT_FALSE(ResourcesData::LoadEquipmentDatabases(Json::object()));
    EXPECT_TRUE(ResourcesData::GetEquipmentDatabases().empty());
}

TEST_F(EquipmentVipTest, VipBenefitsAccumulateByLevel) {
    // The full set expected at level 7, holding what the lower levels granted as well. Fields not
    // set here must still have their defaults.
    VipBenefit seven;
    seven.goldAddition = 100;
    seven.ratioReducePriceUpgradeHero = 0.1f;
    seven.reduceTimeRebornHero = 4;
    seven.ratioDamageItem = 0.2f;
    seven.ratioHpHero = 0.05f;
    seven.rebornHeroImediate = true;
    EXPECT_EQ(VipBenefit::GetBenefit(7), seven);
    EXPECT_EQ(VipBenefit::GetBenefit(0), VipBenefit{});
    // Levels below 0 count as 0 and levels above 10 as 10.
    EXPECT_EQ(VipBenefit::GetBenefit(-3), VipBenefit{});
    EXPECT_EQ(VipBenefit::GetBenefit(15), VipBenefit::GetBenefit(10));
    EXPECT_FLOAT_EQ(VipBenefit::GetBenefit(4).ratioDamageItem, 0.1f);
    EXPECT_EQ(VipBenefit::GetBenefit(8).healthyTournamentAddition, 3);
    // Checked one level before and at the level where it starts: the gem shop ratio is 0 at level
    // 8 and 0.05 at 9, the crystal one follows at 10.
    EXPECT_EQ(VipBenefit::GetBenefit(8).ratioGemShop, 0.0f);
    EXPECT_FLOAT_EQ(VipBenefit::GetBenefit(9).ratioGemShop, 0.05f);
    EXPECT_EQ(VipBenefit::GetBenefit(9).ratioCrystalShop, 0.0f);
    EXPECT_FLOAT_EQ(VipBenefit::GetBenefit(10).ratioCrystalShop, 0.05f);

    // The current benefit follows the player level, with no separate VIP level to set.
    GameDatas::SetPlayerLevel(8);
    EXPECT_EQ(VipBenefit::current(), VipBenefit::GetBenefit(8));
}

TEST_F(EquipmentVipTest, VipBenefitLines) {
    // The text for ratioHpHero is left out, so its line appears below as the bare key. The gold
    // line gains a sprite tag that isn't part of its text.
    shell.texts = {{"vip_benefit_NoBenefit", "Base"},
                   {"vip_benefit_goldAddition", "Gold +{0}"},
                   {"vip_benefit_ratioReducePriceUpgradeHero", "Price -{0}%"},
                   {"vip_benefit_reduceTimeRebornHero", "Revive -{0}s"},
                   {"vip_benefit_ratioDamageItem", "Items +{0}%"},
                   {"vip_benefit_rebornHeroImediate", "Instant revive"},
                   {"vip_benefit_healthyTournamentAddition", "Lives +{0}"}};
    EXPECT_EQ(VipBenefit::GetBenefit(0).GetDescribes(), std::vector<std::string>{"Base"});
    EXPECT_EQ(VipBenefit::GetBenefit(8).GetDescribes(),
              (std::vector<std::string>{"Base", "Gold +100 <sprite name=\"gold\">", "Price -10%", "Revive -4s",
                                        "Items +20%", "vip_benefit_ratioHpHero", "Instant revive", "Lives +3"}));
}

TEST_F(EquipmentVipTest, PaymentsPayOrShowTheNoticeAndChangeNothing) {
    struct Case {
        bool gems;
        int balance;
        int price;
        bool paid;
        int after;
        int notices;
    } cases[] = {
        {false, 99, 100, false, 99, 1}, {false, 100, 100, true, 0, 0}, {true, 150, 40, true, 110, 0},
        {true, 0, 1, false, 0, 1},      {true, 5, -10, false, 5, 0},   {false, 5, -10, false, 5, 0},
        {true, 5, 0, true, 5, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from a new store and no listeners. The listener of the row before holds
        // a reference to that row's posts counter, which no longer exists.
        SetPrefs(MakeMemoryPrefStore());
        EventDispatcher::Clear();
        shell.noticesGem = shell.noticesCrystal = 0;
        c.gems ? GameDatas::SetGem(c.balance) : GameDatas::SetCrystal(c.balance);
        int posts = 0;
        // Added after the opening balance is set, so that only the payment itself can be counted.
        EventDispatcher::AddEvent(c.gems ? EventID::GemChanged : EventID::CrystalChanged,
                                  [&](const std::any&) { ++posts; });
        bool ran = false;
        if (c.gems)
            GamePurchaser::UseGem(c.price, [&] { ran = true; });
        else
            GamePurchaser::UseCrystal(c.price, [&] { ran = true; });
        std::string what = std::string(c.gems ? "gems " : "crystals ") + std::to_string(c.balance) + " price " +
                           std::to_string(c.price);
        EXPECT_EQ(ran, c.paid) << what;
        EXPECT_EQ(posts, c.paid ? 1 : 0) << what;
        EXPECT_EQ(c.gems ? GameDatas::Gem() : GameDatas::Crystal(), c.after) << what;
        EXPECT_EQ(c.gems ? shell.noticesGem : shell.noticesCrystal, c.notices) << what;
    }
    // Removes the last row's listener before SetGem can post an event to it, since its counter
    // went out of scope with the loop.
    EventDispatcher::Clear();
    GameDatas::SetGem(10);
    GamePurchaser::UseGem(10);
    EXPECT_EQ(GameDatas::Gem(), 0) << "a payment without a callback";
}

TEST_F(EquipmentVipTest, ItemStockCarriedAndLeftInTheInventory) {
    ASSERT_TRUE(ResourcesData::LoadItemDatabases(
        Json::parse(R"([{"itemID": "stuny", "maxUsed": 3}, {"itemID": 0, "maxUsed": 2}])")));
    const ItemDatabase* stuny = ResourcesData::GetItemDatabase(ItemID::stuny);
    ASSERT_NE(stuny, nullptr);
    // With 5 owned and at most 3 per battle, count() is 3. The inventory shows the remaining 2
    // while stuny is among the items used, and all 5 once another item is chosen instead.
    stuny->SetQuantity(5);
    GameDatas::SetItemsUsed({ItemID::stuny});
    EXPECT_EQ(stuny->count(), 3);
    EXPECT_EQ(stuny->countInventory(), 2);
    GameDatas::SetItemsUsed({ItemID::hellfire});
    EXPECT_EQ(stuny->countInventory(), 5);
    // Owning fewer than maxUsed limits the count to what is owned.
    stuny->SetQuantity(1);
    EXPECT_EQ(stuny->count(), 1);
    EXPECT_FALSE(ResourcesData::LoadItemDatabases(Json::parse(R"([{"itemID": "rock", "maxUsed": 1}])")));
}

} // namespace
} // namespace lw
