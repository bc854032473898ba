/*
 * Maps each player value to an entry in the preference store, supplying a default when the entry
 * is missing, and posts events for the values that have one. Small helpers build the keys and
 * convert flags, lists and times, so the public methods are mostly one key and one default. The
 * two point setters do more: they turn surplus points into levels through the level setters, so
 * one call can write and post several times. Shared state lives in the store, and the only stored
 * value also held in memory between calls is the VIP level, which is read again when the store's
 * revision changes.
 */
#include "data/GameDatas.h"

#include "data/EventDispatcher.h"
#include "data/GameSettings.h"
#include "data/IMetaServices.h"
#include "data/IOnlineServices.h"
#include "data/IShellServices.h"
#include "data/JsonParse.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <initializer_list>

namespace lw {
namespace {

// Joins the parts with no separator. The result is the name under which a value is already saved
// on players' devices, so changing a part's spelling or position makes the old value unreachable
// and the default comes back.
std::string Key(std::initializer_list<std::string_view> parts) {
    std::string k;
    for (std::string_view p : parts)
        k += p;
    return k;
}

std::string Num(int n) {
    return std::to_string(n);
}

// A missing entry reads as 0 and therefore false, so a new player needs no flags written in
// advance.
bool GetFlag(std::string_view key) {
    return SavePrefs::GetInt(key, 0) == 1;
}
void SetFlag(std::string_view key, bool value) {
    SavePrefs::SetInt(key, value ? 1 : 0);
}

// The exact type put into the argument is part of the event: std::any hands a value back only as
// the type it was stored with, so a listener must ask for int where int is posted. Events posted
// without an argument carry an empty one, and their listeners read the value through its getter.
void Post(EventID id, std::any argument = {}) {
    EventDispatcher::PostEvent(id, argument);
}

// A list entry: the default text when missing, empty when the text is
// empty, and empty (logged) when the text does not parse.
template <class T> std::vector<T> GetList(std::string_view key, std::string_view defaultText) {
    // The default text stands in only for a missing entry, so a lineup the player has emptied does
    // not turn back into the default one.
    std::string text = SavePrefs::GetString(key, defaultText);
    if (text.empty())
        return {};
    std::optional<std::vector<T>> list = JsonParse::FromJson<std::vector<T>>(text);
    // The unreadable text is left in the store. Each further read warns again until a setter
    // replaces it.
    if (!list) {
        LW_LOG_WARN("unreadable list under '" + std::string(key) + "'; read as empty");
        return {};
    }
    return *list;
}

template <class T> void SetList(std::string_view key, const std::vector<T>& list) {
    SavePrefs::SetString(key, JsonParse::ToJson(list));
}

// The difficulty's text stands before the stage number, so each pair of stage and difficulty has
// its own entry. The prefix keeps won stars and last shown stars apart.
std::string StarsKey(const char* prefix, int stage, GameLevel gameLevel) {
    return Key({prefix, EnumKeyText(gameLevel), "Stage", Num(stage)});
}

} // namespace

// Progress.

int GameDatas::StageCurrent() {
    // The switch changes only the fallback. A player with stage 7 stored still reads 7 with the
    // map open.
    int fallback = GameSettings::OpenMap() ? ResourcesData::GetCountStage() : 1;
    return SavePrefs::GetInt("StageCurrent", fallback);
}

// Progress never goes down through this setter: with 7 stored, 5 or 7 does nothing and sends no
// event. With the open map switch on and nothing stored, the comparison is against the full stage
// count, so only a value above that count is written.
void GameDatas::SetStageCurrent(int value) {
    int stored = StageCurrent();
    if (value <= stored)
        return;
    OnlineServices().AttributionLogEvent(GameSettings::instance().tokenStageRaised);
    SavePrefs::SetInt("StageCurrent", value);
}

int GameDatas::WorldMapIndex() {
    return SavePrefs::GetInt("WorldMapIndex", 1);
}

void GameDatas::SetWorldMapIndex(int value) {
    SavePrefs::SetInt("WorldMapIndex", value);
    Post(EventID::WorldMapChanged, value);
}

int GameDatas::GetStarsStage(int stage, GameLevel gameLevel) {
    return SavePrefs::GetInt(StarsKey("StarsLevel", stage, gameLevel), 0);
}

// Replaying a stage cannot lower its result: with 3 stored and 1 given, 3 is written again.
void GameDatas::SetStarsStage(int stage, GameLevel gameLevel, int value) {
    SavePrefs::SetInt(StarsKey("StarsLevel", stage, gameLevel), std::max(GetStarsStage(stage, gameLevel), value));
}

int GameDatas::GetStarsOldStage(int stage, GameLevel gameLevel) {
    return SavePrefs::GetInt(StarsKey("StarsOldLevel", stage, gameLevel), 0);
}

void GameDatas::SetStarsOldStage(int stage, GameLevel gameLevel, int value) {
    SavePrefs::SetInt(StarsKey("StarsOldLevel", stage, gameLevel), std::max(GetStarsOldStage(stage, gameLevel), value));
}

bool GameDatas::tutorialSelectWorldMap() {
    return GetFlag("TutorialSelectWorldMap");
}
void GameDatas::SetTutorialSelectWorldMap(bool value) {
    SetFlag("TutorialSelectWorldMap", value);
}

// The switch is tested only here; the overload for one difficulty still returns the real sum.
// Without it the total costs a store read per stage and difficulty, so at stage 10 that is 30 star
// reads, which matters if it is asked often.
int GameDatas::GetStars() {
    if (GameSettings::OpenMap())
        return 999;
    return GetStars(GameLevel::normal) + GetStars(GameLevel::hard) + GetStars(GameLevel::veryHard);
}

// The current stage is included although it may not be won yet; without an entry it adds 0. Stars
// saved for stages beyond the current one are not counted.
int GameDatas::GetStars(GameLevel gameLevel) {
    int sum = 0;
    int current = StageCurrent();
    for (int s = 1; s <= current; ++s)
        sum += GetStarsStage(s, gameLevel);
    return sum;
}

// The list must stay in ascending order, because stageRequireUnlockHeroSlot returns the first
// stage it finds above the current one. The returned reference stays valid, since the list is a
// static local.
const std::vector<int>& GameDatas::stagesRequireUnlockHeroSlot() {
    static const std::vector<int> stages{0, 3, 5};
    return stages;
}

// Starts from all slots and takes away one for each gate still ahead. At stage 1 the gates 3 and 5
// are ahead, leaving 1 slot; at stage 4 only 5 is, leaving 2; from stage 5 on all 3 are open. The
// literal 3 is the length of the gate list, so the two must change together.
int GameDatas::maxSlotHero() {
    int current = StageCurrent();
    const auto& stages = stagesRequireUnlockHeroSlot();
    return 3 - int(std::count_if(stages.begin(), stages.end(), [current](int s) { return s > current; }));
}

// At stage 1 this gives 3, at stage 3 it gives 5, and from stage 5 on it gives 0. The 0 cannot be
// mistaken for the first gate, which is passed from the start.
int GameDatas::stageRequireUnlockHeroSlot() {
    int current = StageCurrent();
    for (int s : stagesRequireUnlockHeroSlot())
        if (s > current)
            return s;
    return 0;
}

// Wallet.

int GameDatas::Gem() {
    return SavePrefs::GetInt("Gem", 0);
}

// The old balance has to be read before the write, or the rise would be lost. Going from 100 to
// 150 reports 50 earned gems to the quest counter; going from 150 down to 120 reports nothing.
void GameDatas::SetGem(int value) {
    int stored = Gem();
    if (value > stored)
        QuestValue::AddCountEarnGemQuest(value - stored);
    SavePrefs::SetInt("Gem", value);
    Post(EventID::GemChanged, value);
}

int GameDatas::Crystal() {
    return SavePrefs::GetInt("Crystal", 0);
}

void GameDatas::SetCrystal(int value) {
    SavePrefs::SetInt("Crystal", value);
    Post(EventID::CrystalChanged, value);
}

int GameDatas::Badges() {
    // The switch only supplies the starting balance. Once any balance has been stored, for example
    // after spending, that one is read instead.
    return SavePrefs::GetInt("Badges", GameSettings::FullUpgradeTowerPoint() ? 9999 : 0);
}

void GameDatas::SetBadges(int value) {
    SavePrefs::SetInt("Badges", value);
    Post(EventID::BadgesChanged, value);
}

// Battle lineups.

std::vector<TowerID> GameDatas::towersUsed() {
    // The default is JSON text holding the numbers of the enumeration values, in lineup order.
    // Renumbering TowerID would change which towers a new player starts with; the same holds for
    // the hero and item defaults below.
    return GetList<TowerID>("TowersUsed", "[3, 0, 1, 2]");
}

void GameDatas::SetTowersUsed(const std::vector<TowerID>& value) {
    SetList("TowersUsed", value);
    Post(EventID::TowersUsedChanged, value);
}

std::vector<HeroID> GameDatas::heroesUsed() {
    return GetList<HeroID>("HeroesUsed", "[1]");
}

void GameDatas::SetHeroesUsed(const std::vector<HeroID>& value) {
    SetList("HeroesUsed", value);
    Post(EventID::HeroesUsedChanged, value);
}

std::vector<ItemID> GameDatas::itemsUsed() {
    return GetList<ItemID>("ItemsUsed", "[0, 1]");
}

void GameDatas::SetItemsUsed(const std::vector<ItemID>& value) {
    SetList("ItemsUsed", value);
    Post(EventID::ItemsUsedChanged, value);
}

// Collection.

bool GameDatas::IsUnlockedTower(TowerID towerID) {
    // Unlocks of towers, heroes, intrinsics, skins and pets all work this way: a missing entry
    // means locked, and the methods here can set the flag but not clear it.
    return GetFlag(Key({"TowerUnlocked", EnumKeyText(towerID)}));
}
void GameDatas::UnlockTower(TowerID towerID) {
    SetFlag(Key({"TowerUnlocked", EnumKeyText(towerID)}), true);
}

int GameDatas::GetTowerSkillLevel(TowerID towerID) {
    return SavePrefs::GetInt(Key({"TowerSkillLevel", EnumKeyText(towerID)}), 0);
}
void GameDatas::SetTowerSkillLevel(TowerID towerID, int value) {
    SavePrefs::SetInt(Key({"TowerSkillLevel", EnumKeyText(towerID)}), value);
}

bool GameDatas::IsUnlockedHero(HeroID heroID) {
    return GetFlag(Key({"HeroUnlocked", EnumKeyText(heroID)}));
}
void GameDatas::UnlockHero(HeroID heroID) {
    SetFlag(Key({"HeroUnlocked", EnumKeyText(heroID)}), true);
}

// Level 1 is the default whether or not the hero is unlocked, so the level says nothing about
// ownership; ask IsUnlockedHero for that.
int GameDatas::GetHeroLevel(HeroID heroID) {
    return SavePrefs::GetInt(Key({"HeroLevel", EnumKeyText(heroID)}), 1);
}
void GameDatas::SetHeroLevel(HeroID heroID, int value) {
    SavePrefs::SetInt(Key({"HeroLevel", EnumKeyText(heroID)}), value);
}

int GameDatas::GetHeroExpCurrent(HeroID heroID) {
    return SavePrefs::GetInt(Key({"HeroExpCurrent", EnumKeyText(heroID)}), 0);
}
void GameDatas::SetHeroExpCurrent(HeroID heroID, int value) {
    SavePrefs::SetInt(Key({"HeroExpCurrent", EnumKeyText(heroID)}), value);
}

// The skill name goes into the middle of the key unchecked. A misspelled name raises no error: it
// reads as level 0, and writing with it creates a separate entry.
int GameDatas::GetHeroSkillLevel(HeroID heroID, std::string_view skillName) {
    return SavePrefs::GetInt(Key({"Hero", EnumKeyText(heroID), "Skill", skillName, "Level"}), 0);
}
void GameDatas::SetHeroSkillLevel(HeroID heroID, std::string_view skillName, int value) {
    SavePrefs::SetInt(Key({"Hero", EnumKeyText(heroID), "Skill", skillName, "Level"}), value);
}

// The index is part of the key, so intrinsic 2 is kept under HeroIntrinsic2Unlocked followed by
// the hero's text, independent of intrinsics 1 and 3.
bool GameDatas::IsUnlockedIntrinsicHero(HeroID heroID, int index) {
    return GetFlag(Key({"HeroIntrinsic", Num(index), "Unlocked", EnumKeyText(heroID)}));
}
void GameDatas::UnlockIntrinsicHero(HeroID heroID, int index) {
    SetFlag(Key({"HeroIntrinsic", Num(index), "Unlocked", EnumKeyText(heroID)}), true);
}

int GameDatas::GetHeroSkin(HeroID heroID) {
    return SavePrefs::GetInt(Key({"HeroSkin", EnumKeyText(heroID)}), 0);
}
// The event carries the hero, not the skin number. UnlockHeroSkin posts the same event, so a
// listener has to refresh both the worn skin and the unlocked ones.
void GameDatas::SetHeroSkin(HeroID heroID, int value) {
    SavePrefs::SetInt(Key({"HeroSkin", EnumKeyText(heroID)}), value);
    Post(EventID::HeroSkinChanged, heroID);
}

// Skin 0 is answered without asking the store. It is also the default of GetHeroSkin, so a hero
// whose skin was never chosen wears an unlocked one.
bool GameDatas::IsHeroSkinUnlocked(HeroID heroID, int index) {
    if (index == 0)
        return true;
    return GetFlag(Key({"Hero", EnumKeyText(heroID), "Skin", Num(index), "Unlocked"}));
}
void GameDatas::UnlockHeroSkin(HeroID heroID, int index) {
    SetFlag(Key({"Hero", EnumKeyText(heroID), "Skin", Num(index), "Unlocked"}), true);
    Post(EventID::HeroSkinChanged, heroID);
}

// The pet is stored as its number, while the hero in the key is stored as text, so existing PetID
// values must keep their numbers. The link lives on the hero's side only: equipping a pet on one
// hero leaves the entries of other heroes as they are.
PetID GameDatas::GetPetEquippedHero(HeroID heroID) {
    return PetID(SavePrefs::GetInt(Key({"PetEquippedHero", EnumKeyText(heroID)}), int(PetID::none)));
}
void GameDatas::SetPetEquippedHero(HeroID heroID, PetID petID) {
    SavePrefs::SetInt(Key({"PetEquippedHero", EnumKeyText(heroID)}), int(petID));
}

// All equipment of a hero is one JSON record. To change a single piece, read the record, alter it
// and store the whole of it again through SetEquipmentHero.
HeroEquipments GameDatas::GetEquipmentHero(HeroID heroID) {
    std::string key = Key({"EquipmentsHero", EnumKeyText(heroID)});
    std::string text = SavePrefs::GetString(key, "");
    if (text.empty())
        return {};
    std::optional<HeroEquipments> equipments = JsonParse::FromJson<HeroEquipments>(text);
    if (!equipments) {
        LW_LOG_WARN("unreadable equipment record under '" + key + "'; read as empty");
        return {};
    }
    return *equipments;
}
void GameDatas::SetEquipmentHero(HeroID heroID, const HeroEquipments& equipments) {
    SavePrefs::SetString(Key({"EquipmentsHero", EnumKeyText(heroID)}), JsonParse::ToJson(equipments));
}

bool GameDatas::IsUnlockedPet(PetID petID) {
    return GetFlag(Key({"PetUnlocked", EnumKeyText(petID)}));
}
void GameDatas::UnlockPet(PetID petID) {
    SetFlag(Key({"PetUnlocked", EnumKeyText(petID)}), true);
}

int GameDatas::GetPetLevel(PetID petID) {
    return SavePrefs::GetInt(Key({"PetLevel", EnumKeyText(petID)}), 1);
}
void GameDatas::SetPetLevel(PetID petID, int value) {
    SavePrefs::SetInt(Key({"PetLevel", EnumKeyText(petID)}), value);
}

int GameDatas::GetItemQuantity(ItemID itemID) {
    return SavePrefs::GetInt(Key({"QuantityItem", EnumKeyText(itemID)}), 0);
}
// The event names the item and not the new quantity, so listeners read it with GetItemQuantity.
void GameDatas::SetItemQuantity(ItemID itemID, int value) {
    SavePrefs::SetInt(Key({"QuantityItem", EnumKeyText(itemID)}), value);
    Post(EventID::ItemsQuantityChanged, itemID);
}

// VIP.

int GameDatas::maxVIPLevel() {
    // VIP levels count from 0, so 11 definitions give a top level of 10. With no definitions this
    // is -1, which callers have to allow for.
    return ResourcesData::GetCountVIPDatabases() - 1;
}

int GameDatas::playerLevel() {
    // Asked in battle frames (the VIP benefits): the stored level is kept
    // while the store is unchanged, since a read encodes its key and asks
    // the file.
    static uint64_t keptRevision = 0;
    static bool kept = false;
    static int stored = 0;
    // The separate kept flag covers the first call: if the store's revision were still 0 it would
    // equal the initial keptRevision, and a level that was never read would be returned.
    if (!kept || keptRevision != PrefsRevision()) {
        stored = SavePrefs::GetInt("PlayerLevel", 0);
        keptRevision = PrefsRevision();
        kept = true;
    }
    // The cap is applied on every call, outside the kept value, so it follows the current number
    // of definitions. A stored 12 with a top level of 10 reads as 10; the inner max turns a top
    // level of -1 into 0.
    return std::min(stored, std::max(maxVIPLevel(), 0));
}

void GameDatas::SetPlayerLevel(int value) {
    SavePrefs::SetInt("PlayerLevel", value);
    Post(EventID::VIPLevelChanged);
}

// At the top level the stored points are ignored. The value returned equals the need at that
// level, because ExpPlayerForLevel caps its level at the same maxVIPLevel - 1.
int GameDatas::playerExpCurrent() {
    if (playerLevel() < maxVIPLevel())
        return SavePrefs::GetInt("PlayerExpCurrent", 0);
    return ExpPlayerForLevel(maxVIPLevel() - 1);
}

// With at least three levels above 0, a total of 1500 at level 0 passes level 0 for 300 and level
// 1 for 1050, then stores 150 at level 2, whose need is 2175. A total equal to the need also
// passes the level. At the top, each further full need is still used up and a level one above the
// top is stored, which reads back as the top.
void GameDatas::SetPlayerExpCurrent(int value) {
    int need = ExpPlayerForLevel(playerLevel());
    // With fewer than two VIP levels the need is not positive, and points
    // could never be used up.
    while (need > 0 && value >= need) {
        // The need of the level being left must be subtracted before it is worked out again for
        // the new level. While these level events are posted the store still holds the old points;
        // PlayerExpCurrentChanged follows once both values are written.
        SetPlayerLevel(playerLevel() + 1);
        value -= need;
        need = ExpPlayerForLevel(playerLevel());
    }
    SavePrefs::SetInt("PlayerExpCurrent", value);
    Post(EventID::PlayerExpCurrentChanged);
}

bool GameDatas::GetClaimedRewardVIP(int level) {
    return GetFlag(Key({"ClaimedRewardVIP", Num(level)}));
}
void GameDatas::SetClaimedRewardVIP(int level, bool value) {
    SetFlag(Key({"ClaimedRewardVIP", Num(level)}), value);
}

// Level 0 needs 300, level 1 needs 1050 and level 2 needs 2175. The fraction is dropped before 300
// is added: level 3 gives 3562.5, so 3862. With fewer than two VIP levels the exponent falls below
// 0 and the result is negative, which SetPlayerExpCurrent guards against.
int GameDatas::ExpPlayerForLevel(int level) {
    int e = std::min(level, maxVIPLevel() - 1);
    float x = (std::pow(1.5f, float(e)) - 1.0f) * 1500.0f;
    return int(x) + 300;
}

// Battle pass.

DateTime GameDatas::timeBattlePass() {
    return GetTimeSave("TimeBattlePass");
}
void GameDatas::SetTimeBattlePass(DateTime value) {
    SetTimeSave("TimeBattlePass", value);
}

int GameDatas::battlePassLevel() {
    // The battle pass counts levels from 1, unlike the VIP level, which starts at 0.
    return SavePrefs::GetInt("BattlePassLevel", 1);
}

void GameDatas::SetBattlePassLevel(int value) {
    SavePrefs::SetInt("BattlePassLevel", value);
    Post(EventID::BattlePassLevelChanged, value);
}

bool GameDatas::IsEliteBattlePass() {
    return GetFlag("IsBattlePassElite");
}

// There is no event for the elite state alone, so the level event is posted with an unchanged
// level. Its listeners must not take it as proof that the level rose.
void GameDatas::SetIsEliteBattlePass(bool value) {
    SetFlag("IsBattlePassElite", value);
    Post(EventID::BattlePassLevelChanged, battlePassLevel());
}

int GameDatas::battlePassPoint() {
    return SavePrefs::GetInt("BattlePassPoint", 0);
}

// The total must exceed the need, unlike the VIP points, where reaching it is enough: at level 1
// the need is 75, so 75 stays as a full bar and 76 moves to level 2 with 1 left. A total of 180
// passes levels 1 and 2 (75 and 100) and leaves 5 at level 3. No top level is applied here.
void GameDatas::SetBattlePassPoint(int value) {
    int need = GetBattlePassPointForLevel(battlePassLevel());
    // A damaged level below 0 gives a need that is not positive.
    while (need > 0 && need < value) {
        SetBattlePassLevel(battlePassLevel() + 1);
        value -= need;
        need = GetBattlePassPointForLevel(battlePassLevel());
    }
    SavePrefs::SetInt("BattlePassPoint", value);
    Post(EventID::BattlePassPointChanged, value);
}

bool GameDatas::GetBattlePassEliteClaimed(int level) {
    return GetFlag(Key({"BattlePassEliteClaimedLevel", Num(level)}));
}
void GameDatas::SetBattlePassEliteClaimed(int level, bool value) {
    SetFlag(Key({"BattlePassEliteClaimedLevel", Num(level)}), value);
}

bool GameDatas::GetBattlePassFreeClaimed(int level) {
    return GetFlag(Key({"BattlePassFreeClaimedLevel", Num(level)}));
}
void GameDatas::SetBattlePassFreeClaimed(int level, bool value) {
    SetFlag(Key({"BattlePassFreeClaimedLevel", Num(level)}), value);
}

// Level 1 needs 75 points, and each further level needs 25 more.
int GameDatas::GetBattlePassPointForLevel(int level) {
    return int((float(level) * 0.5f + 1.0f) * 50.0f);
}

// The level must be read and the claimed flags cleared before the level goes back to 1; otherwise
// the flags of higher levels would stay set and block those rewards next season. Listeners get the
// level event twice, once from the level and once from the elite setter. The stored battle pass
// time is not touched, so the caller sets it separately.
void GameDatas::ResetBattlePass() {
    int level = battlePassLevel();
    for (int l = 1; l <= level; ++l) {
        SetBattlePassEliteClaimed(l, false);
        SetBattlePassFreeClaimed(l, false);
    }
    SetBattlePassLevel(1);
    SetBattlePassPoint(0);
    SetIsEliteBattlePass(false);
}

// Offers, ads and gifts: times.

DateTime GameDatas::timeTargetWatchVideoGemShop() {
    return GetTimeSave("TimeTargetWatchVideoGemShop");
}
void GameDatas::SetTimeTargetWatchVideoGemShop(DateTime value) {
    SetTimeSave("TimeTargetWatchVideoGemShop", value);
}

DateTime GameDatas::timeAdsReward() {
    return GetTimeSave("TimeAdsReward");
}
void GameDatas::SetTimeAdsReward(DateTime value) {
    SetTimeSave("TimeAdsReward", value);
    // Of the time setters only this one posts an event; other times are noticed when somebody
    // reads them.
    Post(EventID::TimeAdsRewardChanged, value);
}

DateTime GameDatas::timeClaimDailyGift() {
    return GetTimeSave("TimeClaimDailyGift");
}
void GameDatas::SetTimeClaimDailyGift(DateTime value) {
    SetTimeSave("TimeClaimDailyGift", value);
}

DateTime GameDatas::GetTimeLoadItem(ItemID itemID) {
    return GetTimeSave(Key({"TimeLoadItem", EnumKeyText(itemID)}));
}
void GameDatas::SetTimeLoadItem(ItemID itemID, DateTime value) {
    SetTimeSave(Key({"TimeLoadItem", EnumKeyText(itemID)}), value);
}

// The board name completes the key and shares its space with the fixed times. The name ReserveBox,
// for instance, would give the very entry of timeLifeReserveBox, so new board names must not match
// such endings. The same applies to the TimePop keys below.
DateTime GameDatas::GetTimeLifeBoardSale(std::string_view boardName) {
    return GetTimeSave(Key({"TimeLife", boardName}));
}
void GameDatas::SetTimeLifeBoardSale(std::string_view boardName, DateTime value) {
    SetTimeSave(Key({"TimeLife", boardName}), value);
}

DateTime GameDatas::GetTimeRebornBoardSale(std::string_view boardName) {
    return GetTimeSave(Key({"TimeReborn", boardName}));
}
void GameDatas::SetTimeRebornBoardSale(std::string_view boardName, DateTime value) {
    SetTimeSave(Key({"TimeReborn", boardName}), value);
}

DateTime GameDatas::GetTimePopBoardSale(std::string_view boardName) {
    return GetTimeSave(Key({"TimePop", boardName}));
}
void GameDatas::SetTimePopBoardSale(std::string_view boardName, DateTime value) {
    SetTimeSave(Key({"TimePop", boardName}), value);
}

DateTime GameDatas::timePopBoardLevelupBattlePass() {
    return GetTimeSave("TimePopBoardLevelupBattlePass");
}
void GameDatas::SetTimePopBoardLevelupBattlePass(DateTime value) {
    SetTimeSave("TimePopBoardLevelupBattlePass", value);
}

DateTime GameDatas::timeLifeReserveBox() {
    return GetTimeSave("TimeLifeReserveBox");
}
void GameDatas::SetTimeLifeReserveBox(DateTime value) {
    SetTimeSave("TimeLifeReserveBox", value);
}

DateTime GameDatas::timePopReserveBox() {
    return GetTimeSave("TimePopReserveBox");
}
void GameDatas::SetTimePopReserveBox(DateTime value) {
    SetTimeSave("TimePopReserveBox", value);
}

DateTime GameDatas::timeGetFirstReward() {
    return GetTimeSave("TimeGetFirstReward");
}
void GameDatas::SetTimeGetFirstReward(DateTime value) {
    SetTimeSave("TimeGetFirstReward", value);
}

DateTime GameDatas::timeFirstOpen() {
    return GetTimeSave("TimeFirstOpen");
}
void GameDatas::SetTimeFirstOpen(DateTime value) {
    SetTimeSave("TimeFirstOpen", value);
}

DateTime GameDatas::timeWatchInterstitial() {
    return GetTimeSave("TimeWatchInterstitial");
}
void GameDatas::SetTimeWatchInterstitial(DateTime value) {
    SetTimeSave("TimeWatchInterstitial", value);
}

DateTime GameDatas::timeLifeBoardThankYou() {
    return GetTimeSave("TimeLifeBoardThankYou");
}
void GameDatas::SetTimeLifeBoardThankYou(DateTime value) {
    SetTimeSave("TimeLifeBoardThankYou", value);
}

DateTime GameDatas::timeLifeBoardBeginer() {
    return GetTimeSave("TimeLifeBoardBeginer");
}
void GameDatas::SetTimeLifeBoardBeginer(DateTime value) {
    SetTimeSave("TimeLifeBoardBeginer", value);
}

DateTime GameDatas::timePopRate() {
    return GetTimeSave("TimePopRate");
}
void GameDatas::SetTimePopRate(DateTime value) {
    SetTimeSave("TimePopRate", value);
}

DateTime GameDatas::timePremium() {
    return GetTimeSave("TimePremium");
}
void GameDatas::SetTimePremium(DateTime value) {
    SetTimeSave("TimePremium", value);
}

DateTime GameDatas::timeStartPremium() {
    return GetTimeSave("TimeStartPremium");
}
void GameDatas::SetTimeStartPremium(DateTime value) {
    SetTimeSave("TimeStartPremium", value);
}

DateTime GameDatas::timeRewardPremium() {
    return GetTimeSave("TimeRewardPremium");
}
void GameDatas::SetTimeRewardPremium(DateTime value) {
    SetTimeSave("TimeRewardPremium", value);
}

// Offers, ads and gifts: counters.

int GameDatas::countClaimVideoGemShop() {
    return SavePrefs::GetInt("CountClaimVideoGemShop", 0);
}
void GameDatas::SetCountClaimVideoGemShop(int value) {
    SavePrefs::SetInt("CountClaimVideoGemShop", value);
}

int GameDatas::indexAdsReward() {
    // Starts at 1, so a new player begins at the first position and not at 0.
    return SavePrefs::GetInt("IndexAdsReward", 1);
}
void GameDatas::SetIndexAdsReward(int value) {
    SavePrefs::SetInt("IndexAdsReward", value);
    Post(EventID::IndexAdsRewardChanged, value);
}

int GameDatas::adsRewardGemStore() {
    return SavePrefs::GetInt("AdsRewardGemStore", 0);
}
void GameDatas::SetAdsRewardGemStore(int value) {
    SavePrefs::SetInt("AdsRewardGemStore", value);
}

int GameDatas::adsRewardCrystalStore() {
    return SavePrefs::GetInt("AdsRewardCrystalStore", 0);
}
void GameDatas::SetAdsRewardCrystalStore(int value) {
    SavePrefs::SetInt("AdsRewardCrystalStore", value);
}

int GameDatas::dayClaimDailyGift() {
    return SavePrefs::GetInt("DayClaimDailyGift", 1);
}
// The event has no argument; listeners call dayClaimDailyGift, which already returns the new day.
void GameDatas::SetDayClaimDailyGift(int value) {
    SavePrefs::SetInt("DayClaimDailyGift", value);
    Post(EventID::DayClaimDailyGiftChanged);
}

// Each board has its own count. As with the times, the name BoardLevelup would fall on the entry
// of countPopBoardLevelup.
int GameDatas::GetCountPopBoardSale(std::string_view boardName) {
    return SavePrefs::GetInt(Key({"CountPop", boardName}), 0);
}
void GameDatas::SetCountPopBoardSale(std::string_view boardName, int value) {
    SavePrefs::SetInt(Key({"CountPop", boardName}), value);
}

int GameDatas::GetCountBuyBoardSale(std::string_view boardName) {
    return SavePrefs::GetInt(Key({"CountBuy", boardName}), 0);
}
void GameDatas::SetCountBuyBoardSale(std::string_view boardName, int value) {
    SavePrefs::SetInt(Key({"CountBuy", boardName}), value);
}

// The offered pet and hero are stored as enumeration numbers, and none is the answer until an
// offer has been chosen.
PetID GameDatas::salePetID() {
    return PetID(SavePrefs::GetInt("SalePetID", int(PetID::none)));
}
void GameDatas::SetSalePetID(PetID value) {
    SavePrefs::SetInt("SalePetID", int(value));
}

HeroID GameDatas::saleHeroID() {
    return HeroID(SavePrefs::GetInt("SaleHeroID", int(HeroID::none)));
}
void GameDatas::SetSaleHeroID(HeroID value) {
    SavePrefs::SetInt("SaleHeroID", int(value));
}

int GameDatas::countPopBoardLevelup() {
    return SavePrefs::GetInt("CountPopBoardLevelup", 0);
}
void GameDatas::SetCountPopBoardLevelup(int value) {
    SavePrefs::SetInt("CountPopBoardLevelup", value);
}

int GameDatas::countOpenBoardHero() {
    return SavePrefs::GetInt("CountOpenBoardHero", 0);
}
void GameDatas::SetCountOpenBoardHero(int value) {
    SavePrefs::SetInt("CountOpenBoardHero", value);
}

int GameDatas::countNoticeFirstReward() {
    return SavePrefs::GetInt("CountNoticeFirstReward", 0);
}
void GameDatas::SetCountNoticeFirstReward(int value) {
    SavePrefs::SetInt("CountNoticeFirstReward", value);
}

int GameDatas::countWatchInterstitial() {
    return SavePrefs::GetInt("CountWatchInterstitial", 0);
}
void GameDatas::SetCountWatchInterstitial(int value) {
    SavePrefs::SetInt("CountWatchInterstitial", value);
}

int GameDatas::countInterstitialToShowRemoveAds() {
    // Starts at 10, so a player without an entry does not read as 0 here, unlike the neighbouring
    // counts.
    return SavePrefs::GetInt("CountInterstitialToShowRemoveAds", 10);
}
void GameDatas::SetCountInterstitialToShowRemoveAds(int value) {
    SavePrefs::SetInt("CountInterstitialToShowRemoveAds", value);
}

int GameDatas::GetCountPlayTournament(TournamentType tournamentType) {
    return SavePrefs::GetInt(Key({"CountPlayTournament", EnumKeyText(tournamentType)}), 0);
}
void GameDatas::SetCountPlayTournament(TournamentType tournamentType, int value) {
    SavePrefs::SetInt(Key({"CountPlayTournament", EnumKeyText(tournamentType)}), value);
}

int GameDatas::premiumIndex() {
    return SavePrefs::GetInt("PremiumIndex", 0);
}
// This is the setter that announces a premium change; the premium time setters post nothing. Store
// the times before the index, so that listeners of PremiumChanged read the new ones.
void GameDatas::SetPremiumIndex(int value) {
    SavePrefs::SetInt("PremiumIndex", value);
    Post(EventID::PremiumChanged);
}

int GameDatas::national() {
    return SavePrefs::GetInt("National", 0);
}
void GameDatas::SetNational(int value) {
    SavePrefs::SetInt("National", value);
    Post(EventID::NationalChanged);
}

int GameDatas::Graphic() {
    return SavePrefs::GetInt("Graphic", 2);
}
void GameDatas::SetGraphic(int value) {
    // During this event Graphic() still returns the old quality, so listeners must take the new
    // one from the argument.
    Post(EventID::GraphicChanged, value);
    SavePrefs::SetInt("Graphic", value);
}

// Offers, ads and gifts: flags.

bool GameDatas::hasFirstReward() {
    return GetFlag("HasFirstReward");
}
void GameDatas::SetHasFirstReward(bool value) {
    SetFlag("HasFirstReward", value);
}

bool GameDatas::removeAdsForever() {
    return GetFlag("RemoveAdsForever");
}
void GameDatas::SetRemoveAdsForever(bool value) {
    SetFlag("RemoveAdsForever", value);
    Post(EventID::RemoveAdsForeverChanged);
}

bool GameDatas::claimThankYou() {
    return GetFlag("ClaimThankYou");
}
void GameDatas::SetClaimThankYou(bool value) {
    SetFlag("ClaimThankYou", value);
}

bool GameDatas::rateOnStore() {
    return GetFlag("RateOnStore");
}
void GameDatas::SetRateOnStore(bool value) {
    SetFlag("RateOnStore", value);
}

// Texts and lists.

std::string GameDatas::boardSalePopEnd() {
    return SavePrefs::GetString("BoardSalePopEnd", "");
}
void GameDatas::SetBoardSalePopEnd(std::string_view value) {
    SavePrefs::SetString("BoardSalePopEnd", value);
}

std::vector<PetID> GameDatas::specialPetsID() {
    return GetList<PetID>("SpecialPetsID", "");
}
void GameDatas::SetSpecialPetsID(const std::vector<PetID>& value) {
    SetList("SpecialPetsID", value);
}

// The service name and the localised text are only defaults and are not written back, so the shown
// name follows the signed-in account until SetPlayerName stores one. If the service is signed in
// but gives no user, the localised text is used.
std::string GameDatas::playerName() {
    IOnlineServices& online = OnlineServices();
    if (online.IsSignInService())
        if (std::optional<ServiceUser> user = online.GetUser())
            return SavePrefs::GetString("PlayerName", user->userName);
    return SavePrefs::GetString("PlayerName", ShellServices().GetText("profile"));
}

void GameDatas::SetPlayerName(std::string_view value) {
    SavePrefs::SetString("PlayerName", value);
    // The argument is an owning string, since a string_view inside the event would depend on the
    // caller's text staying alive.
    Post(EventID::PlayerNameChanged, std::string(value));
}

// Computed.

std::optional<std::string> GameDatas::playerID() {
    // Being signed in does not guarantee a user, so both are checked and either failure gives no
    // id. An id of a/b/c is returned as abc, which means it can differ from the id the service
    // itself uses.
    IOnlineServices& online = OnlineServices();
    if (!online.IsSignInService())
        return std::nullopt;
    std::optional<ServiceUser> user = online.GetUser();
    if (!user)
        return std::nullopt;
    std::string id = user->id;
    std::erase(id, '/');
    return id;
}

// Both sides are brought to universal time, so the device's time zone cannot lengthen or shorten
// the pass. At the exact end instant the pass already counts as over.
bool GameDatas::HasPremium() {
    return timePremium().ToUniversalTime() > DateTime::UtcNow();
}

// True while the pass runs and the reward time has gone by: with three hours left and a reward
// time one hour ago it is true, and once the pass ends it is false even if a reward was still
// waiting. Nothing is moved on here, so after paying out, the caller stores the next time with
// SetTimeRewardPremium or the reward stays claimable.
bool GameDatas::HasClaimPremium() {
    return HasPremium() && DateTime::UtcNow() > timeRewardPremium().ToUniversalTime();
}

// Storing the default DateTime is how a time is cleared: GetTimeSave then returns it as never set.
// The key is used exactly as given, so a caller with its own key must not reuse one from above.
void GameDatas::SetTimeSave(std::string_view key, DateTime value) {
    SavePrefs::SetString(key, value.IsDefault() ? std::string() : JsonParse::ToJson(value));
}

DateTime GameDatas::GetTimeSave(std::string_view key) {
    std::string text = SavePrefs::GetString(key, "");
    if (text.empty())
        return DateTime();
    std::optional<DateTime> t = JsonParse::FromJson<DateTime>(text);
    // A caller cannot tell this case from a time that was never set; only the log shows it. The
    // text stays in the store, so the warning repeats on each read until the time is set again.
    if (!t) {
        LW_LOG_WARN("unreadable date-time under '" + std::string(key) + "'; read as never set");
        return DateTime();
    }
    return *t;
}

} // namespace lw
