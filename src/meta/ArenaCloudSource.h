#pragma once
// The arena board's league as the cloud plays it (ArenaAPI): each question
// of IArenaBoardSource goes to the arena's operation of that step, and the
// records come back as the board shows them. The first entry is the
// player's own (id, name, VIP level, avatar, the heroes of the battle team
// with their skins) at wave 1 and 1 second. RewardGranted tells the arena
// of the last result collected through this source, which then stops
// keeping its reward due.
// Frame loop only.

#include "meta/ArenaBoardSource.h"
#include "online/ArenaAPI.h"

#include <memory>
#include <optional>

namespace lw {

class ArenaCloudSource final : public IArenaBoardSource {
public:
    void CheckServer(Done done, CancelToken token) override;
    void RefreshTime(Done done, CancelToken token) override;
    std::optional<DateTime> NowUtc() override;
    void Settle(Done done, CancelToken token) override;
    void Collect(std::function<void(std::optional<ArenaBoardResult>)> done, CancelToken token) override;
    void RewardGranted(const ArenaBoardResult& result) override;
    void PostFirstEntry(int map, Done done, CancelToken token) override;
    void GetRoomCurrent(std::function<void(ArenaBoardRoom)> done, CancelToken token) override;
    void CancelAll() override;

    // The board's row of a room entry.
    static ArenaBoardEntry EntryOf(const Arena::RankData::Room::PlayerData& entry);
    // The room as the board shows it.
    static ArenaBoardRoom RoomOf(const ArenaRoomCurrent& current);

private:
    // Shared with the answer in flight, so that an answer after the source
    // went (a test's teardown) writes into no freed memory.
    std::shared_ptr<std::optional<ArenaCollected>> m_collected = std::make_shared<std::optional<ArenaCollected>>();
};

} // namespace lw
