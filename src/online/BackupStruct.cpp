/*
 * Moves the player's stored progress between the local preference store and a JSON record. On the
 * way out, LoadData reads the known keys through SavePrefs into three vectors, and ToJson turns
 * those into one object with three maps. On the way back, Parse checks the text and builds a
 * record, and ForceData puts that record into the store. The pattern lists decide which keys
 * belong to the record in both Parse and ForceData, so a key added to LoadData also needs a
 * pattern of the same kind.
 */
#include "online/BackupStruct.h"

#include "data/EncodingData.h"
#include "data/EnumNames.h"
#include "data/GameLevel.h"
#include "data/HeroDatabase.h"
#include "data/IOnlineServices.h"
#include "data/ItemDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "data/TournamentType.h"
#include "data/TowerDatabase.h"
#include "data/VIPDatabase.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <climits>
#include <cmath>

namespace lw {
namespace {

// Also bounds how many lengths BackupMatches tries for one placeholder. Two placeholders side by
// side can take up to 96 characters together.
constexpr size_t kBackupMaxPart = 48;

// The key patterns of the record: "{0}" and "{1}" stand for a name or number.
const std::vector<std::string_view>& BackupIntPatterns() {
    // Built on the first call and shared afterwards. Views are enough because they point at string
    // literals, which live as long as the program. A key that LoadData saves as an integer but
    // that matches nothing here would be dropped by Parse on the way back.
    static const std::vector<std::string_view> patterns = {
        "Gem",
        "Crystal",
        "Badges",
        "StageCurrent",
        "CountClaimVideoGemShop",
        "IndexAdsReward",
        "AdsRewardGemStore",
        "AdsRewardCrystalStore",
        "DayClaimDailyGift",
        "WorldMapIndex",
        "SalePetID",
        "SaleHeroID",
        "CountOpenBoardHero",
        "HasFirstReward",
        "CountNoticeFirstReward",
        "CountWatchInterstitial",
        "CountInterstitialToShowRemoveAds",
        "RemoveAdsForever",
        "ClaimThankYou",
        "RateOnStore",
        "TutorialSelectWorldMap",
        "CountPlayTournament{0}",
        "CountPop{0}",
        "TowerUnlocked{0}",
        "TowerSkillLevel{0}",
        "HeroLevel{0}",
        "HeroSkin{0}",
        "Hero{0}Skin{1}Unlocked",
        "HeroUnlocked{0}",
        "PetEquippedHero{0}",
        "HeroIntrinsic{1}Unlocked{0}",
        "HeroExpCurrent{0}",
        "Hero{0}Skill{1}Level",
        "PetLevel{0}",
        "PetUnlocked{0}",
        "QuantityItem{0}",
        "StarsLevel{0}Stage{1}",
        "StarsOldLevel{0}Stage{1}",
        "ClaimedQuest{0}{1}",
        "ClaimedByAdsQuest{0}{1}",
        "CountStageWinQuest",
        "CountUseItemQuest",
        "CountEarnGemQuest",
        "BattlePassLevel",
        "IsBattlePassElite",
        "BattlePassPoint",
        "CountPopBoardLevelup",
        "BattlePassEliteClaimedLevel{0}",
        "BattlePassFreeClaimedLevel{0}",
        "National",
        "PlayerLevel",
        "PlayerExpCurrent",
        "ClaimedRewardVIP{0}",
    };
    return patterns;
}

const std::vector<std::string_view>& BackupFloatPatterns() {
    // Neither name holds a placeholder, so BackupMatches compares them whole and "VolumeMusic2" is
    // not accepted.
    static const std::vector<std::string_view> patterns = {"VolumeMusic", "VolumeSound"};
    return patterns;
}

const std::vector<std::string_view>& BackupTimeKeys() {
    // Both BackupStringPatterns and LoadData read this list, so a time key added here is saved and
    // also accepted on restore.
    static const std::vector<std::string_view> keys = {
        "TimeTargetWatchVideoGemShop", "TimeAdsReward",        "TimeClaimDailyGift", "TimeLifeReserveBox",
        "TimePopReserveBox",           "TimeGetFirstReward",   "TimeFirstOpen",      "TimeWatchInterstitial",
        "TimeLifeBoardThankYou",       "TimeLifeBoardBeginer", "TimePopRate",        "TimePremium",
        "TimeRewardPremium",           "TimeStartPremium"};
    return keys;
}

const std::vector<std::string_view>& BackupStringPatterns() {
    // The lambda runs once, to initialise the static. It extends a copy of the time keys, so the
    // shared list that LoadData walks stays as it is.
    static const std::vector<std::string_view> patterns = [] {
        std::vector<std::string_view> p = BackupTimeKeys();
        for (std::string_view more :
             {"TimeLife{0}", "TimeReborn{0}", "TimePop{0}", "BoardSalePopEnd", "TowersUsed", "HeroesUsed", "ItemsUsed",
              "SpecialPetsID", "EquipmentsHero{0}", "TimeLoadItem{0}", "TimeBattlePass",
              "TimePopBoardLevelupBattlePass", "PlayerName"})
            p.push_back(more);
        return p;
    }();
    return patterns;
}

bool BackupIsPartChar(char c) {
    // The cast is needed because std::isalnum has undefined behaviour for negative values other
    // than EOF, and a plain char can be negative for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Whether `key` is `pattern` with each placeholder filled by 1 to
// kBackupMaxPart name characters.
bool BackupMatches(std::string_view pattern, std::string_view key) {
    // The text before the first placeholder is compared literally and recursion handles what
    // follows. For "Hero{0}Skill{1}Level" and "Hero1SkillmainLevel", {0} takes "1", "Skill"
    // matches, and {1} tries "m", "ma" and "mai" before "main" leaves exactly "Level".
    size_t open = pattern.find('{');
    if (open == std::string_view::npos)
        return pattern == key;
    // A key shorter than the literal text also fails here, because substr then yields fewer
    // characters. That keeps remove_prefix below within the key.
    if (key.substr(0, open) != pattern.substr(0, open))
        return false;
    // The 3 is the length of "{0}", so a placeholder index must be a single character.
    std::string_view rest = pattern.substr(open + 3);
    key.remove_prefix(open);
    // Starting at one character means a placeholder never matches empty text. With
    // "ClaimedQuest{0}{1}", the key "ClaimedQuestA" fails because nothing is left for {1}, while
    // "ClaimedQuestAB" matches.
    for (size_t n = 1; n <= std::min(kBackupMaxPart, key.size()); ++n) {
        // Every longer attempt would include this character too, so the search can end at once.
        if (!BackupIsPartChar(key[n - 1]))
            return false;
        if (BackupMatches(rest, key.substr(n)))
            return true;
    }
    return false;
}

// Whatever is neither Int nor Float gets the text patterns, so a new BackupKind would land there
// unless a case is added.
const std::vector<std::string_view>& BackupPatternsOf(BackupKind kind) {
    return kind == BackupKind::Int     ? BackupIntPatterns()
           : kind == BackupKind::Float ? BackupFloatPatterns()
                                       : BackupStringPatterns();
}

// Index 0 takes `a` and any other index takes `b`, wherever they stand in the pattern:
// "HeroIntrinsic{1}Unlocked{0}" with "7" and "2" gives "HeroIntrinsic2Unlocked7". A brace that is
// not closed two characters later is copied as it stands.
std::string BackupFill(std::string_view pattern, std::string_view a, std::string_view b = {}) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            out += pattern[i + 1] == '0' ? a : b;
            // Moves to the closing brace, which the loop's own step then passes.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Appends entries in call order, so the order of calls in LoadData becomes the order of the
// record. It does not look for duplicates, and it holds only a reference, so the record must
// outlive it.
class BackupLoader {
public:
    explicit BackupLoader(BackupStruct& record) : m_r(record) {}

    void Int(std::string key, int valueDefault) { m_r.keysInt.emplace_back(key, SavePrefs::GetInt(key, valueDefault)); }
    void Text(std::string key, std::optional<std::string> valueDefault = std::nullopt) {
        std::optional<std::string> value = valueDefault;
        // Asking HasKey first keeps a key that is stored with an empty text apart from one that is
        // absent; only the absent one takes the default or stays null.
        if (SavePrefs::HasKey(key))
            value = SavePrefs::GetString(key);
        m_r.keysString.emplace_back(std::move(key), std::move(value));
    }

private:
    BackupStruct& m_r;
};

} // namespace

// Each board yields four keys in LoadData: one CountPop integer and the TimeLife, TimeReborn and
// TimePop texts. A new name must fit one placeholder, or its keys will not match their patterns.
const std::vector<std::string>& BackupStruct::GetBoardSales() {
    static const std::vector<std::string> boards = {
        "BoardSaleCrystal",       "BoardSaleGem",        "BoardSaleElectricTower", "BoardSaleMountainGem",
        "BoardSaleMountainGemX2", "BoardSaleDylanHero",  "BoardSalePet",           "BoardDefeatBossGhidorad",
        "BoardDefeatBossPinett",  "BoardSaleHeroRandom", "BoardIntroduceEquipment"};
    return boards;
}

// The length test comes before any matching, which limits the work the recursive matcher can be
// given by a key from the cloud.
bool BackupStruct::IsRecordKey(std::string_view key, BackupKind kind) {
    if (key.empty() || key.size() > kMaxKeyBytes)
        return false;
    for (std::string_view pattern : BackupPatternsOf(kind))
        if (BackupMatches(pattern, key))
            return true;
    return false;
}

void BackupStruct::LoadData() {
    // Without clearing, a second call on the same record would append every key again.
    keysInt.clear();
    keysFloat.clear();
    keysString.clear();
    BackupLoader load(*this);
    // The second value is recorded when the store lacks the key, and a later ForceData writes it
    // as an ordinary value. A player without SalePetID is backed up with -1 and has -1 stored
    // after a restore.
    const std::pair<const char*, int> simple[] = {
        {"Gem", 0},
        {"Crystal", 0},
        {"Badges", 0},
        {"StageCurrent", 1},
        {"CountClaimVideoGemShop", 0},
        {"IndexAdsReward", 1},
        {"AdsRewardGemStore", 0},
        {"AdsRewardCrystalStore", 0},
        {"DayClaimDailyGift", 1},
        {"WorldMapIndex", 1},
        {"SalePetID", -1},
        {"SaleHeroID", 0},
        {"CountOpenBoardHero", 0},
        {"HasFirstReward", 0},
        {"CountNoticeFirstReward", 0},
        {"CountWatchInterstitial", 0},
        {"CountInterstitialToShowRemoveAds", 10},
        {"RemoveAdsForever", 0},
        {"ClaimThankYou", 0},
        {"RateOnStore", 0},
        {"TutorialSelectWorldMap", 0},
    };
    for (auto [key, valueDefault] : simple)
        load.Int(key, valueDefault);
    for (TournamentType t : {TournamentType::normal, TournamentType::legend})
        load.Int(BackupFill("CountPlayTournament{0}", EnumKeyText(t)), 0);
    for (const std::string& board : GetBoardSales())
        load.Int(BackupFill("CountPop{0}", board), 0);
    for (const auto& tower : ResourcesData::GetTowerDatabases()) {
        load.Int(BackupFill("TowerUnlocked{0}", EnumKeyText(tower->towerID)), 0);
        load.Int(BackupFill("TowerSkillLevel{0}", EnumKeyText(tower->towerID)), 0);
    }
    for (const auto& hero : ResourcesData::GetHeroDatabases()) {
        const std::string id = EnumKeyText(hero->heroID);
        load.Int(BackupFill("HeroLevel{0}", id), 1);
        load.Int(BackupFill("HeroSkin{0}", id), 0);
        // Skins count from 0 and intrinsics below from 1: a maxSkin() of 3 gives skins 0, 1 and 2,
        // while the intrinsics are fixed at 1 to 4.
        for (int skin = 0; skin < hero->maxSkin(); ++skin)
            load.Int(BackupFill("Hero{0}Skin{1}Unlocked", id, std::to_string(skin)), 0);
        load.Int(BackupFill("HeroUnlocked{0}", id), 0);
        load.Int(BackupFill("PetEquippedHero{0}", id), -1);
        for (int intrinsic = 1; intrinsic <= 4; ++intrinsic)
            load.Int(BackupFill("HeroIntrinsic{1}Unlocked{0}", id, std::to_string(intrinsic)), 0);
        load.Int(BackupFill("HeroExpCurrent{0}", id), 0);
        for (const char* skill : {"basic", "main"})
            load.Int(BackupFill("Hero{0}Skill{1}Level", id, skill), 0);
    }
    for (const auto& pet : ResourcesData::GetPetDatabases()) {
        load.Int(BackupFill("PetLevel{0}", EnumKeyText(pet->petID)), 1);
        load.Int(BackupFill("PetUnlocked{0}", EnumKeyText(pet->petID)), 0);
    }
    for (const ItemDatabase& item : ResourcesData::GetItemDatabases())
        load.Int(BackupFill("QuantityItem{0}", EnumKeyText(item.itemID)), 0);
    // The last stage is included. Three levels with two keys each make six keys per stage, so 10
    // stages add 60 entries.
    for (int stage = 1; stage <= ResourcesData::GetCountStage(); ++stage)
        for (GameLevel level : {GameLevel::normal, GameLevel::hard, GameLevel::veryHard}) {
            load.Int(BackupFill("StarsLevel{0}Stage{1}", EnumKeyText(level), std::to_string(stage)), 0);
            load.Int(BackupFill("StarsOldLevel{0}Stage{1}", EnumKeyText(level), std::to_string(stage)), 0);
        }
    for (const auto& quest : ResourcesData::GetQuestDatas()) {
        const std::string type(EnumName(quest->questType));
        load.Int(BackupFill("ClaimedQuest{0}{1}", type, quest->name), 0);
        load.Int(BackupFill("ClaimedByAdsQuest{0}{1}", type, quest->name), 0);
    }
    for (const char* key : {"CountStageWinQuest", "CountUseItemQuest", "CountEarnGemQuest"})
        load.Int(key, 0);
    load.Int("BattlePassLevel", 1);
    for (const char* key : {"IsBattlePassElite", "BattlePassPoint", "CountPopBoardLevelup"})
        load.Int(key, 0);
    // Two keys for each of 60 levels add 120 entries.
    for (int level = 1; level <= 60; ++level) {
        load.Int(BackupFill("BattlePassEliteClaimedLevel{0}", std::to_string(level)), 0);
        load.Int(BackupFill("BattlePassFreeClaimedLevel{0}", std::to_string(level)), 0);
    }
    for (const char* key : {"National", "PlayerLevel", "PlayerExpCurrent"})
        load.Int(key, 0);
    for (const VIPDatabase& vip : ResourcesData::GetVIPDatabases())
        load.Int(BackupFill("ClaimedRewardVIP{0}", std::to_string(vip.level)), 0);

    keysFloat.emplace_back("VolumeMusic", SavePrefs::GetFloat("VolumeMusic", 0.75f));
    keysFloat.emplace_back("VolumeSound", SavePrefs::GetFloat("VolumeSound", 1.f));

    for (std::string_view key : BackupTimeKeys())
        load.Text(std::string(key));
    for (const std::string& board : GetBoardSales())
        for (const char* pattern : {"TimeLife{0}", "TimeReborn{0}", "TimePop{0}"})
            load.Text(BackupFill(pattern, board));
    load.Text("BoardSalePopEnd");
    // These defaults are lists written as text, so a player who has no such key is backed up with
    // a list and not with null.
    load.Text("TowersUsed", "[3, 0, 1, 2]");
    load.Text("HeroesUsed", "[1]");
    load.Text("ItemsUsed", "[0, 1]");
    load.Text("SpecialPetsID");
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        load.Text(BackupFill("EquipmentsHero{0}", EnumKeyText(hero->heroID)));
    for (const ItemDatabase& item : ResourcesData::GetItemDatabases())
        load.Text(BackupFill("TimeLoadItem{0}", EnumKeyText(item.itemID)));
    load.Text("TimeBattlePass");
    load.Text("TimePopBoardLevelupBattlePass");
    // The signed-in name is only a default: a PlayerName already in the store wins inside Text.
    // Without a sign-in or a user, the default stays null.
    std::optional<std::string> userName;
    if (OnlineServices().IsSignInService())
        if (std::optional<ServiceUser> user = OnlineServices().GetUser())
            userName = user->userName;
    load.Text("PlayerName", userName);
}

// ordered_json keeps insertion order, where plain nlohmann::json would sort the keys. An empty
// vector still yields an empty object, which Parse refuses, so the record should be filled before
// it is sent.
nlohmann::ordered_json BackupStruct::ToJson() const {
    nlohmann::ordered_json ints = nlohmann::ordered_json::object(), floats = nlohmann::ordered_json::object(),
                           texts = nlohmann::ordered_json::object();
    for (const auto& [key, value] : keysInt)
        ints[key] = value;
    for (const auto& [key, value] : keysFloat)
        floats[key] = value;
    // An absent text is written as null and not left out; Parse turns it back into an empty
    // optional.
    for (const auto& [key, value] : keysString)
        texts[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
    return {{"keysInt", std::move(ints)}, {"keysFloat", std::move(floats)}, {"keysString", std::move(texts)}};
}

std::optional<BackupStruct> BackupStruct::Parse(std::string_view text, std::string_view place) {
    auto refuse = [&](const std::string& why) -> std::optional<BackupStruct> {
        LW_LOG_WARN(std::string(place) + ": " + why + "; the backup is not restored");
        return std::nullopt;
    };
    // Tested before parsing, so an oversized text never reaches the JSON parser.
    if (text.size() > kMaxRecordBytes)
        return refuse("the record is larger than " + std::to_string(kMaxRecordBytes) + " bytes");
    nlohmann::ordered_json doc = ParseOutsideJson<nlohmann::ordered_json>(text);
    if (doc.is_discarded() || !doc.is_object())
        return refuse("the record is no JSON object");
    BackupStruct record;
    size_t count = 0;
    for (const char* name : {"keysInt", "keysFloat", "keysString"}) {
        // This must pass before the loops below use doc[name], since operator[] on a missing key
        // would insert a null entry.
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_object() || it->empty())
            return refuse(std::string(name) + " must be an object with keys");
        count += it->size();
    }
    // The total spans the three maps and includes keys that will be dropped later, because no key
    // has been filtered yet.
    if (count > kMaxKeys)
        return refuse("the record holds more than " + std::to_string(kMaxKeys) + " keys");
    std::vector<std::string> dropped;
    // The loops call this after checking the value, so even an unknown key refuses the whole
    // record if its value is malformed. The name is cut to kMaxKeyBytes to keep a very long key
    // from filling the log line.
    auto known = [&](const std::string& key, BackupKind kind, const char* map) {
        if (IsRecordKey(key, kind))
            return true;
        dropped.push_back(std::string(map) + "." + key.substr(0, kMaxKeyBytes));
        return false;
    };
    for (auto& [key, value] : doc["keysInt"].items()) {
        int64_t v = 0;
        // The range check here is what makes the later cast to int lossless.
        if (!json_value::Whole(value, v, INT_MIN, INT_MAX))
            return refuse("keysInt." + key + " must be a whole number in the int range");
        if (known(key, BackupKind::Int, "keysInt"))
            record.keysInt.emplace_back(key, int(v));
    }
    for (auto& [key, value] : doc["keysFloat"].items()) {
        float v = 0;
        if (!json_value::Float(value, v))
            return refuse("keysFloat." + key + " must be a finite number");
        if (known(key, BackupKind::Float, "keysFloat"))
            record.keysFloat.emplace_back(key, v);
    }
    for (auto& [key, value] : doc["keysString"].items()) {
        if (!value.is_null() && !value.is_string())
            return refuse("keysString." + key + " must be a text or null");
        // The limit counts bytes, not characters, and get_ref reads the size without copying the
        // text.
        if (value.is_string() && value.get_ref<const std::string&>().size() > kMaxTextBytes)
            return refuse("keysString." + key + " is longer than " + std::to_string(kMaxTextBytes) + " bytes");
        if (known(key, BackupKind::String, "keysString"))
            record.keysString.emplace_back(key,
                                           value.is_null() ? std::nullopt : std::optional(value.get<std::string>()));
    }
    bool hasStage = false;
    for (const auto& [key, value] : record.keysInt)
        hasStage = hasStage || key == "StageCurrent";
    if (!hasStage)
        return refuse("keysInt.StageCurrent is missing");
    if (!dropped.empty()) {
        std::string list;
        for (const std::string& d : dropped)
            list += (list.empty() ? "" : ", ") + d;
        LW_LOG_WARN(std::string(place) + ": keys this game does not keep, left out: " + list);
    }
    return record;
}

bool BackupStruct::ForceData() const {
    IPrefStore& store = Prefs();
    // The new store image: what the store holds, less every key of the
    // record's kinds, plus the record, in the stored forms of SavePrefs.
    PrefImage image = SnapshotPrefs(store);
    // A matching key goes even when the record does not carry it, so progress made only on this
    // device does not mix with the restored state. The loop continues from what erase returns, as
    // the erased iterator is no longer valid.
    for (auto it = image.begin(); it != image.end();) {
        // When DecodeKey yields nothing, the stored name itself is tested. That suits the text
        // keys, which are written below under their plain names.
        std::optional<std::string> plain = EncodingData::DecodeKey(it->first);
        const std::string& key = plain ? *plain : it->first;
        bool recordKey = IsRecordKey(key, BackupKind::Int) || IsRecordKey(key, BackupKind::Float) ||
                         IsRecordKey(key, BackupKind::String);
        it = recordKey ? image.erase(it) : std::next(it);
    }
    // Integers are encoded as floats, the same form as the float keys, with the key encoded as
    // well. Text keys and values go in unencoded.
    for (const auto& [key, value] : keysInt)
        image[EncodingData::Encode(key)] = EncodingData::Encode(float(value));
    for (const auto& [key, value] : keysFloat)
        image[EncodingData::Encode(key)] = EncodingData::Encode(value);
    // A null text gets no entry. Its old entry was erased above, so the key ends up absent and the
    // next LoadData applies its default again.
    for (const auto& [key, value] : keysString)
        if (value)
            image[key] = *value;
    // The store is written only here; the steps above change nothing but the image.
    return ReplacePrefs(store, image);
}

} // namespace lw
