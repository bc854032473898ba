#pragma once
// What the tournament board asks of the cloud, as the board uses it: the
// server switch, a kind's bundle, the cloud's time, the claim of a final
// rank and the rotation of an ended period. The game installs the cloud's
// source (MakeTournamentCloudSource, over TournamentAPI); tests install
// their own.
//
// Contract
// - Every operation calls back at most once on the frame loop, never after
//   `token` is cancelled or CancelAll ran. The cloud's source answers every
//   call within its bound; the board still bounds its wait for the time.
// - Bundles, claims and rotations mean what TournamentAPI.h says: a bundle
//   whose reads did not all succeed is not `complete`, a claim tells
//   "nothing to claim" (rank -1) from a failure, a rotation answers true
//   only when this call rotated.
// - NowUtc is the cloud's time without blocking, none while unknown; the
//   board decides nothing on the device clock.
// Frame loop only.

#include "data/DateTime.h"
#include "data/TournamentType.h"
#include "online/CancelScope.h"
#include "online/TournamentAPI.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lw {

class ITournamentBoardSource {
public:
    using Done = std::function<void(bool)>;

    virtual ~ITournamentBoardSource() = default;

    virtual void CheckServer(Done done, CancelToken token) = 0;
    virtual void DownloadData(TournamentType type, std::function<void(TournamentData)> done, CancelToken token) = 0;
    // One refresh of the cloud's time; true when it is known afterwards.
    virtual void RefreshTime(Done done, CancelToken token) = 0;
    virtual std::optional<DateTime> NowUtc() = 0;
    virtual void ResignTop(TournamentType type, std::string id, std::function<void(TournamentClaim)> done,
                           CancelToken token) = 0;
    virtual void Rotate(TournamentType type, const TournamentData& seen, Done done, CancelToken token) = 0;
    // Stops every operation in flight; their callbacks never run.
    virtual void CancelAll() = 0;
};

// The installed source; null when none is (the board then closes with
// "notice_canNotConnectToServer").
ITournamentBoardSource* TournamentBoardSource();
void SetTournamentBoardSource(std::unique_ptr<ITournamentBoardSource> source);

// The tournaments as the cloud plays them (TournamentAPI).
std::unique_ptr<ITournamentBoardSource> MakeTournamentCloudSource();

} // namespace lw
