/*
 * Forwards the board's questions to ArenaAPI and converts the answers into the board's own
 * records. Most calls pass straight through with their callback and token. Collect and
 * RewardGranted belong together: the first keeps the arena's full record in m_collected, and the
 * second needs that record to report the grant. Room answers go through RoomOf, which converts
 * each entry with EntryOf.
 */
#include "meta/ArenaCloudSource.h"

#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Log.h"

namespace lw {

void ArenaCloudSource::CheckServer(Done done, CancelToken token) {
    ArenaAPI::CheckServer(std::move(done), token);
}

void ArenaCloudSource::RefreshTime(Done done, CancelToken token) {
    ArenaAPI::RefreshNetworkTime(std::move(done), token);
}

std::optional<DateTime> ArenaCloudSource::NowUtc() {
    return ArenaAPI::NetworkNow();
}

void ArenaCloudSource::Settle(Done done, CancelToken token) {
    ArenaAPI::CaculateAndCleanCurrentRoom(std::move(done), token);
}

void ArenaCloudSource::Collect(std::function<void(std::optional<ArenaBoardResult>)> done, CancelToken token) {
    // Forgets the earlier result at once, so a grant reported while the new answer is pending
    // matches nothing.
    m_collected->reset();
    ArenaAPI::CaculateRewardAndRank(
        [kept = m_collected, done = std::move(done)](std::optional<ArenaCollected> collected) {
            *kept = collected;
            if (!collected) {
                done(std::nullopt);
                return;
            }
            done(ArenaBoardResult{collected->result.rank, collected->room, collected->result.top,
                                  collected->result.rankPlus, collected->rewardDue});
        },
        token);
}

void ArenaCloudSource::RewardGranted(const ArenaBoardResult& result) {
    const std::optional<ArenaCollected>& collected = *m_collected;
    // Room and position must both match the kept record. The reset below makes a second report of
    // the same result end here too, without reaching the arena.
    if (!collected || collected->room != result.room || collected->result.top != result.top) {
        LW_LOG_ERROR("arena: a reward was granted for a result this source did not collect");
        return;
    }
    ArenaAPI::RewardGranted(*collected);
    m_collected->reset();
}

void ArenaCloudSource::PostFirstEntry(int map, Done done, CancelToken token) {
    Arena::RankData::Room::PlayerData entry;
    entry.id = GameDatas::playerID().value_or(std::string());
    entry.playerName = GameDatas::playerName();
    entry.vipLevel = GameDatas::playerLevel();
    entry.countryCode = GameDatas::national();
    // Heroes without a definition are left out, since the skin index is read from it; the others
    // keep their team order.
    for (HeroID id : GameSetup::heroesUsed())
        if (const HeroDatabase* hero = ResourcesData::GetHeroDatabase(id))
            entry.heroesRankUsed.emplace_back(id, hero->skinIndex());
    entry.wave = 1;
    entry.time = ArenaTimeSpan::FromSeconds(1);
    ArenaAPI::PostData(std::move(entry), map, std::move(done), token);
}

void ArenaCloudSource::GetRoomCurrent(std::function<void(ArenaBoardRoom)> done, CancelToken token) {
    ArenaAPI::GetRoomCurrent([done = std::move(done)](ArenaRoomCurrent current) { done(RoomOf(current)); }, token);
}

void ArenaCloudSource::CancelAll() {
    ArenaAPI::CancelAllProcess();
}

ArenaBoardEntry ArenaCloudSource::EntryOf(const Arena::RankData::Room::PlayerData& entry) {
    return ArenaBoardEntry{entry.id,   entry.playerName, entry.vipLevel, entry.countryCode, entry.heroesRankUsed,
                           entry.wave, entry.time};
}

ArenaBoardRoom ArenaCloudSource::RoomOf(const ArenaRoomCurrent& current) {
    ArenaBoardRoom room;
    room.rank = current.rank;
    room.room = current.room;
    room.duration = current.duration;
    // Both a successful read and data are required. Without data the room still carries rank, room
    // number and duration, while its map, time and entries stay at their defaults.
    room.present = current.ok && current.data.has_value();
    if (!current.data)
        return room;
    room.map = current.data->info.map;
    room.timeCreated = current.data->info.timeCreated();
    for (const Arena::RankData::Room::PlayerData& entry : current.data->EntriesBestFirst())
        room.entriesBestFirst.push_back(EntryOf(entry));
    return room;
}

} // namespace lw
