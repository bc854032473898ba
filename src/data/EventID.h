#pragma once
// The identifiers of the event bus. The numbers are fixed: content and scene
// data (a notice node's listened identifier) name events by number.
//
// What each poster passes as the argument (see EventDispatcher for reading it):
//   none               an empty argument; listeners re-read the state they show
//   int                BadgesChanged, CrystalChanged, GemChanged, IndexAdsRewardChanged,
//                      WorldMapChanged, BattlePassPointChanged, BattlePassLevelChanged,
//                      GraphicChanged, HeroSkillLevelUpgraded (0 basic, 1 main skill)
//   std::vector<TowerID> TowersUsedChanged
//   std::vector<HeroID>  HeroesUsedChanged
//   std::vector<ItemID>  ItemsUsedChanged (only the item lineup posts it)
//   HeroID             HeroUnlocked, HeroUpgraded, HeroEquipPetChanged, HeroEquipmentChanged, HeroSkinChanged
//   TowerID            TowerUnlocked
//   PetID              PetUnlocked, PetUpgraded
//   ItemID             ItemsQuantityChanged
//   std::pair<TowerID, int>  AbilityTowerUnlocked (the ability index)
//   std::pair<HeroID, int>   IntrinsicHeroUnlocked (the intrinsic index)
//   DateTime           TimeAdsRewardChanged
//   bool               ServiceChanged (true)
//   std::string        PlayerNameChanged, BoardSaleChanged, BoardBeginerChanged (a board's object name)
//   ObjectHandle       EnemyEndRoad (the enemy's object)

#include <cstdint>

namespace lw {

enum class EventID : int32_t {
    None = 0,
    TowersUsedChanged = 1,
    HeroesUsedChanged = 2,
    HeroUnlocked = 3,
    AbilityTowerUnlocked = 4,
    BadgesChanged = 5,
    PingGem = 6,
    TowerUnlocked = 7,
    HeroUpgraded = 8,
    HeroSkillLevelUpgraded = 9,
    CrystalChanged = 10,
    PingCrystal = 11,
    WatchVideoShopChanged = 12,
    IndexAdsRewardChanged = 13,
    TimeAdsRewardChanged = 14,
    QuestItemChanged = 15,
    DayClaimDailyGiftChanged = 16,
    ServiceChanged = 17,
    ItemsUsedChanged = 18,
    PingBadges = 19,
    PlayerNameChanged = 20,
    NationalChanged = 21,
    VIPLevelChanged = 22,
    GemChanged = 23,
    ItemsQuantityChanged = 24,
    IntrinsicHeroUnlocked = 25,
    PetUnlocked = 26,
    PetUpgraded = 27,
    HeroEquipPetChanged = 28,
    WorldMapChanged = 29,
    BoardSaleChanged = 30,
    BattlePassPointChanged = 31,
    BattlePassLevelChanged = 32,
    BattlePassClaim = 33,
    AdsChanged = 34,
    TowerInventoryChanged = 35,
    ItemFreeLoaded = 36,
    RemoveAdsForeverChanged = 37,
    PlayerExpCurrentChanged = 38,
    VIPClaimed = 39,
    EnemyEndRoad = 40,
    PremiumChanged = 41,
    BoardBeginerChanged = 42,
    HeroEquipmentChanged = 43,
    GraphicChanged = 44,
    HeroSkinChanged = 45,
};

} // namespace lw
