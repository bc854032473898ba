#pragma once
// The arena's settlement as a trusted job over one local cloud store: the
// server runs it on a timer, tests call RunOnce with a clock of their own.
//
// Contract
// - Publish writes the public record "ArenaVer3/job" ({running, interval});
//   while it is there the clients never settle and the access rules leave
//   settlement and rank changes to the job. Withdraw removes it.
// - RunOnce settles every active room whose creation time plus its rank's
//   period plus one hour has passed (strictly) at the clock's time; a rank
//   whose period is 0 or below never settles, a creation time that does not
//   parse counts as long past. Per room, in one atomic write of the store:
//   activate false, the whole result map (entries best first: more than 10
//   members, positions 1-10 +1 below rank 10, from 41 on -1 above rank 1),
//   the entries removed, and each member's standing that still names the
//   room moved to the new rank, in no room, pointing at the room where the
//   result waits (its result says the rank is applied). Returns how many
//   rooms it settled.
// - The same job rotates the tournaments: Publish also writes the public
//   record "Tournament/job" (then the rules keep each kind's setup, tops and
//   the removal of entries to the server) and Withdraw removes it.
//   RotateTournaments rotates each kind whose period ended more than 30
//   minutes before the clock's time (strictly), in one atomic write per
//   kind: the tops (the first min(50, n) entries best first, ranked from 1,
//   banned ids left out), the entries removed, and the next setup (opening
//   10 minutes after the clock's time, ending 5 days after it for normal, 7
//   for legend; the stage and legend heroes drawn from the loaded content).
//   A kind without a usable setup is left to the operators. Returns how
//   many kinds it rotated; each is a "tournament_rotated" event ("by":
//   "server"), logged on stderr with `verbose`.
// - The job writes as kUid, which must be among the store's operators (the
//   server puts it there); the sign-in never hands out an id of that form.
// - With `verbose`, each settlement is logged on stderr; each is also an
//   "arena_settled" event ("by": "server").
// Thread-safe as the store is; one RunOnce at a time.

#include "data/DateTime.h"
#include "data/TournamentType.h"
#include "platform/cloud/LocalCloudStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lw {

class ArenaSettlementJob {
public:
    static constexpr const char* kUid = "lanewarden-settlement-job";
    // Milliseconds since 1970, UTC.
    using Clock = std::function<int64_t()>;

    ArenaSettlementJob(LocalCloudStore& store, Clock now, bool verbose = false);

    // The number after `prefix` in a key of the tree ("Rank3" -> 3, "Room0"
    // -> 0); none for any other key (leading zeros, signs, other text).
    static std::optional<int> KeyNumber(const std::string& key, std::string_view prefix);

    bool Publish(int intervalSeconds);
    bool Withdraw();
    int RunOnce();
    int RotateTournaments();

private:
    CloudReply Call(CloudOp op, const CloudPath& path, nlohmann::json value = nullptr);
    bool RotateTournament(TournamentType type, const DateTime& now, const std::set<std::string>& banned);

    LocalCloudStore& m_store;
    Clock m_now;
    bool m_verbose;
};

} // namespace lw
