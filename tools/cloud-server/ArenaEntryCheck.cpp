/*
 * Decides whether a write may set arena entries by matching its path and value against the shape
 * of the entry tree and judging each entry found. An entry is held against the wave count of the
 * map its room plays, which the caller's roomMap looks up. An empty answer lets the write go;
 * other text is the reason for refusing it.
 */
#include "ArenaEntryCheck.h"

#include "ArenaSettlementJob.h"

#include "EntryWrite.h"

#include <string_view>
#include <vector>

namespace lw {

std::string ArenaEntryCheck::Refusal(const CloudPath& path, const nlohmann::json& value,
                                     const RoomMapFn& roomMap) const {
    if (m_waveCounts.empty())
        return {};
    static const std::vector<std::string_view> pattern = {"ArenaVer3", "rankDatas",   "Rank*", "rooms",
                                                          "Room*",     "playerDatas", "*"};
    return EntryWriteRefusal(
        pattern, path, value,
        [&](const std::vector<std::string>& keys, const nlohmann::json& entry) {
            // The keys line up with the pattern, so index 2 is the rank and 4 the room: "Rank3"
            // gives 3.
            int rank = *ArenaSettlementJob::KeyNumber(keys[2], "Rank");
            int room = *ArenaSettlementJob::KeyNumber(keys[4], "Room");
            return EntryRefusal(rank, room, entry, roomMap);
        },
        "an arena entry");
}

std::string ArenaEntryCheck::EntryRefusal(int rank, int room, const nlohmann::json& entry,
                                          const RoomMapFn& roomMap) const {
    if (entry.is_null())
        return {};
    std::optional<int> map = roomMap(rank, room);
    if (!map)
        return "the arena room has no map";
    // A map without a known count is refused, not let through, because there would be no limit to
    // hold the wave against.
    auto waves = m_waveCounts.find(*map);
    if (waves == m_waveCounts.end())
        return "the arena room's map " + std::to_string(*map) + " is not a tournament stage";
    return ScoreRefusal(entry, waves->second, "an arena entry");
}

} // namespace lw
