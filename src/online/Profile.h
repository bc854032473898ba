#pragma once
// A player's public profile: the record at "Profile/<id>" that the arena and
// the tournaments publish, and that the profile boards show.
//
// Contract
// - ToJson writes exactly the keys of the record in their order: id,
//   playerName, national, playerLevel, expCurrent, stageUnlocked,
//   starsNormal, starsHell, starsNightmare, gems, crystals, vipLevel,
//   heroesProfile, pets, towers; enumerations as numbers, the hero, pet and
//   tower entries as objects "Item1", "Item2", ...
// - FromJson reads another player's record, which nobody vouches for:
//   entries of heroes, pets and towers this build does not know are
//   skipped, skin indices outside the hero's skins read as skin 0, levels
//   and the VIP level are clamped into their ranges, and a member of the
//   wrong type keeps its default. Each such repair is logged with its place
//   ("Profile/<id>: heroesProfile[3].Item1: ..."). None only when the text
//   is no JSON object.
// - PushProfile, GetProfile and DeleteProfile go through the cloud manager
//   under the busy overlay and call back exactly once on the frame loop. An
//   empty or unusable id answers false (or none) at once, without a call.
//   GetProfile answers none when nothing is stored, the record is unusable
//   or names another id, or the read failed.
// - GetTopProfiles(type): the GameCloudQueries::kTopCount published profiles
//   with the highest value of the tab's field, unsorted, banned players
//   left out; an empty list when nothing is stored (the ban list is then
//   not read), none when the query or the ban list could not be read.
//   Records that do not parse are skipped with a log line naming their
//   path; a record without an id takes its key. The overlay goes when the
//   call ends, also when the token was cancelled meanwhile (the callback is
//   then dropped).
// Frame loop only.

#include "data/HeroID.h"
#include "data/LeaderboardType.h"
#include "data/PetID.h"
#include "data/TowerID.h"
#include "online/CancelScope.h"
#include "online/CloudDatabaseManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct HeroProfile {
    HeroID heroID = HeroID::none;
    int level = 0;
    int skinIndex = 0;
    bool unlocked = false;
    bool operator==(const HeroProfile&) const = default;
};

struct PetProfile {
    PetID petID = PetID::none;
    int level = 0;
    bool unlocked = false;
    bool operator==(const PetProfile&) const = default;
};

struct TowerProfile {
    TowerID towerID = TowerID::none;
    bool unlocked = false;
    bool operator==(const TowerProfile&) const = default;
};

struct Profile {
    static constexpr const char* dataPath = "Profile/";

    std::string id;
    std::string playerName;
    int national = 0;
    int playerLevel = 0;
    int expCurrent = 0;
    int stageUnlocked = 0;
    int starsNormal = 0;
    int starsHell = 0;
    int starsNightmare = 0;
    int gems = 0;
    int crystals = 0;
    int vipLevel = 0;
    std::vector<HeroProfile> heroesProfile;
    std::vector<PetProfile> pets;
    std::vector<TowerProfile> towers;

    bool operator==(const Profile&) const = default;

    // The local player's profile; no database access.
    static Profile GetMine();

    nlohmann::ordered_json ToJson() const;
    // `place` names the record in the log lines ("Profile/<id>").
    static std::optional<Profile> FromJson(const nlohmann::json& json, std::string_view place);

    // The database path of a player's record; invalid for an unusable id.
    static CloudPath PathOf(std::string_view id);

    void PushProfile(std::function<void(bool)> callback, CancelToken token = CancelScope::Scene()) const;
    static void PushProfile(const Profile& profile, std::function<void(bool)> callback,
                            CancelToken token = CancelScope::Scene());
    static void GetProfile(std::string_view id, std::function<void(std::optional<Profile>)> callback,
                           CancelToken token = CancelScope::Scene());
    static void GetTopProfiles(LeaderboardType type, std::function<void(std::optional<std::vector<Profile>>)> callback,
                               CancelToken token = CancelScope::Scene());
    static void DeleteProfile(std::string_view id, std::function<void(bool)> callback,
                              CancelToken token = CancelScope::Scene());
};

} // namespace lw
