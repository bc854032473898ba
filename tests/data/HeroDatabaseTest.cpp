/*
 * Checks hero definitions against the player's stored progress: unlocking, levels, prices, skins,
 * stats and equipment. A test edits the pack's JSON if it needs to, calls LoadSound, and then
 * works on the const definitions it looks up. Their setters write to the player's saved state, not
 * to the definition, which is why a const hero can gain levels. Edits to the JSON take effect at
 * the next load, and a hero is looked up again after it. Listen and Count record the events that
 * the setters post.
 */
#include "data/HeroDatabase.h"

#include "ContentPackTest.h"
#include "data/ContentLoader.h"
#include "data/DylanDatabase.h"
#include "data/GameDatas.h"
#include "data/SourceLinks.h"

namespace lw {
namespace {

class HeroDatabaseTest : public test::ContentPackTest {
public:
    // Returns a reference, and an ASSERT needs a function returning void, so a missing hero is
    // reported with EXPECT. The first hero then stands in for it, which lets the test go on
    // without a null reference.
    const HeroDatabase& Hero(HeroID id) {
        const HeroDatabase* h = ResourcesData::GetHeroDatabase(id);
        EXPECT_NE(h, nullptr) << EnumName(id);
        return h ? *h : *ResourcesData::GetHeroDatabases().front();
    }
    // Arguments are kept by event in the order posted, so a test can check both how often an event
    // came and what it carried.
    std::map<int, std::vector<std::any>> posted;
    // Records from this call on. Tests call it after their preparation so that earlier events do
    // not count. The listener holds a pointer to the fixture, and the ID is copied because the
    // loop variable changes.
    void Listen(std::initializer_list<EventID> ids) {
        for (EventID id : ids)
            EventDispatcher::AddEvent(id, [this, id](const std::any& a) { posted[int(id)].push_back(a); });
    }
    // An event that was not posted gets an empty list from the lookup and counts as 0.
    size_t Count(EventID id) { return posted[int(id)].size(); }
};

TEST_F(HeroDatabaseTest, UnlockByStageByDailyGiftsOrByTheStoredFlag) {
    // The pack is edited before LoadSound, since definitions are built from the JSON at that
    // point.
    Json& dylan = EntryOf("heroes.json", "heroID", "dylan");
    dylan["unlockAwake"] = true;
    dylan["stageOpen"] = 5;
    EntryOf("heroes.json", "heroID", "cowboy")["dayFree"] = 3;
    LoadSound();

    // The stage rule includes its bound: with stageOpen 5, stage 4 leaves the hero locked and
    // stage 5 opens it.
    GameDatas::SetStageCurrent(4);
    EXPECT_FALSE(Hero(HeroID::dylan).unlocked());
    GameDatas::SetStageCurrent(5);
    EXPECT_TRUE(Hero(HeroID::dylan).unlocked());
    EXPECT_FALSE(GameDatas::IsUnlockedHero(HeroID::dylan)) << "nothing is stored";

    // The daily gift rule excludes its bound: with dayFree 3, three claimed days are not enough
    // and the fourth opens the hero.
    GameDatas::SetDayClaimDailyGift(3);
    EXPECT_FALSE(Hero(HeroID::cowboy).unlocked());
    GameDatas::SetDayClaimDailyGift(4);
    EXPECT_TRUE(Hero(HeroID::cowboy).unlocked());

    // No rule is set for this hero here, so the stored flag alone decides.
    EXPECT_FALSE(Hero(HeroID::kamui).unlocked());
    GameDatas::UnlockHero(HeroID::kamui);
    EXPECT_TRUE(Hero(HeroID::kamui).unlocked());
}

TEST_F(HeroDatabaseTest, LockedHeroesAreLentAtFullStrengthInLegendTournaments) {
    LoadSound();
    const HeroDatabase& kamui = Hero(HeroID::kamui);
    // The loan needs the tournament mode, the legend type, and either the open tournament board or
    // the battle scene. The test adds these one after another and then takes them away again.
    GameSetup::gameMode = GameMode::tournament;
    online.type = TournamentType::legend;
    shell.scene = "GameMenu";
    EXPECT_EQ(kamui.level(), 0) << "the tournament board is not open";
    shell.boardsOpen.insert("BoardTournament");
    // Level 36 is the cap and 18 the cap of each skill. The points left are the level minus both
    // skill levels, 36 - 18 - 18 = 0.
    EXPECT_EQ(kamui.level(), 36);
    EXPECT_EQ(kamui.basicLevel(), 18);
    EXPECT_EQ(kamui.mainSkillLevel(), 18);
    EXPECT_EQ(kamui.upgradePoint(), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(kamui.IsUnlockedIntrinsic(i)) << i;
    // With the board closed, the scene alone now has to keep the loan going.
    shell.boardsOpen.clear();
    shell.scene = "GamePlay";
    EXPECT_EQ(kamui.level(), 36) << "in the battle itself";

    online.type = TournamentType::normal;
    EXPECT_EQ(kamui.level(), 0) << "a normal tournament lends nothing";
    online.type = TournamentType::legend;
    // The type is back to legend, so the mode is the one condition that is missing.
    GameSetup::gameMode = GameMode::normal;
    EXPECT_EQ(kamui.level(), 0);
    EXPECT_FALSE(kamui.IsUnlockedIntrinsic(1));
    EXPECT_TRUE(EventLog::Captured().empty()) << "the rule stores nothing";
}

TEST_F(HeroDatabaseTest, ExperienceThresholdsAndLevelUps) {
    struct Case {
        int level;
        int exp;
    } thresholds[] = {{0, 3000},   {1, 3000},    {2, 4000},     {3, 5000},     {4, 7000},    {5, 9000},
                      {10, 27000}, {20, 260000}, {30, 2423000}, {35, 7395000}, {36, 9244000}};
    // Levels 0 and 1 share a threshold. Level 36 has one too although no level follows it, and the
    // cap check below relies on it for the full bar.
    for (const Case& c : thresholds)
        EXPECT_EQ(HeroDatabase::ExpForLevel(c.level), c.exp) << c.level;

    LoadSound();
    const HeroDatabase& andor = Hero(HeroID::andor);
    ASSERT_TRUE(andor.unlocked());
    ASSERT_EQ(andor.level(), 1);
    // The comparison is strict: exactly 3000 points stay in the bar, and more than 3000 are needed
    // to move on.
    andor.SetExp(3000);
    EXPECT_EQ(andor.level(), 1) << "equal to the threshold: a full bar, no level";
    EXPECT_EQ(andor.exp(), 3000);
    // The threshold is taken off on the way up, so 3500 - 3000 leaves 500 at level 2.
    andor.SetExp(3500);
    EXPECT_EQ(andor.level(), 2);
    EXPECT_EQ(andor.exp(), 500);
    andor.SetLevel(1);
    // Starting at level 1, the sum pays 3000, 4000 and 5000 for levels 2, 3 and 4 in turn, and the
    // 10 left over is less than the 7000 level 4 asks for.
    andor.SetExp(3000 + 4000 + 5000 + 10);
    EXPECT_EQ(andor.level(), 4) << "passes several levels at once";
    EXPECT_EQ(andor.exp(), 10);

    andor.SetLevel(36);
    // Stores 123 directly, without SetExp, so the test can tell a call that changes nothing from
    // one that writes some other value.
    GameDatas::SetHeroExpCurrent(HeroID::andor, 123);
    andor.SetExp(5'000'000);
    EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::andor), 36) << "nothing happens at the cap";
    EXPECT_EQ(GameDatas::GetHeroExpCurrent(HeroID::andor), 123);
    // At the cap exp() does not read the stored 123. It reports the threshold of level 36, so the
    // bar looks full.
    EXPECT_EQ(andor.exp(), 9'244'000);
    EXPECT_TRUE(andor.IsMaxLevel());

    Listen({EventID::HeroUpgraded});
    andor.SetLevel(9);
    andor.SetExp(2000);
    // Raises the level by one and empties the bar: the 2000 points collected at level 9 are
    // dropped, not carried over. One event comes from the three calls since Listen, so setting the
    // level or the points does not announce an upgrade.
    andor.UpgradeLevel();
    EXPECT_EQ(andor.level(), 10);
    EXPECT_EQ(andor.exp(), 0);
    ASSERT_EQ(Count(EventID::HeroUpgraded), 1u);
    EXPECT_EQ(*EventArg<HeroID>(posted[int(EventID::HeroUpgraded)][0]), HeroID::andor);
}

TEST_F(HeroDatabaseTest, LevelUpPriceFallsAsTheBarFillsAndWithVip) {
    LoadSound();
    const HeroDatabase& andor = Hero(HeroID::andor);
    struct Case {
        int level;
        int price;
    } atZero[] = {{0, 3000}, {1, 3200}, {2, 3400}, {5, 4400}, {10, 8100}, {20, 40300}, {30, 239300}, {35, 592600}};
    // The level is passed in, so prices for other levels can be asked while the hero itself stays
    // where it is, with an empty bar.
    for (const Case& c : atZero)
        EXPECT_EQ(andor.PriceUpgradeForLevel(c.level), c.price) << c.level;

    // Level 10 needs 27000 points, so 13500 is half a bar. Half of 8191 is 4095.5, which is cut to
    // whole hundreds and gives 4000.
    andor.SetLevel(10);
    GameDatas::SetHeroExpCurrent(HeroID::andor, 13500);
    EXPECT_EQ(andor.priceUpgradeForLevel(), 4000) << "half of 8191, times 0.01, whole hundreds";
    // 40000 is more than the 27000 needed. The open share of the bar stops at 0, so the price does
    // not turn negative.
    GameDatas::SetHeroExpCurrent(HeroID::andor, 40000);
    EXPECT_EQ(andor.priceUpgradeForLevel(), 0) << "an overfull bar costs nothing";

    // The bar is emptied first so that the discount is measured on the full price. It comes off
    // before the rounding: 8191 * 0.9 = 7371.9 gives 7300, whereas 90 percent of the rounded 8100
    // would be 7290 and give 7200.
    GameDatas::SetHeroExpCurrent(HeroID::andor, 0);
    GameDatas::SetPlayerLevel(2);
    EXPECT_EQ(andor.priceUpgradeForLevel(), 7300) << "VIP 2 takes 10 % off";
}

TEST_F(HeroDatabaseTest, UnlockPricesWithTheRemoteDiscount) {
    LoadSound();
    const HeroDatabase& dylan = Hero(HeroID::dylan);
    EXPECT_EQ(dylan.PriceUnlock(), 1000);
    // The remote discount is a percentage read when the price is asked, so no new load is needed:
    // 1000 less 30 percent is 700. The sale price is lower again, 700 * 0.7 = 490.
    online.discountUnlockHero = 30;
    EXPECT_EQ(dylan.PriceUnlock(), 700);
    EXPECT_EQ(dylan.PriceUnlockSale(), 490);
}

TEST_F(HeroDatabaseTest, UnlockRestartsTheRandomHeroOffer) {
    LoadSound();
    Listen({EventID::HeroUnlocked, EventID::BoardSaleChanged});
    // Unlock does more than set the stored flag: it posts the event and then sees to the random
    // hero offer. GameDatas::UnlockHero, used in other tests here, is the way to set the flag
    // without touching the offer.
    Hero(HeroID::dylan).Unlock();
    EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::dylan));
    ASSERT_EQ(Count(EventID::HeroUnlocked), 1u);
    EXPECT_EQ(*EventArg<HeroID>(posted[int(EventID::HeroUnlocked)][0]), HeroID::dylan);
    EXPECT_EQ(GameDatas::saleHeroID(), HeroID::fariosArcher) << "the first locked hero in content order";
    EXPECT_EQ(GameDatas::GetTimeLifeBoardSale("BoardSaleHeroRandom").ToUniversalTime(), DateTime::UtcNow().AddHours(26))
        << "the content's 24 hours, plus 2";
    // A restarted offer also starts again with no purchases counted.
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSaleHeroRandom"), 0);
    ASSERT_EQ(Count(EventID::BoardSaleChanged), 1u);
    EXPECT_EQ(*EventArg<std::string>(posted[int(EventID::BoardSaleChanged)][0]), "BoardSaleHeroRandom");

    // Unlocking a hero who is not on offer leaves the offer alone, so its event count stays at 1.
    Hero(HeroID::kamui).Unlock();
    EXPECT_EQ(GameDatas::saleHeroID(), HeroID::fariosArcher) << "the running offer stays";
    EXPECT_EQ(Count(EventID::BoardSaleChanged), 1u);

    // The next hero is again the first one still locked in content order. Dylan and kamui are
    // unlocked by now and are passed over.
    Hero(HeroID::fariosArcher).Unlock();
    EXPECT_EQ(GameDatas::saleHeroID(), HeroID::arine) << "the offered hero was bought: the next one";
    EXPECT_EQ(Count(EventID::BoardSaleChanged), 2u);
}

TEST_F(HeroDatabaseTest, UnlockingTheLastLockedHeroEndsTheOffer) {
    LoadSound();
    // The flags are set directly so that the sale logic first runs in the Unlock call below. Bloon
    // stays the one hero still locked.
    for (const auto& h : ResourcesData::GetHeroDatabases())
        if (h->heroID != HeroID::bloon)
            GameDatas::UnlockHero(h->heroID);
    // Stickmen is already unlocked, so the stored offer is out of date and Unlock has to look for
    // a replacement.
    GameDatas::SetSaleHeroID(HeroID::stickmen);
    Listen({EventID::BoardSaleChanged});
    Hero(HeroID::bloon).Unlock();
    EXPECT_EQ(GameDatas::saleHeroID(), HeroID::none);
    // Ending the offer clears the stored hero but posts no change, as no new offer has started.
    EXPECT_EQ(Count(EventID::BoardSaleChanged), 0u);
}

// A sale hero stored by an older content that has no definition now counts as not locked.
TEST_F(HeroDatabaseTest, AStoredSaleHeroWithoutDefinitionIsReplaced) {
    // Removes bloon by index, so this depends on bloon being the tenth entry of heroes.json.
    Content("heroes.json").erase(9);
    // The edited JSON has to be written out and the root set before Load, which reads the pack
    // from there.
    WritePack();
    Assets::SetRoot(root.string());
    // Installed without the check, which would refuse a pack without bloon.
    ContentLoadResult loaded = ContentLoader::Load();
    // Install takes over the loaded resources, so the result must not be used for them afterwards.
    ResourcesData::Install(std::move(loaded.resources));
    // The stored ID still names bloon, but a lookup finds no definition for it. Unlock must cope
    // with that and choose the first locked hero in content order.
    GameDatas::SetSaleHeroID(HeroID::bloon);
    Hero(HeroID::dylan).Unlock();
    EXPECT_EQ(GameDatas::saleHeroID(), HeroID::fariosArcher);
}

TEST_F(HeroDatabaseTest, SkillsIntrinsicsAndThePet) {
    LoadSound();
    const HeroDatabase& andor = Hero(HeroID::andor);
    Listen({EventID::HeroSkillLevelUpgraded, EventID::IntrinsicHeroUnlocked, EventID::HeroEquipPetChanged});
    // Level 5 grants five upgrade points. Two basic upgrades and one main upgrade spend three of
    // them and leave 2.
    andor.SetLevel(5);
    andor.UpgradeBasic();
    andor.UpgradeBasic();
    andor.UpgradeMainSkill();
    EXPECT_EQ(andor.basicLevel(), 2);
    EXPECT_EQ(andor.mainSkillLevel(), 1);
    EXPECT_EQ(andor.upgradePoint(), 2);
    // A reset posts the skill event as well, which explains the last 0 in the list below. The
    // argument is 0 for the basic attack and 1 for the main skill.
    andor.ResetBasic();
    EXPECT_EQ(andor.basicLevel(), 0);
    std::vector<int> skills;
    for (const std::any& a : posted[int(EventID::HeroSkillLevelUpgraded)])
        skills.push_back(*EventArg<int>(a));
    EXPECT_EQ(skills, (std::vector<int>{0, 0, 1, 0}));
    // SetBasicLevel takes the value as given and does not spend points, so a level 5 hero can be
    // put at 18, the cap. The main skill has its own cap and is not affected.
    andor.SetBasicLevel(18);
    EXPECT_TRUE(andor.isBasicMaxLevel());
    EXPECT_FALSE(andor.isMainSkillMaxLevel());

    // The hero is still at level 5, which is enough for the first intrinsic but not for the
    // second, which opens at level 8.
    EXPECT_TRUE(andor.IsCanUnlockIntrinsic(1));
    EXPECT_FALSE(andor.IsCanUnlockIntrinsic(2));
    EXPECT_FALSE(andor.IsCanUnlockIntrinsic(4)) << "no such intrinsic";
    andor.UnlockIntrinsic(1);
    EXPECT_TRUE(andor.IsUnlockedIntrinsic(1));
    ASSERT_EQ(Count(EventID::IntrinsicHeroUnlocked), 1u);
    using Intrinsic = std::pair<HeroID, int>;
    EXPECT_EQ(*EventArg<Intrinsic>(posted[int(EventID::IntrinsicHeroUnlocked)][0]), Intrinsic(HeroID::andor, 1));
    // Intrinsics are numbered from 1, so 3 picks the third icon and 0 has none.
    EXPECT_EQ(andor.GetIconIntrinsic(3), "i3");
    EXPECT_EQ(andor.GetIconIntrinsic(0), "");
    // Without a text the key itself comes back. Once the text exists, the level is filled into
    // {0}.
    EXPECT_EQ(andor.GetIntrinsicDescribeUnlock(2), "notice_unlockAtLevel");
    shell.texts["notice_unlockAtLevel"] = "Unlocks at level {0}";
    EXPECT_EQ(andor.GetIntrinsicDescribeUnlock(2), "Unlocks at level 8");

    EXPECT_EQ(andor.petEquipped(), PetID::none);
    andor.EquipPet(PetID::frozen);
    EXPECT_EQ(andor.petEquipped(), PetID::frozen);
    EXPECT_EQ(Count(EventID::HeroEquipPetChanged), 1u);
}

TEST_F(HeroDatabaseTest, SkinsAndTheTemplateLink) {
    // The arrays run in parallel, one entry per skin, so two sources with two avatars, images and
    // prices make two skins.
    Json& dylan = EntryOf("heroes.json", "heroID", "dylan");
    dylan["sources"] = test::J(R"(["Unit", "Map"])");
    dylan["avatars"] = test::J(R"(["dylan0", "dylan1"])");
    dylan["largeImages"] = test::J(R"(["dylanL0", "dylanL1"])");
    dylan["priceUnlockSkins"] = test::J("[0, 300]");
    LoadSound();
    const HeroDatabase& h = Hero(HeroID::dylan);
    EXPECT_EQ(h.maxSkin(), 2);
    EXPECT_EQ(h.source(), "Unit");
    h.SetSkinIndex(1);
    EXPECT_EQ(h.source(), "Map");
    EXPECT_EQ(h.avatar(), "dylan1");
    EXPECT_EQ(h.largeImage(), "dylanL1");
    EXPECT_EQ(h.GetSource(), "Map");
    // The link leads from a template back to the hero that uses it, and it must give the very same
    // definition object, not a copy.
    EXPECT_EQ(SourceLinks<HeroDatabase>::Find("Map"), &h);
    // The index is stored unchecked and corrected on reading: 5 is beyond the two skins, so the
    // hero shows skin 0.
    h.SetSkinIndex(5);
    EXPECT_EQ(h.skinIndex(), 0) << "a stored skin beyond the skins reads as skin 0";
    EXPECT_EQ(h.avatar(), "dylan0");
    // Skin 0 counts as unlocked without anything having been stored for it.
    EXPECT_TRUE(h.IsUnlockSkin(0));
    EXPECT_FALSE(h.IsUnlockSkin(1));
    h.UnlockSkin(1);
    EXPECT_TRUE(h.IsUnlockSkin(1));
    h.UnlockSkin(7);
    EXPECT_FALSE(h.IsUnlockSkin(7)) << "an unknown skin is not stored";
}

TEST_F(HeroDatabaseTest, StatsWithLevelSkillsAndVip) {
    LoadSound();
    const HeroDatabase& andor = Hero(HeroID::andor);
    andor.SetLevel(10);
    andor.SetBasicLevel(4);
    std::unique_ptr<HeroData> d = andor.GetData();
    ASSERT_NE(d, nullptr);
    // Health grows by 50 for each level after the first, nine steps at level 10, while damage
    // grows by 3 for each level of the basic skill.
    EXPECT_FLOAT_EQ(d->maxHp, 1000 + 50 * 9);
    EXPECT_FLOAT_EQ(d->damage, 100 + 3 * 4);
    EXPECT_FLOAT_EQ(d->timeReborn, 10);

    // Adds enough VIP levels for player level 5 to have one. The benefits of lower levels still
    // count at level 5, as the time taken off by VIP 3 shows.
    ResourcesData::SetCountVIPDatabases(11);
    GameDatas::SetPlayerLevel(5);
    d = andor.GetData();
    EXPECT_FLOAT_EQ(d->maxHp, (1000 + 50 * 9) * 1.05f);
    EXPECT_FLOAT_EQ(d->timeReborn, 6) << "VIP 3 takes 4 seconds off";
    // A rebirth time of 3 seconds is less than the 4 that VIP takes off, so the result would be -1
    // without the lower bound. The VIP count is set again because the pack was loaded anew.
    Content("heroes.json")[0]["data"]["timeReborn"] = 3;
    LoadSound();
    ResourcesData::SetCountVIPDatabases(11);
    EXPECT_FLOAT_EQ(Hero(HeroID::andor).GetData()->timeReborn, 0) << "never below 0";

    const HeroDatabase& dylan = Hero(HeroID::dylan);
    GameDatas::SetPlayerLevel(0);
    EXPECT_EQ(dylan.level(), 0) << "locked";
    // The growth formula has no lower bound at level 1: level 0 is one step below it, 1000 + 50 *
    // (0 - 1) = 950.
    EXPECT_FLOAT_EQ(dylan.GetData()->maxHp, 1000 - 50) << "a locked hero's stats are those of level 0";
    EXPECT_FLOAT_EQ(DataAs<AttackData>(dylan.data.get())->maxHp, 1000) << "the authored record is untouched";
}

TEST_F(HeroDatabaseTest, EquipmentCollection) {
    LoadSound();
    const HeroDatabase& andor = Hero(HeroID::andor);
    Listen({EventID::HeroEquipmentChanged});
    // Pieces get the keys 0, 1 and 2 in the order added.
    andor.AddEquipment({EquipmentID::skull, 1, 1, false});
    andor.AddEquipment({EquipmentID::gold, 3, 11, false});
    andor.AddEquipment({EquipmentID::armor, 1, 1, false});
    EXPECT_EQ(andor.GetEquipments().begin()->first, 0);
    // Removing the last key frees it, since a new piece takes the key after the highest one left:
    // 1 + 1 = 2. A key is therefore no lasting name for a piece.
    andor.RemoveEquipment(2);
    andor.AddEquipment({EquipmentID::clock, 1, 1, false});
    EXPECT_EQ(andor.GetEquipments().rbegin()->first, 2) << "the key after the last";

    andor.UseEquipment(0);
    andor.UseEquipment(1);
    // Key 9 does not exist, so nothing more is worn and the count stays at 2, though the change
    // event is still posted.
    andor.UseEquipment(9);
    EXPECT_EQ(andor.countEquipmentUsed(), 2);
    // The abilities are those of the worn pieces, keys 0 and 1. The clock at key 2 has been added
    // but not put on.
    EquipmentAbilities e = andor.GetEquipmentAbilities();
    EXPECT_FLOAT_EQ(e.increaseRatioCrit, 0.02f);
    EXPECT_FLOAT_EQ(e.increasePecentageGoldFromKillEnemies, 0.16f);
    EXPECT_FLOAT_EQ(e.decreaseTimeRevivalHero, 0) << "the clock is not worn";

    andor.UpgradeLevelEquipment(0);
    andor.SetLevelEquipment(1, 30);
    // Returns the key together with the changed piece. Raising the rank keeps the level, which is
    // still the 2 reached by the upgrade above.
    auto [id, rank] = andor.UpgradeRankEquipment(0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(rank.rank, 2);
    EXPECT_EQ(rank.level, 2);
    // Goes straight to the top rank, 5, in one call and posts one event, not one per rank gained.
    EXPECT_EQ(andor.UpgradeMaxRankEquipment(1).second.rank, 5);
    andor.UnUseEquipment(1);
    EXPECT_EQ(andor.countEquipmentUsed(), 1);
    EXPECT_EQ(andor.GetEquipments().at(1).level, 30);

    size_t events = Count(EventID::HeroEquipmentChanged);
    // The 13 events are four pieces added, one removed, three put on, two level changes, two rank
    // changes and one taken off, which makes 12, plus none for reads: the thirteenth is the call
    // for the missing key 9, counted among the three put on.
    EXPECT_EQ(events, 13u) << "every change, even of a missing key when worn or taken off";
    andor.UpgradeLevelEquipment(42);
    andor.RemoveEquipment(42);
    EXPECT_EQ(Count(EventID::HeroEquipmentChanged), events) << "a missing key changes nothing";
}

} // namespace
} // namespace lw
