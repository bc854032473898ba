#pragma once
// The tournaments (normal and legend) played against the cloud database
// (records, paths and period rules in tournament/TournamentRecords.h): the
// server switch, the period's bundle, the best-result upload, the claim of a
// final rank, and the rotation of an ended period.
//
// Who rotates
// - When the cloud publishes "Tournament/job" (the cloud server's job runs),
//   the job rotates every kind on the server's clock and the rules keep a
//   kind's setup, tops and the removal of its entries to the server: Rotate
//   then writes nothing and answers false.
// - Otherwise (the local store, or a cloud without the job) the viewing
//   client rotates, only with a bundle whose every read succeeded, only on
//   the cloud's time (never the device clock), and only after it claimed the
//   rotation by a compare-and-set on the kind's setup that commits while the
//   stored end is the one it saw; then it writes the tops and removes the
//   entries of the period it closed.
//
// Contract
// - Every operation calls back exactly once on the frame loop, within the
//   cloud client's time-out per step (a composite operation: the sum of its
//   bounded steps), unless CancelAllProcess stops it or its token is
//   cancelled (then never). A failure found before any cloud call (no
//   player, an unusable path, an implausible entry, no cloud time) answers
//   inside the call. Nothing here shows a message; every cloud step but
//   CheckServer's and CheckJob's shows the busy overlay while it runs and
//   hides it before it answers.
// - The player id is captured once when an operation starts; an empty id
//   fails at once.
// - Records read from the cloud go through the checked FromJson of
//   TournamentRecords.h (bad members clamped or skipped, logged by path).
// - Events: "tournament_rotated" {"kind", "by"} by the client that rotated
//   ("client"); "tournament_claimed" {"kind", "rank"} when a top is taken.
// Frame loop only.

#include "data/TournamentType.h"
#include "online/CancelScope.h"
#include "online/tournament/TournamentRecords.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace lw {

// What the tournament board shows of one kind.
struct TournamentData {
    // The entries: the 50 best and the player's own, banned ids left out.
    std::map<std::string, PlayerRankStruct> playerDatas;
    // The final ranks of the last period, banned ids left out.
    std::map<std::string, int> playerTops;
    // The current period; none when none is stored or it does not read.
    std::optional<TournamentSetup> setup;
    // True when a setup is stored but unusable (does not parse, ends before it starts).
    bool setupBad = false;
    // True only when every read of the bundle succeeded (an absent node
    // counts as read); a bundle that is not complete never rotates.
    bool complete = false;

    // The entries best first.
    std::vector<PlayerRankStruct> BestFirst() const { return TournamentBestFirst(playerDatas); }
};

// The outcome of a claim.
struct TournamentClaim {
    // The rank taken by this call; -1 when there was none to take (never a
    // top, or already claimed, from this or another device).
    int rank = -1;
    // True when a read or the take failed: nothing is known, nothing taken.
    bool failed = false;
};

class TournamentAPI {
public:
    static constexpr const char* tournamentPath = TournamentPaths::root;

    using DoneFn = std::function<void(bool)>;

    // The player id (GameDatas.playerID); empty when not signed in.
    static std::string id();

    // "Tournament/activate": the stored boolean; false when absent or the read failed. Not busy.
    static void CheckServer(DoneFn callback, CancelToken token = CancelScope::Scene());
    // Whether the cloud's job rotates ("Tournament/job"); none when the read failed. Not busy.
    static void CheckJob(std::function<void(std::optional<bool> running)> callback,
                         CancelToken token = CancelScope::Scene());

    // The bundle of `type`: setup, the 50 best entries, the own entry when
    // it is not among them (so up to 51), the tops, and the ban list applied
    // to entries and tops. `complete` says whether every read succeeded.
    static void DownloadData(TournamentType type, std::function<void(TournamentData)> callback,
                             CancelToken token = CancelScope::Scene());

    // Best-result upload: writes `record` (its id must be the player's) only
    // when no entry is stored or it beats the stored one; true when it stands
    // (written, or an equal or better one already kept). False without a call
    // for an empty id, a wave above `maxWave` (when 0 or more) or a negative
    // time.
    static void UploadMineData(PlayerRankStruct record, TournamentType type, DoneFn callback,
                               CancelToken token = CancelScope::Scene(), int maxWave = -1);

    // Takes the player's top of `type` once, by a transaction that reports
    // whether this call removed it: two devices of one player never both get
    // it. An empty id answers {-1, false} at once.
    static void ResignTop(TournamentType type, std::string id, std::function<void(TournamentClaim)> callback,
                          CancelToken token = CancelScope::Scene());

    // Rotates `type`'s period when it is due on the cloud's time and nobody
    // else rotates (see "Who rotates"); `seen` is the bundle the board read.
    // True when this call rotated; the caller then downloads again.
    static void Rotate(TournamentType type, const TournamentData& seen, DoneFn callback,
                       CancelToken token = CancelScope::Scene());

    // Removes the player's entry of `type` (operators: the rules refuse the others).
    static void DeletePlayerData(TournamentType type, std::string id, DoneFn callback,
                                 CancelToken token = CancelScope::Scene());

    // The cloud's time (as ArenaAPI::NetworkNow); none while unknown. Never blocks.
    static std::optional<DateTime> NetworkNow();
    // One bounded refresh of the cloud's time; true when it is known afterwards.
    static void RefreshNetworkTime(DoneFn callback, CancelToken token = CancelScope::Scene());

    // Stops every operation started here (their callbacks never run) and hides the busy overlay.
    static void CancelAllProcess();
};

} // namespace lw
