/*
 * Drives the static getters and setters of GameDatas and checks what they leave in the preference
 * store beneath. Stored values are reached on three levels: through GameDatas, through SavePrefs
 * with the plain key, and through Prefs() with the key exactly as stored. Derived values such as
 * VIP levels, battle pass levels and star sums are traced from a written number to the level, the
 * remainder and the events that follow. Where earlier data would disturb a case, a new in-memory
 * store is put in place first. Listeners on EventDispatcher record what was posted, and in what
 * order.
 */
#include "data/GameDatas.h"

#include "DataTestSupport.h"
#include "data/EncodingData.h"
#include "data/QuestValue.h"
#include "data/SavePrefs.h"
#include "platform/PrefStore.h"

#include <climits>
#include <functional>
#include <vector>

namespace lw {
namespace {

class GameDatasTest : public test::DataTest {};

// Each expectation here is the default a getter supplies when its key is missing, which is not
// always zero: the lineups already hold starting heroes, towers and items. The key check has to
// stay last, because it proves that none of the reads above saved its default.
TEST_F(GameDatasTest, FreshStoreReadsAsANewPlayer) {
    EXPECT_EQ(GameDatas::StageCurrent(), 1);
    EXPECT_EQ(GameDatas::WorldMapIndex(), 1);
    EXPECT_EQ(GameDatas::GetStarsStage(3, GameLevel::hard), 0);
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::Crystal(), 0);
    EXPECT_EQ(GameDatas::Badges(), 0);
    EXPECT_EQ(GameDatas::towersUsed(),
              (std::vector<TowerID>{TowerID::turret, TowerID::trooper, TowerID::archer, TowerID::wizard}));
    EXPECT_EQ(GameDatas::heroesUsed(), std::vector<HeroID>{HeroID::andor});
    EXPECT_EQ(GameDatas::itemsUsed(), (std::vector<ItemID>{ItemID::hellfire, ItemID::dynamicBox}));
    EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::kamui), 1);
    EXPECT_EQ(GameDatas::GetPetLevel(PetID::bats), 1);
    EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::andor), PetID::none);
    EXPECT_TRUE(GameDatas::IsHeroSkinUnlocked(HeroID::andor, 0));
    EXPECT_FALSE(GameDatas::IsHeroSkinUnlocked(HeroID::andor, 1));
    EXPECT_TRUE(GameDatas::GetEquipmentHero(HeroID::andor).empty());
    EXPECT_EQ(GameDatas::playerLevel(), 0);
    EXPECT_EQ(GameDatas::battlePassLevel(), 1);
    EXPECT_TRUE(GameDatas::timeBattlePass().IsDefault());
    EXPECT_EQ(GameDatas::indexAdsReward(), 1);
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 1);
    EXPECT_EQ(GameDatas::countInterstitialToShowRemoveAds(), 10);
    EXPECT_EQ(GameDatas::salePetID(), PetID::none);
    EXPECT_EQ(GameDatas::saleHeroID(), HeroID::none);
    EXPECT_EQ(GameDatas::Graphic(), 2);
    EXPECT_EQ(GameDatas::national(), 0);
    EXPECT_FALSE(GameDatas::removeAdsForever());
    EXPECT_FALSE(GameDatas::HasPremium());
    EXPECT_FALSE(GameDatas::HasClaimPremium());
    EXPECT_TRUE(GameDatas::specialPetsID().empty());
    EXPECT_EQ(GameDatas::boardSalePopEnd(), "");
    EXPECT_TRUE(Prefs().Keys().empty()) << "reading writes nothing";
}

// Both switches are on together, so the test fixes the combined result and does not tell which
// switch drives which number.
TEST_F(GameDatasTest, DeveloperSwitchesChangeTheFreshDefaults) {
    GameSettings s;
    s.openMap = true;
    s.fullUpgradeTowerPoint = true;
    GameSettings::SetInstance(s);
    EXPECT_EQ(GameDatas::StageCurrent(), 60);
    EXPECT_EQ(GameDatas::GetStars(), 999);
    EXPECT_EQ(GameDatas::Badges(), 9999);
    GameDatas::SetBadges(5);
    EXPECT_EQ(GameDatas::Badges(), 5);
}

// Keys exactly as other builds and the cloud backup know them.
TEST_F(GameDatasTest, StoredKeysEmbedEnumerationNamesAndNumbers) {
    struct Case {
        std::function<void()> write;
        const char* key;
        // True when the value is a number, whose key is stored in encoded form; text values such
        // as lineups and times keep their key as written. An enumeration value without a name
        // falls back to its number, so HeroID(42) gives "HeroLevel42".
        bool number;
    } cases[] = {
        {[] { GameDatas::SetStarsStage(3, GameLevel::hard, 2); }, "StarsLevelhardStage3", true},
        {[] { GameDatas::SetStarsOldStage(12, GameLevel::veryHard, 1); }, "StarsOldLevelveryHardStage12", true},
        {[] { GameDatas::SetHeroLevel(HeroID::andor, 4); }, "HeroLevelandor", true},
        {[] { GameDatas::UnlockIntrinsicHero(HeroID::arine, 2); }, "HeroIntrinsic2Unlockedarine", true},
        {[] { GameDatas::SetHeroSkillLevel(HeroID::fariosArcher, "main", 3); }, "HerofariosArcherSkillmainLevel", true},
        {[] { GameDatas::UnlockHeroSkin(HeroID::bloon, 1); }, "HerobloonSkin1Unlocked", true},
        {[] { GameDatas::SetPetEquippedHero(HeroID::dylan, PetID::ducky); }, "PetEquippedHerodylan", true},
        {[] { GameDatas::UnlockTower(TowerID::ice); }, "TowerUnlockedice", true},
        {[] { GameDatas::SetTowerSkillLevel(TowerID::alien, 2); }, "TowerSkillLevelalien", true},
        {[] { GameDatas::UnlockPet(PetID::gobest); }, "PetUnlockedgobest", true},
        {[] { GameDatas::SetItemQuantity(ItemID::omen_clara, 2); }, "QuantityItemomen_clara", true},
        {[] { GameDatas::SetHeroLevel(HeroID(42), 2); }, "HeroLevel42", true},
        {[] { GameDatas::SetCountPlayTournament(TournamentType::legend, 1); }, "CountPlayTournamentlegend", true},
        {[] { GameDatas::SetClaimedRewardVIP(3, true); }, "ClaimedRewardVIP3", true},
        {[] { GameDatas::SetBattlePassEliteClaimed(2, true); }, "BattlePassEliteClaimedLevel2", true},
        {[] { GameDatas::SetIsEliteBattlePass(true); }, "IsBattlePassElite", true},
        {[] { GameDatas::SetCountPopBoardSale("BoardSalePet", 1); }, "CountPopBoardSalePet", true},
        {[] {
             GameDatas::SetEquipmentHero(HeroID::kamui, {{0, {EquipmentID::ring, 1, 1, true}}});
         },
         "EquipmentsHerokamui", false},
        {[] { GameDatas::SetTimeLoadItem(ItemID::stuny, DateTime::UtcNow()); }, "TimeLoadItemstuny", false},
        {[] { GameDatas::SetTimeLifeBoardSale("BoardSaleGem", DateTime::UtcNow()); }, "TimeLifeBoardSaleGem", false},
        {[] { GameDatas::SetSpecialPetsID({PetID::angel}); }, "SpecialPetsID", false},
    };
    for (const Case& c : cases) {
        // Starting from an empty store lets the comparison below demand exactly one key, so a
        // setter that wrote a second key would fail as well.
        SetPrefs(MakeMemoryPrefStore());
        c.write();
        std::string stored = c.number ? EncodingData::Encode(std::string_view(c.key)) : std::string(c.key);
        EXPECT_EQ(Prefs().Keys(), std::vector<std::string>{stored}) << c.key;
    }
}

// Every setter with a change event stores first, then posts with the
// documented argument; the graphics setting alone posts first.
TEST_F(GameDatasTest, SettersPostTheirEventAfterStoring) {
    // One setter with its event. The stored check is called twice, inside the listener and after
    // the setter, and that is how the order of storing and posting becomes visible. The values for
    // points stay below the first level's need (120 of 300, 30 of 75), so no level is passed on
    // the way.
    struct Case {
        const char* name;
        EventID event;
        std::function<void()> set;
        std::function<bool()> stored;
        std::function<bool(const std::any&)> argument;
        bool postsBeforeStoring = false;
    };
    // EventArg is tested before it is dereferenced, so an argument of another type counts as a
    // mismatch instead of being read.
    auto isInt = [](int v) { return [v](const std::any& a) { return EventArg<int>(a) && *EventArg<int>(a) == v; }; };
    // Events without an argument must carry an empty std::any, not a zero or a default value.
    auto none = [](const std::any& a) { return !a.has_value(); };
    auto isHero = [](HeroID h) {
        return [h](const std::any& a) { return EventArg<HeroID>(a) && *EventArg<HeroID>(a) == h; };
    };
    // Taken once and captured by value, so that the setter, the getter check and the argument
    // check all compare the same instant.
    const DateTime when = DateTime::UtcNow().AddHours(3);
    std::vector<Case> cases = {
        {"Gem", EventID::GemChanged, [] { GameDatas::SetGem(150); }, [] { return GameDatas::Gem() == 150; },
         isInt(150)},
        {"Crystal", EventID::CrystalChanged, [] { GameDatas::SetCrystal(7); }, [] { return GameDatas::Crystal() == 7; },
         isInt(7)},
        {"Badges", EventID::BadgesChanged, [] { GameDatas::SetBadges(12); }, [] { return GameDatas::Badges() == 12; },
         isInt(12)},
        {"WorldMapIndex", EventID::WorldMapChanged, [] { GameDatas::SetWorldMapIndex(2); },
         [] { return GameDatas::WorldMapIndex() == 2; }, isInt(2)},
        {"towersUsed", EventID::TowersUsedChanged,
         [] {
             // The empty slot is part of the lineup: TowerID::none has to survive both the store
             // and the event argument.
             GameDatas::SetTowersUsed({TowerID::ice, TowerID::none});
         },
         [] {
             return GameDatas::towersUsed() == std::vector<TowerID>{TowerID::ice, TowerID::none};
         },
         [](const std::any& a) {
             auto* l = EventArg<std::vector<TowerID>>(a);
             return l && *l == std::vector<TowerID>{TowerID::ice, TowerID::none};
         }},
        {"heroesUsed", EventID::HeroesUsedChanged, [] { GameDatas::SetHeroesUsed({HeroID::kamui}); },
         [] { return GameDatas::heroesUsed() == std::vector<HeroID>{HeroID::kamui}; },
         [](const std::any& a) {
             auto* l = EventArg<std::vector<HeroID>>(a);
             return l && *l == std::vector<HeroID>{HeroID::kamui};
         }},
        {"itemsUsed", EventID::ItemsUsedChanged, [] { GameDatas::SetItemsUsed({ItemID::stuny}); },
         [] { return GameDatas::itemsUsed() == std::vector<ItemID>{ItemID::stuny}; },
         [](const std::any& a) {
             auto* l = EventArg<std::vector<ItemID>>(a);
             return l && *l == std::vector<ItemID>{ItemID::stuny};
         }},
        {"HeroSkin", EventID::HeroSkinChanged, [] { GameDatas::SetHeroSkin(HeroID::wukong, 2); },
         [] { return GameDatas::GetHeroSkin(HeroID::wukong) == 2; }, isHero(HeroID::wukong)},
        {"UnlockHeroSkin", EventID::HeroSkinChanged, [] { GameDatas::UnlockHeroSkin(HeroID::cowboy, 1); },
         [] { return GameDatas::IsHeroSkinUnlocked(HeroID::cowboy, 1); }, isHero(HeroID::cowboy)},
        {"ItemQuantity", EventID::ItemsQuantityChanged, [] { GameDatas::SetItemQuantity(ItemID::energyBox, 4); },
         [] { return GameDatas::GetItemQuantity(ItemID::energyBox) == 4; },
         [](const std::any& a) { return EventArg<ItemID>(a) && *EventArg<ItemID>(a) == ItemID::energyBox; }},
        {"playerLevel", EventID::VIPLevelChanged, [] { GameDatas::SetPlayerLevel(3); },
         [] { return GameDatas::playerLevel() == 3; }, none},
        {"playerExpCurrent", EventID::PlayerExpCurrentChanged, [] { GameDatas::SetPlayerExpCurrent(120); },
         [] { return GameDatas::playerExpCurrent() == 120; }, none},
        {"battlePassLevel", EventID::BattlePassLevelChanged, [] { GameDatas::SetBattlePassLevel(4); },
         [] { return GameDatas::battlePassLevel() == 4; }, isInt(4)},
        {"IsEliteBattlePass", EventID::BattlePassLevelChanged, [] { GameDatas::SetIsEliteBattlePass(true); },
         [] { return GameDatas::IsEliteBattlePass(); }, isInt(1)},
        {"battlePassPoint", EventID::BattlePassPointChanged, [] { GameDatas::SetBattlePassPoint(30); },
         [] { return GameDatas::battlePassPoint() == 30; }, isInt(30)},
        {"timeAdsReward", EventID::TimeAdsRewardChanged, [when] { GameDatas::SetTimeAdsReward(when); },
         [when] { return GameDatas::timeAdsReward() == when; },
         [when](const std::any& a) { return EventArg<DateTime>(a) && *EventArg<DateTime>(a) == when; }},
        {"indexAdsReward", EventID::IndexAdsRewardChanged, [] { GameDatas::SetIndexAdsReward(3); },
         [] { return GameDatas::indexAdsReward() == 3; }, isInt(3)},
        {"dayClaimDailyGift", EventID::DayClaimDailyGiftChanged, [] { GameDatas::SetDayClaimDailyGift(5); },
         [] { return GameDatas::dayClaimDailyGift() == 5; }, none},
        {"premiumIndex", EventID::PremiumChanged, [] { GameDatas::SetPremiumIndex(2); },
         [] { return GameDatas::premiumIndex() == 2; }, none},
        {"national", EventID::NationalChanged, [] { GameDatas::SetNational(-3); },
         [] { return GameDatas::national() == -3; }, none},
        {"removeAdsForever", EventID::RemoveAdsForeverChanged, [] { GameDatas::SetRemoveAdsForever(true); },
         [] { return GameDatas::removeAdsForever(); }, none},
        {"playerName", EventID::PlayerNameChanged, [] { GameDatas::SetPlayerName("Ann"); },
         [] { return GameDatas::playerName() == "Ann"; },
         [](const std::any& a) { return EventArg<std::string>(a) && *EventArg<std::string>(a) == "Ann"; }},
        {"Graphic", EventID::GraphicChanged, [] { GameDatas::SetGraphic(0); }, [] { return GameDatas::Graphic() == 0; },
         isInt(0), true},
    };
    for (const Case& c : cases) {
        SetPrefs(MakeMemoryPrefStore());
        // The listener of the previous round holds references to that round's local variables, so
        // it must be gone before another setter can post the same event.
        EventDispatcher::Clear();
        int calls = 0;
        bool storedAtPost = false;
        bool argumentOk = false;
        EventDispatcher::AddEvent(c.event, [&](const std::any& a) {
            ++calls;
            // Reading the store from within the listener shows whether the new value was already
            // there at the moment of the post.
            storedAtPost = c.stored();
            argumentOk = c.argument(a);
        });
        c.set();
        EXPECT_EQ(calls, 1) << c.name;
        // For the graphics setting the read inside the listener must still miss the new value: an
        // empty store reads 2 and the case sets 0. Every other row expects the value to be in
        // place.
        EXPECT_EQ(storedAtPost, !c.postsBeforeStoring) << c.name;
        EXPECT_TRUE(argumentOk) << c.name;
        EXPECT_TRUE(c.stored()) << c.name;
    }
}

TEST_F(GameDatasTest, SettersWithoutAnEventPostNothing) {
    int posts = 0;
    // Listens on the numbers 0 to 45. An event with a higher number would go unnoticed, so the
    // bound has to grow with the enumeration for the zero below to keep its meaning.
    for (int id = 0; id <= 45; ++id)
        EventDispatcher::AddEvent(EventID(id), [&](const std::any&) { ++posts; });
    GameDatas::SetStarsStage(1, GameLevel::normal, 3);
    GameDatas::SetStageCurrent(4);
    GameDatas::UnlockHero(HeroID::arine);
    GameDatas::SetHeroLevel(HeroID::arine, 3);
    GameDatas::SetEquipmentHero(HeroID::arine, {});
    GameDatas::SetTimePremium(DateTime::UtcNow());
    GameDatas::SetCountBuyBoardSale("BoardSaleGem", 1);
    GameDatas::SetClaimedRewardVIP(1, true);
    // The special-pet list posts nothing: the item lineup's event is no place for pet numbers.
    GameDatas::SetSpecialPetsID({PetID::angel, PetID::frozen});
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(GameDatas::specialPetsID(), (std::vector<PetID>{PetID::angel, PetID::frozen}));
}

// A flag is compared with 1 and not with "anything but zero", so a stored 2 or -1 reads as false.
TEST_F(GameDatasTest, FlagsAreTrueOnlyForAStoredOne) {
    for (int stored : {1, 0, 2, -1}) {
        SavePrefs::SetInt("RemoveAdsForever", stored);
        EXPECT_EQ(GameDatas::removeAdsForever(), stored == 1) << stored;
    }
    GameDatas::SetRateOnStore(true);
    // The fallback of -1 separates a stored 0 from a missing key: switching a flag off must write
    // 0 and not delete the key.
    EXPECT_EQ(SavePrefs::GetInt("RateOnStore", -1), 1);
    GameDatas::SetRateOnStore(false);
    EXPECT_EQ(SavePrefs::GetInt("RateOnStore", -1), 0);
}

TEST_F(GameDatasTest, StageCurrentOnlyRisesAndSendsOneAttributionEventPerRise) {
    GameSettings s;
    s.tokenStageRaised = "abc123";
    GameSettings::SetInstance(s);
    GameDatas::SetStageCurrent(7);
    // The rise from 1 to 7 has already sent an event of its own; it is dropped so that the counts
    // below start from nothing.
    online.attributions.clear();
    // A lower stage, as when an old stage is played again, neither changes the stored stage nor
    // sends anything.
    GameDatas::SetStageCurrent(5);
    EXPECT_EQ(GameDatas::StageCurrent(), 7);
    EXPECT_TRUE(online.attributions.empty());
    GameDatas::SetStageCurrent(8);
    EXPECT_EQ(GameDatas::StageCurrent(), 8);
    EXPECT_EQ(online.attributions, std::vector<std::string>{"abc123"});
    // An equal stage is no rise, so the count stays at one.
    GameDatas::SetStageCurrent(8);
    EXPECT_EQ(online.attributions.size(), 1u);
}

TEST_F(GameDatasTest, StarsKeepTheBestAndSumUpToTheCurrentStage) {
    GameDatas::SetStarsStage(3, GameLevel::hard, 3);
    GameDatas::SetStarsStage(3, GameLevel::hard, 2);
    EXPECT_EQ(GameDatas::GetStarsStage(3, GameLevel::hard), 3);
    // The old-stage stars live under keys of their own but follow the same rule: a worse result of
    // 1 leaves the 2 in place.
    GameDatas::SetStarsOldStage(3, GameLevel::hard, 2);
    GameDatas::SetStarsOldStage(3, GameLevel::hard, 1);
    EXPECT_EQ(GameDatas::GetStarsOldStage(3, GameLevel::hard), 2);

    // The formula gives stages 1 to 5 the stars 2, 3, 1, 2 and 3, so a sum that stops one stage
    // early or late comes out different.
    for (int stage = 1; stage <= 5; ++stage)
        GameDatas::SetStarsStage(stage, GameLevel::normal, stage % 3 + 1);
    // With stage 4 as the current one, its 2 stars are counted and the 3 stars of stage 5 are not:
    // 2 + 3 + 1 + 2 = 8.
    GameDatas::SetStageCurrent(4);
    EXPECT_EQ(GameDatas::GetStars(GameLevel::normal), 2 + 3 + 1 + 2);
    // Without a difficulty the sum runs over the difficulties: 8 from normal and 3 from stage 3 at
    // hard. The 2 old-stage stars stay out, or the result would be 13.
    EXPECT_EQ(GameDatas::GetStars(), 8 + 3);
}

TEST_F(GameDatasTest, HeroSlotsOpenWithTheStage) {
    // The field next is the stage that opens the following slot: 3 while one slot is open, 5 while
    // two are, and 0 once all three are open.
    struct Case {
        int stage;
        int slots;
        int next;
    } cases[] = {{1, 1, 3}, {2, 1, 3}, {3, 2, 5}, {4, 2, 5}, {5, 3, 0}, {40, 3, 0}};
    for (const Case& c : cases) {
        // Written straight to the store, so the case does not depend on SetStageCurrent and its
        // rule of only rising.
        SavePrefs::SetInt("StageCurrent", c.stage);
        EXPECT_EQ(GameDatas::maxSlotHero(), c.slots) << c.stage;
        EXPECT_EQ(GameDatas::stageRequireUnlockHeroSlot(), c.next) << c.stage;
    }
}

TEST_F(GameDatasTest, GemRisesCountTowardsTheEarnedGemsQuest) {
    // Only increases are counted: 0 to 100 adds 100, 100 to 150 adds 50, and the drop to 120 takes
    // nothing away, which leaves 150.
    GameDatas::SetGem(100);
    GameDatas::SetGem(150);
    GameDatas::SetGem(120);
    EXPECT_EQ(QuestValue::countEarnGemQuest(), 150);
    EXPECT_EQ(SavePrefs::GetInt("CountEarnGemQuest", 0), 150);
    // A counter near the top stays at the top instead of wrapping round.
    QuestValue::SetCountEarnGemQuest(INT_MAX - 10);
    // The gems go from 120 to 200, a gain of 80, while the counter has room for only 10 more.
    GameDatas::SetGem(200);
    EXPECT_EQ(QuestValue::countEarnGemQuest(), INT_MAX);
}

TEST_F(GameDatasTest, LineupsReadEmptyForEmptyOrDamagedText) {
    // A key that holds empty or broken text is not the same as a missing key: the first reads as
    // an empty lineup, the second as the default lineup with andor. Heroes are stored by number
    // and in order, so "[3, 1]" gives arine and then andor.
    struct Case {
        const char* stored;
        std::vector<HeroID> expected;
    } cases[] = {
        {"[]", {}},    {"", {}},          {"[3, 1]", {HeroID::arine, HeroID::andor}},
        {"[1, 2", {}}, {"{\"a\":1}", {}}, {"null", {}},
    };
    for (const Case& c : cases) {
        SavePrefs::SetString("HeroesUsed", c.stored);
        EXPECT_EQ(GameDatas::heroesUsed(), c.expected) << c.stored;
    }
    // An object cut off in the middle gives no equipment at all, not the part before the break.
    SavePrefs::SetString("EquipmentsHeroandor", "{\"0\": {\"Item1\": ");
    EXPECT_TRUE(GameDatas::GetEquipmentHero(HeroID::andor).empty());
}

// The map is keyed by slot number, and each hero has a key of his own, so writing one hero's
// equipment leaves the others empty.
TEST_F(GameDatasTest, EquipmentRecordsRoundTrip) {
    HeroEquipments items{{0, {EquipmentID::clock, 2, 5, true}}, {1, {EquipmentID::stun, 1, 1, false}}};
    GameDatas::SetEquipmentHero(HeroID::spiderman, items);
    EXPECT_EQ(GameDatas::GetEquipmentHero(HeroID::spiderman), items);
    EXPECT_TRUE(GameDatas::GetEquipmentHero(HeroID::stickmen).empty());
}

// 3 VIP definitions: top level 2, and levels 1 and 2 both need 1,050 points.
TEST_F(GameDatasTest, VipPointsPassLevelsAndStoreTheRest) {
    ResourcesData::SetCountVIPDatabases(3);
    int levelPosts = 0;
    EventDispatcher::AddEvent(EventID::VIPLevelChanged, [&](const std::any&) { ++levelPosts; });
    EXPECT_EQ(GameDatas::ExpPlayerForLevel(0), 300);
    EXPECT_EQ(GameDatas::ExpPlayerForLevel(1), 1050);
    EXPECT_EQ(GameDatas::ExpPlayerForLevel(2), 1050);

    // From level 0, 1400 points pay 300 for level 1 and 1050 for level 2, which leaves 50. Each
    // level passed posts its own event, hence two posts.
    GameDatas::SetPlayerExpCurrent(1400);
    EXPECT_EQ(levelPosts, 2);
    EXPECT_EQ(GameDatas::playerLevel(), 2);
    EXPECT_EQ(SavePrefs::GetInt("PlayerExpCurrent", -1), 50);
    // The store holds the remainder of 50, but at the top level the getter reports the full need
    // of 1050 instead.
    EXPECT_EQ(GameDatas::playerExpCurrent(), 1050) << "a full bar at the top";

    SetPrefs(MakeMemoryPrefStore());
    // Meeting the need exactly is enough here: 300 points pass level 0 and leave 0. The battle
    // pass differs and asks for one point more.
    GameDatas::SetPlayerExpCurrent(300);
    EXPECT_EQ(GameDatas::playerLevel(), 1);
    EXPECT_EQ(GameDatas::playerExpCurrent(), 0);

    // At the top the stored level grows past the cap; readers see the cap.
    SetPrefs(MakeMemoryPrefStore());
    SavePrefs::SetInt("PlayerLevel", 2);
    // Two rounds of 1050 are paid, 2200 - 1050 - 1050 = 100. The stored level still ends at 3 and
    // not 4, which fits each round adding one to the capped reading of 2.
    GameDatas::SetPlayerExpCurrent(2200);
    EXPECT_EQ(GameDatas::playerLevel(), 2);
    EXPECT_EQ(SavePrefs::GetInt("PlayerLevel", 0), 3);
    EXPECT_EQ(SavePrefs::GetInt("PlayerExpCurrent", -1), 100);
}

// The level is kept in memory between reads; every road that changes the
// stored level is seen by the next read.
TEST_F(GameDatasTest, TheKeptPlayerLevelFollowsEveryWriteOfTheStore) {
    // Eleven definitions put the top at level 10, so none of the levels used below is cut by the
    // cap.
    ResourcesData::SetCountVIPDatabases(11);
    struct Case {
        const char* name;
        std::function<void()> write;
        int expected;
    };
    const std::vector<Case> cases = {
        {"the game's own setter", [] { GameDatas::SetPlayerLevel(4); }, 4},
        {"a plain stored write", [] { SavePrefs::SetInt("PlayerLevel", 5); }, 5},
        {"the key deleted", [] { SavePrefs::DeleteKey("PlayerLevel"); }, 0},
        {"the store emptied", [] { SavePrefs::DeleteAll(); }, 0},
        {"a restored image",
         [] {
             // Puts the data in below SavePrefs, so both key and value must already be in stored
             // form: a number is kept as the encoded text of a float.
             EXPECT_TRUE(ReplacePrefs(Prefs(), {{EncodingData::Encode("PlayerLevel"), EncodingData::Encode(6.f)}}));
         },
         6},
        {"another store put in place",
         [] {
             auto store = MakeMemoryPrefStore();
             store->SetString(EncodingData::Encode("PlayerLevel"), EncodingData::Encode(7.f));
             SetPrefs(std::move(store));
         },
         7},
        {"a batch taken back",
         [] {
             SetPrefs(MakeMemoryPrefStore([](std::string_view) { return true; }));
             // This read makes 0 the kept level before the batch begins. After the batch the level
             // must be 0 again, so the 8 written inside it may remain neither in the store nor in
             // the kept copy.
             EXPECT_EQ(GameDatas::playerLevel(), 0);
             PrefBatch batch;
             SavePrefs::SetInt("PlayerLevel", 8);
             batch.Commit();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPrefs(MakeMemoryPrefStore());
        SavePrefs::SetInt("PlayerLevel", 3);
        // The read is more than a check: it fills the kept level with 3. Without it the read after
        // the write would go to the store anyway, and an outdated copy could not show up.
        ASSERT_EQ(GameDatas::playerLevel(), 3);
        c.write();
        EXPECT_EQ(GameDatas::playerLevel(), c.expected);
    }
}

TEST_F(GameDatasTest, VipPointNeedsFollowTheGrowthTable) {
    ResourcesData::SetCountVIPDatabases(11);
    // The needs fit steps that grow by half, added up and cut to whole points: 300, then +750,
    // +1125, +1687.5 and so on. Level 3 comes to 3862.5 and is listed as 3862, so the fraction is
    // carried along and dropped only in the result.
    const int needs[] = {300, 1050, 2175, 3862, 6393, 10190, 15885, 24428, 37243, 56465};
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(GameDatas::ExpPlayerForLevel(level), needs[level]) << level;
    // The top level has no next level to pay for and repeats the need of level 9.
    EXPECT_EQ(GameDatas::ExpPlayerForLevel(10), 56465);
}

// With no definition or just one there is no level above 0. The points must then be stored whole,
// since a loop that kept paying for levels would have nowhere to stop.
TEST_F(GameDatasTest, VipPointsTerminateWithTooFewVipLevels) {
    for (int count : {0, 1}) {
        SetPrefs(MakeMemoryPrefStore());
        ResourcesData::SetCountVIPDatabases(count);
        GameDatas::SetPlayerExpCurrent(5000);
        EXPECT_EQ(GameDatas::playerLevel(), 0) << count;
        EXPECT_EQ(SavePrefs::GetInt("PlayerExpCurrent", -1), 5000) << count;
    }
}

TEST_F(GameDatasTest, BattlePassPointsPassALevelOnlyBeyondItsNeed) {
    // The needs rise by 25 a level: 75, 100, and 125 for level 3, as the sum further down shows.
    EXPECT_EQ(GameDatas::GetBattlePassPointForLevel(1), 75);
    EXPECT_EQ(GameDatas::GetBattlePassPointForLevel(2), 100);
    std::vector<int> levels;
    EventDispatcher::AddEvent(EventID::BattlePassLevelChanged,
                              [&](const std::any& a) { levels.push_back(*EventArg<int>(a)); });

    // Exactly 75 points stay on level 1 as a full bar; the 76th point moves to level 2 and is the
    // 1 left over.
    GameDatas::SetBattlePassPoint(75);
    EXPECT_EQ(GameDatas::battlePassLevel(), 1);
    EXPECT_EQ(GameDatas::battlePassPoint(), 75);
    GameDatas::SetBattlePassPoint(76);
    EXPECT_EQ(GameDatas::battlePassLevel(), 2);
    EXPECT_EQ(GameDatas::battlePassPoint(), 1);
    // The setter takes the new total, so the 1 point already held is included. Of 236 points, 100
    // pay for level 2 and 125 for level 3, which leaves 11 on level 4.
    GameDatas::SetBattlePassPoint(1 + 100 + 125 + 10);
    EXPECT_EQ(GameDatas::battlePassLevel(), 4);
    EXPECT_EQ(GameDatas::battlePassPoint(), 11);
    // Every level on the way is posted, so the jump from 2 to 4 reports 3 as well.
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4}));

    // A damaged level with a need of 0 or less cannot loop for ever.
    SavePrefs::SetInt("BattlePassLevel", -2);
    // By the same steps of 25, level -2 has a need of 0, and subtracting it would never use up the
    // points. They are stored unchanged instead.
    GameDatas::SetBattlePassPoint(500);
    EXPECT_EQ(GameDatas::battlePassPoint(), 500);
}

TEST_F(GameDatasTest, ResetBattlePassClearsTheSeason) {
    GameDatas::SetBattlePassLevel(3);
    GameDatas::SetIsEliteBattlePass(true);
    // The 40 points lie below the need of level 3, so this call does not move the level that was
    // just set.
    GameDatas::SetBattlePassPoint(40);
    for (int l = 1; l <= 3; ++l) {
        GameDatas::SetBattlePassFreeClaimed(l, true);
        GameDatas::SetBattlePassEliteClaimed(l, true);
    }
    // The listeners are added only after the season has been filled, so the list holds nothing but
    // the posts of the reset itself.
    std::vector<std::pair<EventID, int>> posts;
    for (EventID id : {EventID::BattlePassLevelChanged, EventID::BattlePassPointChanged})
        EventDispatcher::AddEvent(id, [&posts, id](const std::any& a) { posts.emplace_back(id, *EventArg<int>(a)); });
    GameDatas::ResetBattlePass();
    for (int l = 1; l <= 3; ++l) {
        EXPECT_FALSE(GameDatas::GetBattlePassFreeClaimed(l));
        EXPECT_FALSE(GameDatas::GetBattlePassEliteClaimed(l));
    }
    EXPECT_EQ(GameDatas::battlePassLevel(), 1);
    EXPECT_EQ(GameDatas::battlePassPoint(), 0);
    EXPECT_FALSE(GameDatas::IsEliteBattlePass());
    // The order of the posts is fixed as well. The level event comes twice because the elite flag
    // reports its changes through that event too.
    EXPECT_EQ(posts, (std::vector<std::pair<EventID, int>>{{EventID::BattlePassLevelChanged, 1},
                                                           {EventID::BattlePassPointChanged, 0},
                                                           {EventID::BattlePassLevelChanged, 1}}));
}

TEST_F(GameDatasTest, TimesStoreJsonTextAndTheDefaultAsEmptyText) {
    DateTime t = *DateTime::FromDate(2024, 3, 11, 8, 30, 0, DateTimeKind::Utc);
    GameDatas::SetTimeGetFirstReward(t);
    // The stored text is a JSON string, quotation marks included, and the closing Z is what brings
    // the time back as UTC.
    EXPECT_EQ(SavePrefs::GetString("TimeGetFirstReward", ""), "\"2024-03-11T08:30:00Z\"");
    EXPECT_EQ(GameDatas::timeGetFirstReward(), t);
    EXPECT_EQ(GameDatas::timeGetFirstReward().kind(), DateTimeKind::Utc);

    // Clearing a time keeps its key and stores empty text. The fallback "x" below proves that the
    // empty text really comes from the store and not from a missing key.
    GameDatas::SetTimeGetFirstReward(DateTime());
    EXPECT_TRUE(SavePrefs::HasKey("TimeGetFirstReward"));
    EXPECT_EQ(SavePrefs::GetString("TimeGetFirstReward", "x"), "");
    EXPECT_TRUE(GameDatas::timeGetFirstReward().IsDefault());

    // Text that cannot be read as a time counts as never set.
    SavePrefs::SetString("TimePopRate", "next tuesday");
    EXPECT_TRUE(GameDatas::timePopRate().IsDefault());
}

TEST_F(GameDatasTest, PremiumComparesInstants) {
    // Premium lasts while its end lies ahead of now. A reward can be claimed only during premium,
    // and only when the next reward time is not ahead; a time that was never set counts as long
    // past.
    struct Case {
        const char* name;
        DateTime premiumEnd;
        DateTime nextReward;
        bool hasPremium;
        bool canClaim;
    };
    // The cases lie at least an hour away from this instant, so the moments that pass while the
    // loop runs cannot change a result.
    DateTime now = DateTime::UtcNow();
    std::vector<Case> cases = {
        {"never set", DateTime(), DateTime(), false, false},
        {"tomorrow, reward never set", now.AddDays(1), DateTime(), true, true},
        {"tomorrow, reward in an hour", now.AddDays(1), now.AddHours(1), true, false},
        {"tomorrow, reward an hour ago", now.AddDays(1), now.AddHours(-1), true, true},
        {"ended an hour ago", now.AddHours(-1), DateTime(), false, false},
        // Local time is UTC+7 here: 3 hours ahead in UTC is still ahead
        // although its wall-clock reading is behind the local clock.
        {"UTC end 3 hours ahead", now.AddHours(3), DateTime(), true, true},
        {"local end 3 hours ahead", now.ToLocalTime().AddHours(3), DateTime(), true, true},
        {"local end 3 hours ago", now.ToLocalTime().AddHours(-3), DateTime(), false, false},
        {"local reward in an hour", now.AddDays(1), now.ToLocalTime().AddHours(1), true, false},
    };
    // Both times are overwritten in each round, so no new store is needed. The case "local end 3
    // hours ago" shows why instants matter: its wall-clock reading is 7 - 3 = 4 hours ahead of the
    // UTC clock, yet premium has ended.
    for (const Case& c : cases) {
        GameDatas::SetTimePremium(c.premiumEnd);
        GameDatas::SetTimeRewardPremium(c.nextReward);
        EXPECT_EQ(GameDatas::HasPremium(), c.hasPremium) << c.name;
        EXPECT_EQ(GameDatas::HasClaimPremium(), c.canClaim) << c.name;
    }
}

TEST_F(GameDatasTest, PlayerNameAndIdComeFromTheSignedInUser) {
    shell.texts["profile"] = "Player";
    // With no saved name and nobody signed in, the name falls back to the text for "profile",
    // while the ID has no such substitute and stays empty.
    EXPECT_EQ(GameDatas::playerName(), "Player");
    EXPECT_FALSE(GameDatas::playerID().has_value());

    online.signedIn = true;
    online.user = {"g/12/34", "Ann"};
    EXPECT_EQ(GameDatas::playerName(), "Ann");
    // The slashes are taken out of the user's ID, so "g/12/34" becomes "g1234".
    EXPECT_EQ(GameDatas::playerID(), "g1234");

    // A saved name goes before the signed-in user's name and also outlasts the sign-out.
    GameDatas::SetPlayerName("Bob");
    EXPECT_EQ(GameDatas::playerName(), "Bob");
    online.signedIn = false;
    EXPECT_EQ(GameDatas::playerName(), "Bob");
}

TEST_F(GameDatasTest, BoardCountersAreKeptPerBoard) {
    GameDatas::SetCountPopBoardSale("BoardSalePet", 2);
    EXPECT_EQ(GameDatas::GetCountPopBoardSale("BoardSalePet"), 2);
    EXPECT_EQ(GameDatas::GetCountPopBoardSale("BoardSaleGem"), 0);
    // Showing and buying are counted apart, so a purchase leaves the show count of the same board
    // at 2.
    GameDatas::SetCountBuyBoardSale("BoardSalePet", 1);
    EXPECT_EQ(GameDatas::GetCountPopBoardSale("BoardSalePet"), 2);
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSalePet"), 1);
}

} // namespace
} // namespace lw
