#pragma once
// The tournament's records under "Tournament/" and the period rules, shared
// by the clients and the cloud server's job.
//
// The tree (below the root; <kind> "normal" or "legend", <id> a player id):
//   activate                      the operators' switch (both kinds)
//   job                           kept by the cloud server while its job runs
//                                 (ArenaJobRecord); then only the server
//                                 rotates, writes tops and removes entries
//   <kind>/setup                  TournamentSetup, the current period
//   <kind>/playerDatas/<id>       PlayerRankStruct, the player's best result
//   <kind>/playerTops/<id>        the final rank (1..50) of the last period
// Paths are built by TournamentPaths through CloudPath, never by concatenation.
//
// JSON (ToJson / FromJson)
// - An entry is an arena entry (ArenaRecords.h, same forms and same checked
//   reading) with "gem" and "crystal" after "wave"; those two are clamped
//   into 0..INT_MAX.
// - A setup's "start" and "end" are ISO 8601 texts. A setup whose start or
//   end does not parse, or that ends before it starts, is unusable: FromJson
//   answers none (logged) and nobody rotates on it. "heroesUsed" is null in
//   a normal setup; in a legend one, heroes this build does not define (and
//   repeats) are dropped with a log line, so it may hold fewer than two.
// - A top whose rank is not a whole number in 1..50 is skipped, logged with
//   its path.

#include "data/DateTime.h"
#include "data/HeroID.h"
#include "data/TournamentType.h"
#include "online/arena/ArenaRecords.h"
#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct TournamentRules {
    // Entries read for the board, and tops given by a rotation.
    static constexpr int topCount = 50;
    // A period is rotated once it ended more than this (strictly).
    static constexpr int64_t rotationDelayTicks = 30 * DateTime::TicksPerMinute;
    // A new period opens this long after its rotation.
    static constexpr int64_t openDelayTicks = 10 * DateTime::TicksPerMinute;
    static constexpr int normalDays = 5;
    static constexpr int legendDays = 7;
    // The first stage a rotation draws from.
    static constexpr int firstStage = 12;
    static constexpr int legendHeroes = 2;

    static int64_t PeriodTicks(TournamentType type) {
        return (type == TournamentType::legend ? legendDays : normalDays) * DateTime::TicksPerDay;
    }
};

// A player's best result in the current period.
struct PlayerRankStruct : Arena::RankData::Room::PlayerData {
    int gem = 0;
    int crystal = 0;

    bool operator==(const PlayerRankStruct&) const = default;
    nlohmann::ordered_json ToJson() const;
    // `maxWave` caps the wave (below 0: no cap). None for an unusable entry (logged with `place`).
    static std::optional<PlayerRankStruct> FromJson(const nlohmann::json& json, std::string_view place,
                                                    int maxWave = -1);
};

// The current period of one kind.
struct TournamentSetup {
    DateTime start;
    DateTime end;
    int stage = 0;
    // Legend only: the heroes every player must use, in draw order.
    std::vector<HeroID> heroesUsed;

    bool operator==(const TournamentSetup&) const = default;
    // `type` decides whether "heroesUsed" is written as a list or as null.
    nlohmann::ordered_json ToJson(TournamentType type) const;
    static std::optional<TournamentSetup> FromJson(const nlohmann::json& json, std::string_view place);
};

// A period's state at `now` (the cloud's time).
enum class TournamentState {
    waiting, // not start < now
    running, // start < now and not end < now: the only state with play
    ended,   // end < now, rotation not yet due
    due,     // ended more than 30 minutes ago: to be rotated
};
TournamentState TournamentStateAt(const TournamentSetup& setup, const DateTime& now);

// The final ranks read from "<kind>/playerTops"; bad ranks skipped (logged under `place`).
std::map<std::string, int> TournamentTopsFromJson(const nlohmann::json& json, std::string_view place);
nlohmann::ordered_json TournamentTopsToJson(const std::map<std::string, int>& tops);

// The entries best first (the reverse of CompareTo; equal ones by id).
std::vector<PlayerRankStruct> TournamentBestFirst(const std::map<std::string, PlayerRankStruct>& entries);

// Rotation step 1: the first min(50, n) of `bestFirst` ranked from 1, ids in
// `banned` left out (the ranks stay consecutive).
std::map<std::string, int> TournamentTops(const std::vector<PlayerRankStruct>& bestFirst,
                                          const std::set<std::string>& banned = {});

// Draws an integer in [lo, hi] uniformly (hi >= lo).
using TournamentDraw = std::function<int(int lo, int hi)>;

// Rotation step 4: the next period made at `now`. The stage is drawn from
// the `stages` numbered 12 or above; when there are none, from all of
// `stages` (logged once per process); 0 when `stages` is empty. A legend
// setup gets two different heroes drawn from `heroes` (as many as there are
// when fewer).
TournamentSetup TournamentNextSetup(TournamentType type, const DateTime& now, const std::vector<int>& stages,
                                    const std::vector<HeroID>& heroes, const TournamentDraw& draw);

// The stage numbers of the tournament maps and the defined heroes of the loaded content.
std::vector<int> TournamentStages();
std::vector<HeroID> TournamentHeroes();

// Every tournament path, built from validated keys; an empty or unusable id
// gives an invalid path, which every call refuses.
class TournamentPaths {
public:
    static constexpr const char* root = "Tournament/";

    static CloudPath Root();
    static CloudPath Activate();
    static CloudPath Job();
    static CloudPath Kind(TournamentType type);
    static CloudPath Setup(TournamentType type);
    static CloudPath Entries(TournamentType type);
    static CloudPath Entry(TournamentType type, std::string_view id);
    static CloudPath Tops(TournamentType type);
    static CloudPath Top(TournamentType type, std::string_view id);
};

} // namespace lw
