/*
 * Builds, reads and transfers player records. GetMine gathers one from the local game data and
 * ToJson writes it out; FromJson turns stored JSON back into a Profile, checking ids, levels and
 * skin indices against the game's own tables. PathOf decides where a record lives, for pushing,
 * reading and deleting alike. Writes go through ProfileWrite, while the two reads parse with
 * FromJson and settle the record's id afterwards. The busy overlay goes up before a transfer
 * starts and comes down before the caller's callback runs.
 */
#include "online/Profile.h"

#include "data/GameDatas.h"
#include "data/GameLevel.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "online/AccountAPI.h"
#include "online/GameCloudQueries.h"
#include "online/PlayerKey.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "shell/GameLayout.h"

#include <algorithm>
#include <climits>

namespace lw {
namespace {

using ojson = nlohmann::ordered_json;

const HeroDatabase* ProfileHeroOf(int64_t id) {
    // The range is checked on the 64-bit value, before the cast: 4294967297 narrowed to 32 bits
    // would pass for hero 1. Id 0 is refused here, whereas pets and towers accept it.
    if (id <= 0 || id > INT_MAX)
        return nullptr;
    return ResourcesData::GetHeroDatabase(HeroID(id));
}

const PetDatabase* ProfilePetOf(int64_t id) {
    if (id < 0 || id > INT_MAX)
        return nullptr;
    return ResourcesData::GetPetDatabase(PetID(id));
}

const TowerDatabase* ProfileTowerOf(int64_t id) {
    if (id < 0 || id > INT_MAX)
        return nullptr;
    return ResourcesData::GetTowerDatabase(TowerID(id));
}

// The entries of one list; each is handed to `read` with its reader.
template <class Fn> void ProfileEntries(const JsonReader& r, std::string_view name, Fn read) {
    // A null list ends the reading without an entry, so the profile's vector simply stays empty.
    const nlohmann::json* list = r.Array(name);
    if (!list)
        return;
    for (size_t i = 0; i < list->size(); ++i) {
        // The element's reader gets the list name and index, which lets a fault name its exact
        // place.
        JsonReader e = r.Element((*list)[i], name, i);
        if (e.IsObject())
            read(e);
    }
}

int64_t ProfileId(const JsonReader& e) {
    int64_t id = -1;
    // Every failure becomes INT64_MIN, which all three lookups above refuse. Callers therefore
    // need one null test for a missing id, a wrong type and an unknown id.
    if (!e.Require("Item1") || !e.Whole("Item1", id, INT64_MIN, INT64_MAX))
        return INT64_MIN;
    return id;
}

// A write of a profile under the busy overlay; false at once for an unusable path.
template <class Start> void ProfileWrite(const CloudPath& path, std::function<void(bool)> callback, Start start) {
    // Tested before the overlay goes up, because no answer would come to take it down again.
    if (!path.Valid()) {
        if (callback)
            callback(false);
        return;
    }
    GameLayout::ShowProcess(true);
    start(path, [callback = std::move(callback)](bool success) {
        // The overlay goes down first and whether or not there is a callback, so a callback that
        // starts another transfer does not have its new overlay hidden.
        GameLayout::ShowProcess(false);
        if (callback)
            callback(success);
    });
}

} // namespace

Profile Profile::GetMine() {
    Profile p;
    // Without a player id this stays empty. The profile can still be shown, but PathOf gives no
    // valid path for it and pushing it answers false.
    p.id = GameDatas::playerID().value_or("");
    p.playerName = GameDatas::playerName();
    p.national = GameDatas::national();
    p.playerLevel = GameDatas::playerLevel();
    p.expCurrent = GameDatas::playerExpCurrent();
    p.stageUnlocked = GameDatas::StageCurrent();
    p.starsNormal = GameDatas::GetStars(GameLevel::normal);
    p.starsHell = GameDatas::GetStars(GameLevel::hard);
    p.starsNightmare = GameDatas::GetStars(GameLevel::veryHard);
    p.gems = GameDatas::Gem();
    p.crystals = GameDatas::Crystal();
    p.vipLevel = GameDatas::playerLevel();
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        p.heroesProfile.push_back({hero->heroID, hero->level(), hero->skinIndex(), hero->unlocked()});
    for (const auto& pet : ResourcesData::GetPetDatabases())
        p.pets.push_back({pet->petID, pet->level(), pet->unlocked()});
    for (const auto& tower : ResourcesData::GetTowerDatabases())
        p.towers.push_back({tower->towerID, tower->unlocked()});
    return p;
}

ojson Profile::ToJson() const {
    // ordered_json keeps the order of insertion, so the order of these assignments is the order of
    // keys in the record; a plain nlohmann::json object would sort them by name.
    ojson j = ojson::object();
    j["id"] = id;
    j["playerName"] = playerName;
    j["national"] = national;
    j["playerLevel"] = playerLevel;
    j["expCurrent"] = expCurrent;
    j["stageUnlocked"] = stageUnlocked;
    j["starsNormal"] = starsNormal;
    j["starsHell"] = starsHell;
    j["starsNightmare"] = starsNightmare;
    j["gems"] = gems;
    j["crystals"] = crystals;
    j["vipLevel"] = vipLevel;
    // The "ItemN" names are positional and differ per list: "Item3" is the skin index for a hero
    // but the unlocked flag for a pet. FromJson reads them by the same numbers, so both sides must
    // change together.
    ojson heroes = ojson::array();
    for (const HeroProfile& h : heroesProfile)
        heroes.push_back(
            ojson{{"Item1", int(h.heroID)}, {"Item2", h.level}, {"Item3", h.skinIndex}, {"Item4", h.unlocked}});
    j["heroesProfile"] = std::move(heroes);
    ojson petList = ojson::array();
    for (const PetProfile& p : pets)
        petList.push_back(ojson{{"Item1", int(p.petID)}, {"Item2", p.level}, {"Item3", p.unlocked}});
    j["pets"] = std::move(petList);
    ojson towerList = ojson::array();
    for (const TowerProfile& t : towers)
        towerList.push_back(ojson{{"Item1", int(t.towerID)}, {"Item2", t.unlocked}});
    j["towers"] = std::move(towerList);
    return j;
}

std::optional<Profile> Profile::FromJson(const nlohmann::json& json, std::string_view place) {
    // The reader adds its repairs to this list, which must outlive it; the list is logged once at
    // the end.
    std::vector<JsonFault> faults;
    JsonReader r(json, faults);
    if (!json.is_object()) {
        LW_LOG_WARN(std::string(place) + ": a profile must be a JSON object; shown as no data");
        return std::nullopt;
    }
    Profile p;
    r.Text("id", p.id);
    r.Text("playerName", p.playerName);
    r.Clamped("national", p.national, INT_MIN, INT_MAX);
    // The highest index, not the count: 5 entries give 4. With no entries, max(0, -1) gives 0, so
    // the clamping range never turns upside down.
    int vipTop = std::max(0, ResourcesData::GetCountVIPDatabases() - 1);
    r.Clamped("playerLevel", p.playerLevel, 0, vipTop);
    r.Clamped("expCurrent", p.expCurrent, 0, INT_MAX);
    // The upper bound is at least 1, even when no stages are loaded.
    r.Clamped("stageUnlocked", p.stageUnlocked, 0, std::max(1, ResourcesData::GetCountStage()));
    for (auto [name, out] : {std::pair{"starsNormal", &p.starsNormal},
                             {"starsHell", &p.starsHell},
                             {"starsNightmare", &p.starsNightmare},
                             {"gems", &p.gems},
                             {"crystals", &p.crystals}})
        r.Clamped(name, *out, 0, INT_MAX);
    r.Clamped("vipLevel", p.vipLevel, 0, vipTop);

    // The position in the vector need not match the position in the JSON, since skipped entries
    // leave no gap. Look entries up by id, not by index.
    ProfileEntries(r, "heroesProfile", [&](const JsonReader& e) {
        const HeroDatabase* hero = ProfileHeroOf(ProfileId(e));
        if (!hero) {
            e.Fault("Item1", "no such hero; skipped");
            return;
        }
        // The id comes from the table entry that was found. Level 1, skin 0 and locked are what
        // remains when a field below cannot be read.
        HeroProfile h{hero->heroID, 1, 0, false};
        e.Clamped("Item2", h.level, 0, HeroDatabase::kLevelMax);
        e.Clamped("Item3", h.skinIndex, 0, INT_MAX);
        // With 3 avatars, index 3 is already out of range and falls back to 0. The max with 1 lets
        // skin 0 through without a fault for a hero that has no avatars.
        if (h.skinIndex >= std::max(1, int(hero->avatars.size()))) {
            e.Fault("Item3", "no such skin; shown as skin 0");
            h.skinIndex = 0;
        }
        e.Bool("Item4", h.unlocked);
        p.heroesProfile.push_back(h);
    });
    ProfileEntries(r, "pets", [&](const JsonReader& e) {
        const PetDatabase* pet = ProfilePetOf(ProfileId(e));
        if (!pet) {
            e.Fault("Item1", "no such pet; skipped");
            return;
        }
        // As with heroes, an unreadable level stays at 1, while a number below the range is
        // clamped to 0.
        PetProfile entry{pet->petID, 1, false};
        e.Clamped("Item2", entry.level, 0, PetDatabase::kLevelMax);
        e.Bool("Item3", entry.unlocked);
        p.pets.push_back(entry);
    });
    ProfileEntries(r, "towers", [&](const JsonReader& e) {
        const TowerDatabase* tower = ProfileTowerOf(ProfileId(e));
        if (!tower) {
            e.Fault("Item1", "no such tower; skipped");
            return;
        }
        TowerProfile entry{tower->towerID, false};
        e.Bool("Item2", entry.unlocked);
        p.towers.push_back(entry);
    });
    if (!faults.empty())
        LW_LOG_WARN(JsonFaultsText(faults, place));
    return p;
}

CloudPath Profile::PathOf(std::string_view id) {
    std::optional<std::string> key = PlayerKey::FromId(id);
    // An id without a key is passed on as an empty child name, which makes the path invalid.
    // Callers test Valid() rather than the id itself.
    return CloudPath::Literal(dataPath).Child(key ? std::string_view(*key) : std::string_view());
}

void Profile::PushProfile(std::function<void(bool)> callback, CancelToken token) const {
    PushProfile(*this, std::move(callback), std::move(token));
}

void Profile::PushProfile(const Profile& profile, std::function<void(bool)> callback, CancelToken token) {
    // Capturing by reference works because ProfileWrite runs this lambda before it returns. The
    // profile is turned into text during that call, so the caller's object need not outlive it.
    ProfileWrite(
        PathOf(profile.id), std::move(callback), [&](const CloudPath& path, CloudDatabaseManager::DoneFn done) {
            CloudDatabaseManager::UploadDatabaseJson(path, profile.ToJson().dump(), std::move(done), std::move(token));
        });
}

void Profile::GetProfile(std::string_view id, std::function<void(std::optional<Profile>)> callback, CancelToken token) {
    CloudPath path = PathOf(id);
    if (!path.Valid()) {
        if (callback)
            callback(std::nullopt);
        return;
    }
    GameLayout::ShowProcess(true);
    // The callback owns copies of the path text and the id, because the caller's string_view may
    // be gone when the answer arrives.
    CloudDatabaseManager::DownloadDatabase(
        path,
        [callback = std::move(callback), place = path.String(), key = std::string(id)](const CloudSnapshot* snapshot) {
            GameLayout::ShowProcess(false);
            if (!callback)
                return;
            if (!snapshot || !snapshot->Exists())
                return callback(std::nullopt);
            std::optional<Profile> profile = FromJson(snapshot->value, place);
            // Must come before the comparison below, or a record without an id would be rejected
            // as someone else's.
            if (profile && profile->id.empty())
                profile->id = key;
            // Compares against the raw id that was asked for, not its escaped key: a record stored
            // under "a%2Fb" is expected to say "a/b".
            if (profile && profile->id != key) {
                LW_LOG_WARN(place + ": id \"" + profile->id + "\" is not the record's; shown as no data");
                profile.reset();
            }
            callback(std::move(profile));
        },
        std::move(token));
}

void Profile::GetTopProfiles(LeaderboardType type, std::function<void(std::optional<std::vector<Profile>>)> callback,
                             CancelToken token) {
    GameLayout::ShowProcess(true);
    CloudDatabaseManager::DownloadQuery(
        GameCloudQueries::TopProfiles(type), [callback = std::move(callback), token](const CloudSnapshot* snapshot) {
            GameLayout::ShowProcess(false);
            // The overlay is already down here, so a cancelled request cannot leave it on screen.
            // The token is copied into the lambda because it is needed again for the ban list.
            if (!callback || token.Cancelled())
                return;
            // Tests ok rather than the presence of data: a query that succeeds with no records
            // leads to an empty list, not to none.
            if (!snapshot || !snapshot->ok)
                return callback(std::nullopt);
            std::vector<Profile> profiles;
            for (const auto& [key, value] : snapshot->children) {
                const std::string place = std::string(dataPath) + key;
                std::optional<Profile> profile = FromJson(value, place);
                // One unreadable record costs only its own place in the list; the others are still
                // delivered.
                if (!profile) {
                    LW_LOG_WARN(place + ": not a profile; left out of the top list");
                    continue;
                }
                if (profile->id.empty())
                    profile->id = key;
                profiles.push_back(std::move(*profile));
            }
            // Returns before the ban list is requested, so a failure to read that list cannot turn
            // an empty result into none.
            if (profiles.empty())
                return callback(std::move(profiles));
            // The inner lambda is mutable because it filters and then moves out its own captured
            // list. The callback is copied, since the enclosing lambda holds it as const.
            AccountAPI::GetListBanned(
                [callback, profiles = std::move(profiles)](std::optional<std::vector<std::string>> banned) mutable {
                    // Without the ban list nothing can be filtered, so the answer is none rather
                    // than a list that might show banned players.
                    if (!banned)
                        return callback(std::nullopt);
                    std::erase_if(profiles, [&](const Profile& p) {
                        // The ban list is searched by key, so id "a/b" is looked for as "a%2Fb".
                        // An id taken from the record's key passes through unchanged, because '%'
                        // is not escaped again. An id without a key is compared as it stands.
                        const std::optional<std::string> key = PlayerKey::FromId(p.id);
                        return std::find(banned->begin(), banned->end(), key.value_or(p.id)) != banned->end();
                    });
                    callback(std::move(profiles));
                },
                token);
        });
}

void Profile::DeleteProfile(std::string_view id, std::function<void(bool)> callback, CancelToken token) {
    // As in PushProfile, the lambda runs before ProfileWrite returns, so moving the token out of
    // the parameter is fine.
    ProfileWrite(PathOf(id), std::move(callback), [&](const CloudPath& path, CloudDatabaseManager::DoneFn done) {
        CloudDatabaseManager::DeleteDatabase(path, std::move(done), std::move(token));
    });
}

} // namespace lw
