#pragma once
// The arena league played against the cloud database (records and paths in
// ArenaRecords.h): the server switch, the player's standing, joining or
// creating a room, posting the player's best entry, settling a room whose
// period is over, collecting the result, and the network time that decides
// all of it.
//
// Who settles
// - When the cloud publishes "ArenaVer3/job" (the cloud server's settlement
//   job runs), the clients never settle and the rules leave settlement, and
//   rank changes, to the server: CaculateAndCleanCurrentRoom then only reads.
// - Otherwise (the local store, or a cloud without the job) the visiting
//   client settles, by claims that commit once: the room's deactivation is a
//   compare-and-set, only the client that flipped it computes, and the result
//   map is written only when absent. A room left deactivated with entries and
//   no results (a settler that stopped half way) is finished by the next
//   visitor.
//
// Contract
// - Every operation calls back exactly once on the frame loop, within the
//   cloud client's time-out per step (a composite operation: the sum of its
//   steps, each bounded), unless CancelAllProcess stops it or its token is
//   cancelled (then never). A failure found before any cloud call (no
//   player, an unusable path, an implausible entry, no cloud time) answers
//   inside the call. Failure is false or none; nothing here shows a message.
//   Every cloud step but CheckServer's, CheckJob's and RefreshNetworkTime's
//   shows the busy overlay (where the scene has one) while it runs and hides
//   it before it answers.
// - The player id is captured once when a composite operation starts; an
//   empty id fails at once, and every path is built by ArenaPaths.
// - Time that decides shared state (joining, creating, settling) is the
//   cloud's (NetworkNow). Without it those steps fail rather than run on the
//   device clock.
// - Records read from the cloud go through the checked FromJson of
//   ArenaRecords.h: bad members are clamped or skipped with a log line naming
//   the path.
// - Events: "arena_posted" {"rank", "room", "wave", "written"} after each
//   post into a room; "arena_settled" {"rank", "room", "members", "by"} by
//   the client that settled ("client"); "arena_collected" {"rank", "room",
//   "top", "rankPlus"} when a result is taken.
// Frame loop only.

#include "online/CancelScope.h"
#include "online/CloudDatabaseManager.h"
#include "online/arena/ArenaRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

// What the arena board shows: the player's rank and room, the rank's period
// in hours, and the room (none when there is none to show).
struct ArenaRoomCurrent {
    int rank = 1;
    int room = -1;
    int duration = 24;
    std::optional<Arena::RankData::Room> data;
    // False when there is no player or a read failed (the board's disconnected state).
    bool ok = true;
};

// A collected result: the result, the room it was taken from, and whether
// the reward is still to be granted (false once ArenaAPI::RewardGranted was
// told, for a collection resumed after a failure).
struct ArenaCollected {
    Arena::RankData::Room::ResultData result;
    int room = -1;
    bool rewardDue = true;
    // The standing of the new rank is written; false: it stays kept and is
    // written on the next collection.
    bool rankWritten = false;
    // The player's rank after the change.
    int newRank = 1;
};

class ArenaAPI {
public:
    static constexpr const char* root = ArenaPaths::root;
    // Tries of the standing's write after a result was taken.
    static constexpr int kStandingWrites = 3;
    // The store key of a taken result whose rank change or reward is not yet applied.
    static constexpr const char* kPendingKey = "ArenaPendingResult";

    using DoneFn = std::function<void(bool)>;

    // The player id (GameDatas.playerID); empty when not signed in.
    static std::string id();

    // "ArenaVer3/activate": the stored boolean; false when absent or the read failed. Not busy.
    static void CheckServer(DoneFn callback, CancelToken token = CancelScope::Scene());
    // Whether the cloud's settlement job runs ("ArenaVer3/job"); none when the read failed. Not busy.
    static void CheckJob(std::function<void(std::optional<bool> running)> callback,
                         CancelToken token = CancelScope::Scene());

    // Single records (busy). A read answers none when it failed; for a node
    // that holds nothing, GetPlayerData answers a new standing (rank 1, no
    // room) and the others none.
    static void GetPlayerData(std::string id, std::function<void(std::optional<Arena::PlayerData>)> callback,
                              CancelToken token = CancelScope::Scene());
    static void PushPlayerData(std::string id, int rank, int room, DoneFn callback,
                               CancelToken token = CancelScope::Scene());
    static void GetRankInfo(int rank, std::function<void(std::optional<Arena::RankData::Info>)> callback,
                            CancelToken token = CancelScope::Scene());
    // `maxWave` caps the entries' waves (the room map's wave count; below 0: no cap).
    static void GetRoom(int rank, int room, std::function<void(std::optional<Arena::RankData::Room>)> callback,
                        CancelToken token = CancelScope::Scene(), int maxWave = -1);
    static void GetRoomInfo(int rank, int room,
                            std::function<void(std::optional<Arena::RankData::Room::Info>)> callback,
                            CancelToken token = CancelScope::Scene());
    static void GetData(std::string id, int rank, int room,
                        std::function<void(std::optional<Arena::RankData::Room::PlayerData>)> callback,
                        CancelToken token = CancelScope::Scene());

    // The room's deactivation as a compare-and-set: true only for the call
    // that turned it from active to settled.
    static void DeactivateRoom(int rank, int room, DoneFn callback, CancelToken token = CancelScope::Scene());
    // Raises lastRoom to `room` (never lowers it) and creates the room's info
    // once with `map` and the network time; true when the room's info exists
    // afterwards. Fails without network time.
    static void CreateRoom(int rank, int room, int map, DoneFn callback, CancelToken token = CancelScope::Scene());
    // Writes the result map only when the room has none (true: this call wrote it).
    static void PushResult(int rank, int room, std::map<std::string, Arena::RankData::Room::ResultData> results,
                           DoneFn callback, CancelToken token = CancelScope::Scene());

    // Posts the entry into the player's room (joining or creating one first);
    // true when the entry stands there, written or an equal or better one
    // already kept. False for an entry with a wave above `maxWave` (when
    // given, 0 or more) or a negative time, without a call; false while the
    // player's room is settled and its result not collected.
    // `map` is the stage of a room this call creates.
    static void PostData(Arena::RankData::Room::PlayerData entry, int map, DoneFn callback,
                         CancelToken token = CancelScope::Scene(), int maxWave = -1);
    // Posts into the given room only.
    static void PostData(Arena::RankData::Room::PlayerData entry, int rank, int room, DoneFn callback,
                         CancelToken token = CancelScope::Scene());

    // What the arena board shows (busy).
    static void GetRoomCurrent(std::function<void(ArenaRoomCurrent)> callback, CancelToken token = CancelScope::Scene(),
                               int maxWave = -1);
    // Settles the player's room when it is due and nobody else settles
    // (fallback); true when this call settled it. With the job running:
    // false, nothing written.
    static void CaculateAndCleanCurrentRoom(DoneFn callback, CancelToken token = CancelScope::Scene());
    // Collects the player's result: a result taken earlier and not yet
    // applied (kept in the store) first; else takes the room's result once,
    // by transaction, keeps it in the store, writes the standing of the new
    // rank (with retries) and answers. None when there is nothing to collect
    // or the take failed. A standing whose room is settled with no result for
    // the player, or is gone, is reset to no room of that rank (answer none).
    static void CaculateRewardAndRank(std::function<void(std::optional<ArenaCollected>)> callback,
                                      CancelToken token = CancelScope::Scene());
    // Told by the reward's granter right after it granted `collected`'s
    // reward; the kept result goes once its rank change is written too.
    static void RewardGranted(const ArenaCollected& collected);
    // The taken result still kept in the store, if any.
    static std::optional<ArenaCollected> PendingResult();

    // The localised rank name ("rank_name_{0}").
    static std::string GetRankTex(int rank);
    // Stops every operation started here (their callbacks never run) and hides the busy overlay.
    static void CancelAllProcess();

    // Network time: the cloud's clock (the server's offset kept by the cloud
    // client, plus the steady clock), as UTC; none while unknown (no answer
    // from the cloud yet). Never blocks.
    static std::optional<DateTime> NetworkNow();
    // One bounded refresh of the cloud's time (a small read); true when the
    // time is known afterwards.
    static void RefreshNetworkTime(DoneFn callback, CancelToken token = CancelScope::Scene());
};

} // namespace lw
