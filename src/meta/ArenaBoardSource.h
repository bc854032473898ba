#pragma once
// What the arena board asks of the league, as the board shows it: the
// server switch, settling the player's expired room, collecting a result,
// the first entry that places the player in a room, the room to show, and
// the cloud's time. The game installs the cloud's source; tests install
// their own.
//
// Contract
// - Every operation calls back exactly once on the frame loop, within its
//   bound, unless `token` is cancelled or CancelAll ran (then never).
// - Entries come best first and already checked (unknown heroes skipped,
//   waves and ranks clamped); the board still bounds what it indexes.
// - NowUtc is the cloud's time without blocking, none while unknown; the
//   board decides nothing on the device clock.
// Frame loop only.

#include "data/DateTime.h"
#include "data/HeroID.h"
#include "online/CancelScope.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lw {

struct ArenaBoardEntry {
    std::string id;
    std::string playerName;
    int vipLevel = 0;
    int countryCode = 0;
    // (hero, skin index), in the order they were taken into the battle.
    std::vector<std::pair<HeroID, int>> heroes;
    int wave = 0;
    // The run's battle time in 100-nanosecond ticks.
    int64_t timeTicks = 0;
};

struct ArenaBoardRoom {
    int rank = 1;
    // -1: the player is in no room.
    int room = -1;
    // The rank's period in hours.
    int duration = 24;
    // False when there is no room to show (a failed read, no rank record).
    bool present = false;
    int map = 0;
    // The default date-time (long expired) when the stored time does not parse.
    DateTime timeCreated;
    std::vector<ArenaBoardEntry> entriesBestFirst;
};

struct ArenaBoardResult {
    // The room's rank when it was settled.
    int rank = 1;
    int room = -1;
    // Position in the settled order, from 1.
    int top = 0;
    int rankPlus = 0;
    // False when the reward was granted before (a collection resumed after
    // a failure): only the rank change was left.
    bool rewardDue = true;
};

class IArenaBoardSource {
public:
    using Done = std::function<void(bool)>;

    virtual ~IArenaBoardSource() = default;

    virtual void CheckServer(Done done, CancelToken token) = 0;
    // One bounded refresh of the cloud's time; true when it is known afterwards.
    virtual void RefreshTime(Done done, CancelToken token) = 0;
    virtual std::optional<DateTime> NowUtc() = 0;
    // Settles the player's room when it is due; true when this call settled it.
    virtual void Settle(Done done, CancelToken token) = 0;
    // The player's result, taken once; none when there is nothing to collect.
    virtual void Collect(std::function<void(std::optional<ArenaBoardResult>)> done, CancelToken token) = 0;
    // Told right after the result's reward was granted.
    virtual void RewardGranted(const ArenaBoardResult& result) = 0;
    // Posts the first entry of the player (wave 1, 1 second), joining or
    // creating a room of the player's rank; `map` is the stage of a room it creates.
    virtual void PostFirstEntry(int map, Done done, CancelToken token) = 0;
    virtual void GetRoomCurrent(std::function<void(ArenaBoardRoom)> done, CancelToken token) = 0;
    // Stops every operation in flight; their callbacks never run.
    virtual void CancelAll() = 0;
};

// The installed source; null when none is (the board then shows its
// disconnected state).
IArenaBoardSource* ArenaBoardSource();
void SetArenaBoardSource(std::unique_ptr<IArenaBoardSource> source);

} // namespace lw
