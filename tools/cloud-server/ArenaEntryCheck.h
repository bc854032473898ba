#pragma once
// What the cloud server refuses of a player's arena entry, whatever the
// client checked: a wave above the wave count of the room's map (from the
// content pack's tournament stages) or a negative time.
//
// Contract
// - Refusal(path, value) looks at every room entry the write of `value` at
//   `path` would set ("ArenaVer3/rankDatas/Rank<r>/rooms/Room<n>/playerDatas/
//   <id>", reached from any path above it through the value), and answers
//   why the write is refused, or empty when it may go. A removal passes. A
//   write below an entry (one member) is refused: entries are written whole.
// - An entry is refused when it is no object, its wave or time is unusable,
//   its time is negative, the room has no map (`roomMap` answers none), the
//   map has no known wave count, or the wave exceeds it.
// - With no wave counts at all, nothing is refused (a server without the
//   content pack).

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lw {

class ArenaEntryCheck {
public:
    // The stage number a room plays; none when the room has no map.
    using RoomMapFn = std::function<std::optional<int>(int rank, int room)>;

    // Waves by tournament stage number (1-based).
    explicit ArenaEntryCheck(std::map<int, int> waveCounts) : m_waveCounts(std::move(waveCounts)) {}

    std::string Refusal(const CloudPath& path, const nlohmann::json& value, const RoomMapFn& roomMap) const;

private:
    std::string EntryRefusal(int rank, int room, const nlohmann::json& entry, const RoomMapFn& roomMap) const;

    std::map<int, int> m_waveCounts;
};

} // namespace lw
