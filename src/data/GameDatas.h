#pragma once
// The player data model: every stored value of the player, each a getter and
// a setter over one key of the preference store (SavePrefs).
//
// Contract
// - Nothing is cached: each getter reads the store, each setter writes it at
//   once. Keys are the stored names, placeholders filled with enumeration
//   value names or decimal numbers ("StarsLevelhardStage3", "HeroLevelandor").
// - A setter that has a change event stores first and then posts it, so a
//   listener that reads the value sees the new one. Graphic is the exception:
//   it posts first, then stores.
// - Flags read true only when the stored integer is 1; their setters store 1 or 0.
// - Lists and records read as empty when the entry is missing, empty or
//   unreadable (an unreadable one is logged), never as nothing.
// - Time keys read as the default DateTime (never set) when the entry is
//   missing, empty or unreadable; storing the default DateTime stores an
//   empty text.
// - Frame loop only.

#include "data/DateTime.h"
#include "data/EquipmentRecord.h"
#include "data/GameLevel.h"
#include "data/HeroID.h"
#include "data/ItemID.h"
#include "data/PetID.h"
#include "data/TournamentType.h"
#include "data/TowerID.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class GameDatas {
public:
    // Progress.

    // The highest stage reached (the next to win). Default 1; the number of
    // normal stages with the openMap switch. The setter keeps the larger of
    // the stored and the given value and, on a rise, first sends the
    // stage-rise attribution event.
    static int StageCurrent();
    static void SetStageCurrent(int value);
    static int WorldMapIndex();
    static void SetWorldMapIndex(int value);
    // Stars won on a stage at a difficulty; the setter keeps the larger.
    static int GetStarsStage(int stage, GameLevel gameLevel);
    static void SetStarsStage(int stage, GameLevel gameLevel, int value);
    // The stars the stage map last showed; the setter keeps the larger.
    static int GetStarsOldStage(int stage, GameLevel gameLevel);
    static void SetStarsOldStage(int stage, GameLevel gameLevel, int value);
    static bool tutorialSelectWorldMap();
    static void SetTutorialSelectWorldMap(bool value);

    // All stars won: 999 with the openMap switch.
    static int GetStars();
    // Stars of stages 1 to StageCurrent at one difficulty.
    static int GetStars(GameLevel gameLevel);

    // Stage gates: a feature opens once StageCurrent is at least the value.
    static constexpr int stageQuestRequire = 5;
    static constexpr int stageBeginerRequire = 4;
    static constexpr int stageTournamentRequire = 12;
    static constexpr int stageArenaRequire = 16;
    static constexpr int stagePopRate = 4;
    static constexpr int stageEquipmentRequire = 19;

    // The stages from which hero slots 1, 2 and 3 open.
    static const std::vector<int>& stagesRequireUnlockHeroSlot();
    static int maxSlotHero();
    // The stage that opens the next hero slot; 0 when all are open.
    static int stageRequireUnlockHeroSlot();

    // Wallet. The gem setter first adds a rise of the balance to the
    // gems-earned quest counter. No setter clamps.
    static int Gem();
    static void SetGem(int value);
    static int Crystal();
    static void SetCrystal(int value);
    // Default 0; 9999 with the fullUpgradeTowerPoint switch.
    static int Badges();
    static void SetBadges(int value);

    // Battle lineups, in lineup order (a tower slot may hold TowerID::none).
    static std::vector<TowerID> towersUsed();
    static void SetTowersUsed(const std::vector<TowerID>& value);
    static std::vector<HeroID> heroesUsed();
    static void SetHeroesUsed(const std::vector<HeroID>& value);
    static std::vector<ItemID> itemsUsed();
    static void SetItemsUsed(const std::vector<ItemID>& value);

    // Collection.
    static bool IsUnlockedTower(TowerID towerID);
    static void UnlockTower(TowerID towerID);
    static int GetTowerSkillLevel(TowerID towerID);
    static void SetTowerSkillLevel(TowerID towerID, int value);
    static bool IsUnlockedHero(HeroID heroID);
    static void UnlockHero(HeroID heroID);
    static int GetHeroLevel(HeroID heroID);
    static void SetHeroLevel(HeroID heroID, int value);
    static int GetHeroExpCurrent(HeroID heroID);
    static void SetHeroExpCurrent(HeroID heroID, int value);
    // skillName is "basic" or "main".
    static int GetHeroSkillLevel(HeroID heroID, std::string_view skillName);
    static void SetHeroSkillLevel(HeroID heroID, std::string_view skillName, int value);
    static bool IsUnlockedIntrinsicHero(HeroID heroID, int index);
    static void UnlockIntrinsicHero(HeroID heroID, int index);
    static int GetHeroSkin(HeroID heroID);
    static void SetHeroSkin(HeroID heroID, int value);
    // Skin 0 is always unlocked.
    static bool IsHeroSkinUnlocked(HeroID heroID, int index);
    static void UnlockHeroSkin(HeroID heroID, int index);
    static PetID GetPetEquippedHero(HeroID heroID);
    static void SetPetEquippedHero(HeroID heroID, PetID petID);
    static HeroEquipments GetEquipmentHero(HeroID heroID);
    static void SetEquipmentHero(HeroID heroID, const HeroEquipments& equipments);
    static bool IsUnlockedPet(PetID petID);
    static void UnlockPet(PetID petID);
    static int GetPetLevel(PetID petID);
    static void SetPetLevel(PetID petID, int value);
    static int GetItemQuantity(ItemID itemID);
    static void SetItemQuantity(ItemID itemID, int value);

    // VIP. The level reads capped at maxVIPLevel (the stored value may be
    // higher); at the top level the points read as a full bar.
    static int playerLevel();
    static void SetPlayerLevel(int value);
    static int playerExpCurrent();
    // Takes a new total of points: passes every level whose need the total
    // reaches (one VIPLevelChanged each), then stores the rest.
    static void SetPlayerExpCurrent(int value);
    static bool GetClaimedRewardVIP(int level);
    static void SetClaimedRewardVIP(int level, bool value);
    // The number of VIP level definitions less 1.
    static int maxVIPLevel();
    // Points needed to pass `level`: (1.5^min(level, maxVIPLevel - 1) - 1) x 1500, truncated, + 300.
    static int ExpPlayerForLevel(int level);

    // Battle pass.
    static DateTime timeBattlePass();
    static void SetTimeBattlePass(DateTime value);
    static int battlePassLevel();
    static void SetBattlePassLevel(int value);
    static bool IsEliteBattlePass();
    static void SetIsEliteBattlePass(bool value);
    static int battlePassPoint();
    // Takes a new total of points: passes every level whose need is below
    // the total, then stores the rest.
    static void SetBattlePassPoint(int value);
    static bool GetBattlePassEliteClaimed(int level);
    static void SetBattlePassEliteClaimed(int level, bool value);
    static bool GetBattlePassFreeClaimed(int level);
    static void SetBattlePassFreeClaimed(int level, bool value);
    // (level x 0.5 + 1) x 50, truncated.
    static int GetBattlePassPointForLevel(int level);
    // A new season: claimed flags of levels 1 to the current level cleared,
    // then level 1, points 0, elite off, each through its setter.
    static void ResetBattlePass();

    // Offers, ads and gifts: times.
    static DateTime timeTargetWatchVideoGemShop();
    static void SetTimeTargetWatchVideoGemShop(DateTime value);
    static DateTime timeAdsReward();
    static void SetTimeAdsReward(DateTime value);
    static DateTime timeClaimDailyGift();
    static void SetTimeClaimDailyGift(DateTime value);
    static DateTime GetTimeLoadItem(ItemID itemID);
    static void SetTimeLoadItem(ItemID itemID, DateTime value);
    static DateTime GetTimeLifeBoardSale(std::string_view boardName);
    static void SetTimeLifeBoardSale(std::string_view boardName, DateTime value);
    static DateTime GetTimeRebornBoardSale(std::string_view boardName);
    static void SetTimeRebornBoardSale(std::string_view boardName, DateTime value);
    static DateTime GetTimePopBoardSale(std::string_view boardName);
    static void SetTimePopBoardSale(std::string_view boardName, DateTime value);
    static DateTime timePopBoardLevelupBattlePass();
    static void SetTimePopBoardLevelupBattlePass(DateTime value);
    static DateTime timeLifeReserveBox();
    static void SetTimeLifeReserveBox(DateTime value);
    static DateTime timePopReserveBox();
    static void SetTimePopReserveBox(DateTime value);
    static DateTime timeGetFirstReward();
    static void SetTimeGetFirstReward(DateTime value);
    static DateTime timeFirstOpen();
    static void SetTimeFirstOpen(DateTime value);
    static DateTime timeWatchInterstitial();
    static void SetTimeWatchInterstitial(DateTime value);
    static DateTime timeLifeBoardThankYou();
    static void SetTimeLifeBoardThankYou(DateTime value);
    static DateTime timeLifeBoardBeginer();
    static void SetTimeLifeBoardBeginer(DateTime value);
    static DateTime timePopRate();
    static void SetTimePopRate(DateTime value);
    static DateTime timePremium();
    static void SetTimePremium(DateTime value);
    static DateTime timeStartPremium();
    static void SetTimeStartPremium(DateTime value);
    static DateTime timeRewardPremium();
    static void SetTimeRewardPremium(DateTime value);

    // Offers, ads and gifts: counters.
    static int countClaimVideoGemShop();
    static void SetCountClaimVideoGemShop(int value);
    static int indexAdsReward();
    static void SetIndexAdsReward(int value);
    static int adsRewardGemStore();
    static void SetAdsRewardGemStore(int value);
    static int adsRewardCrystalStore();
    static void SetAdsRewardCrystalStore(int value);
    static int dayClaimDailyGift();
    static void SetDayClaimDailyGift(int value);
    static int GetCountPopBoardSale(std::string_view boardName);
    static void SetCountPopBoardSale(std::string_view boardName, int value);
    static int GetCountBuyBoardSale(std::string_view boardName);
    static void SetCountBuyBoardSale(std::string_view boardName, int value);
    static PetID salePetID();
    static void SetSalePetID(PetID value);
    static HeroID saleHeroID();
    static void SetSaleHeroID(HeroID value);
    static int countPopBoardLevelup();
    static void SetCountPopBoardLevelup(int value);
    static int countOpenBoardHero();
    static void SetCountOpenBoardHero(int value);
    static int countNoticeFirstReward();
    static void SetCountNoticeFirstReward(int value);
    static int countWatchInterstitial();
    static void SetCountWatchInterstitial(int value);
    static int countInterstitialToShowRemoveAds();
    static void SetCountInterstitialToShowRemoveAds(int value);
    static int GetCountPlayTournament(TournamentType tournamentType);
    static void SetCountPlayTournament(TournamentType tournamentType, int value);
    static int premiumIndex();
    static void SetPremiumIndex(int value);
    // The player's country code (CountryCode number).
    static int national();
    static void SetNational(int value);
    // Graphics quality 0, 1 or 2. The setter posts GraphicChanged before it stores.
    static int Graphic();
    static void SetGraphic(int value);

    // Offers, ads and gifts: flags.
    static bool hasFirstReward();
    static void SetHasFirstReward(bool value);
    static bool removeAdsForever();
    static void SetRemoveAdsForever(bool value);
    static bool claimThankYou();
    static void SetClaimThankYou(bool value);
    static bool rateOnStore();
    static void SetRateOnStore(bool value);

    // Texts and lists.
    // The sale board that popped up last; empty when none.
    static std::string boardSalePopEnd();
    static void SetBoardSalePopEnd(std::string_view value);
    // The pets of the special-pet offer. Posts no event: no screen listens to
    // a change of this list.
    static std::vector<PetID> specialPetsID();
    static void SetSpecialPetsID(const std::vector<PetID>& value);
    // A stored name wins; else the signed-in user's name, else the localised "profile".
    static std::string playerName();
    static void SetPlayerName(std::string_view value);

    // Computed. The signed-in user's id with every "/" removed; none when
    // not signed in.
    static std::optional<std::string> playerID();
    // The premium pass has not ended yet; times compare as instants.
    static bool HasPremium();
    // Premium is active and its next daily reward is due.
    static bool HasClaimPremium();

    // The time rule: a date-time is stored as its JSON text, the default
    // DateTime as an empty text.
    static void SetTimeSave(std::string_view key, DateTime value);
    static DateTime GetTimeSave(std::string_view key);
};

} // namespace lw
