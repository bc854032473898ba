#pragma once
// The arena's records under "ArenaVer3/" and the league's fixed rules.
//
// The tree (below the root; <r> a rank, <n> a room number, <id> a player id):
//   activate                                  the operators' switch
//   job                                       kept by the cloud server while its
//                                             settlement job runs (ArenaJobRecord)
//   playerDatas/<id>                          Arena::PlayerData, the standing
//   rankDatas/Rank<r>/info                    Arena::RankData::Info
//   rankDatas/Rank<r>/rooms/Room<n>/info      Arena::RankData::Room::Info
//   .../Room<n>/activate                      absent = active, false = settled
//   .../Room<n>/playerDatas/<id>              Arena::RankData::Room::PlayerData
//   .../Room<n>/resultDatas/<id>              Arena::RankData::Room::ResultData
// Paths are built by ArenaPaths through CloudPath, never by concatenation.
//
// JSON (ToJson / FromJson)
// - ToJson writes the members in field order: date-times as the JSON text of
//   DateTime's round-trip form (the creation time is kept as that text with
//   its quotes), time spans as "[-][d.]hh:mm:ss[.fffffff]", hero pairs as
//   {"Item1": hero number, "Item2": skin index}.
// - FromJson reads records that other players wrote, which nobody vouches
//   for: a member of the wrong type keeps its default; numbers are read as 64
//   bits and clamped into their range, never narrowed by truncation (a rank
//   into 1-10, a wave into 0..maxWave, a room number into -1..INT_MAX); a
//   hero this build does not know is skipped, a skin it does not have reads
//   as skin 0; a negative time reads as 0. An entry whose wave or time is not
//   usable at all (text, a time that does not parse) is skipped whole. Every
//   repair is logged once per record with `place`, the record's path.
//   None only when the value is no JSON object (also logged).
// - Absent members keep the defaults below, so an absent standing reads as
//   rank 1 in no room.

#include "data/DateTime.h"
#include "data/HeroID.h"
#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

struct ArenaSetup {
    static constexpr int minCountOnRoom = 10;
    static constexpr int topToUp = 10;
    static constexpr int topToDown = 40;
    // Hours after a room's period before it is settled.
    static constexpr int timeDelay = 1;
    static constexpr int rankMin = 1;
    static constexpr int rankMax = 10;
    static constexpr int limit = 50;
    // The rank of the room the arena board shows; set by the board.
    static inline int rankCurrent = 0;

    static int ClampRank(int64_t rank) { return int(rank < rankMin ? rankMin : (rank > rankMax ? rankMax : rank)); }
};

// A time span in 100-nanosecond ticks, written as "[-][d.]hh:mm:ss[.fffffff]".
struct ArenaTimeSpan {
    static constexpr int64_t TicksPerSecond = DateTime::TicksPerSecond;

    static std::string Format(int64_t ticks);
    // None for any other text (fields out of range included: 24 hours, 60 minutes).
    static std::optional<int64_t> Parse(std::string_view text);
    static int64_t FromSeconds(double seconds);
    static double ToSeconds(int64_t ticks) { return double(ticks) / double(TicksPerSecond); }
};

struct Arena {
    // The player's standing.
    struct PlayerData {
        std::string id;
        int rank = 1;
        // The room of that rank the player is in; -1 = none.
        int room = -1;
        // Set by the cloud server's job when it settled the player's room and
        // already applied the rank change: where the result waits to be
        // collected. -1 = nothing waiting there.
        int settledRank = 0;
        int settledRoom = -1;

        bool operator==(const PlayerData&) const = default;
        nlohmann::ordered_json ToJson() const;
        static std::optional<PlayerData> FromJson(const nlohmann::json& json, std::string_view place);
    };

    struct RankData {
        struct Info {
            int lastRoom = 0;
            // Hours of a room's period; a value of 0 or below never settles.
            int duration = 24;

            bool operator==(const Info&) const = default;
            nlohmann::ordered_json ToJson() const;
            static std::optional<Info> FromJson(const nlohmann::json& json, std::string_view place);
        };

        struct Room {
            struct Info {
                // The stage every member plays.
                int map = 0;
                // The creation time as JSON text, quotes included ("\"2026-...Z\"").
                std::string timeCreatedJson;

                // The creation time; the default date-time (year 1, so long
                // expired) when the text does not parse.
                DateTime timeCreated() const;
                void SetTimeCreated(const DateTime& time);

                bool operator==(const Info&) const = default;
                nlohmann::ordered_json ToJson() const;
                static std::optional<Info> FromJson(const nlohmann::json& json, std::string_view place);
            };

            // A room entry: the player's best run in the room.
            struct PlayerData {
                std::string id;
                std::string playerName;
                int vipLevel = 0;
                int countryCode = 0;
                std::vector<std::pair<HeroID, int>> heroesRankUsed;
                int wave = 0;
                // Ticks of the run's battle time.
                int64_t time = 0;

                // Negative, zero or positive as this entry is worse than,
                // as good as or better than `other`: more waves win, then the
                // longer time.
                int CompareTo(const PlayerData& other) const;

                bool operator==(const PlayerData&) const = default;
                nlohmann::ordered_json ToJson() const;
                // `maxWave` caps the wave (the room map's wave count; below 0: no cap).
                static std::optional<PlayerData> FromJson(const nlohmann::json& json, std::string_view place,
                                                          int maxWave = -1);
            };

            struct ResultData {
                std::string id;
                // The room's rank when it was settled.
                int rank = 1;
                // Position in the settled order, from 1.
                int top = 0;
                // +1 promoted, 0 unchanged, -1 demoted.
                int rankPlus = 0;
                // True when the settler already wrote the new rank into the
                // member's standing (the cloud server's job); false when the
                // member's collection applies it.
                bool rankApplied = false;

                bool operator==(const ResultData&) const = default;
                nlohmann::ordered_json ToJson() const;
                static std::optional<ResultData> FromJson(const nlohmann::json& json, std::string_view place);
            };

            Info info;
            std::map<std::string, PlayerData> playerDatas;
            std::map<std::string, ResultData> resultDatas;
            bool activate = true;

            // Room for one more entry and not settled.
            bool avaiable() const { return int(playerDatas.size()) < ArenaSetup::limit && activate; }
            // The entries best first (the reverse of CompareTo; equal ones by id).
            std::vector<PlayerData> EntriesBestFirst() const;

            // Entries and results that do not read are skipped (logged by their path).
            static std::optional<Room> FromJson(const nlohmann::json& json, std::string_view place, int maxWave = -1);
        };

        Info info;
        std::map<std::string, Room> rooms;
    };
};

// The record the cloud server keeps at "ArenaVer3/job" while its settlement
// job runs; when it is there the clients never settle.
struct ArenaJobRecord {
    bool running = false;
    int intervalSeconds = 0;

    nlohmann::ordered_json ToJson() const;
    static std::optional<ArenaJobRecord> FromJson(const nlohmann::json& json, std::string_view place);
};

// Every arena path, built from validated keys; an empty or unusable id or a
// negative number gives an invalid path, which every call refuses.
class ArenaPaths {
public:
    static constexpr const char* root = "ArenaVer3/";

    static CloudPath Root();
    static CloudPath Activate();
    static CloudPath Job();
    static CloudPath Standing(std::string_view id);
    static CloudPath Rank(int rank);
    static CloudPath RankInfo(int rank);
    static CloudPath LastRoom(int rank);
    static CloudPath Room(int rank, int room);
    static CloudPath RoomInfo(int rank, int room);
    static CloudPath RoomActivate(int rank, int room);
    static CloudPath Entries(int rank, int room);
    static CloudPath Entry(int rank, int room, std::string_view id);
    static CloudPath Results(int rank, int room);
    static CloudPath Result(int rank, int room, std::string_view id);
};

// The wave and time of a stored entry as they stand, read without content
// lookups (so on any thread); none when either is unusable.
struct ArenaScore {
    int64_t wave = 0;
    int64_t time = 0;

    static std::optional<ArenaScore> Of(const nlohmann::json& stored);
};

// Settlement steps 7 and 8: every entry's result, entries taken best first.
// Used alike by the clients' fallback and the cloud server's job.
std::map<std::string, Arena::RankData::Room::ResultData>
ArenaSettle(int rank, const std::vector<Arena::RankData::Room::PlayerData>& bestFirst, bool rankApplied);

// Whether a room created at `created` with a period of `durationHours` is to
// be settled at `now`: more than period + timeDelay hours have passed, and
// the period is above 0.
bool ArenaSettlementDue(const DateTime& created, int durationHours, const DateTime& now);
// Whether a room's period is over at `now` (from timeCreated + duration on).
bool ArenaPeriodOver(const DateTime& created, int durationHours, const DateTime& now);

} // namespace lw
