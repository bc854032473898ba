#include "ArenaEntryCheck.h"

#include "ArenaSettlementJob.h"

#include "online/arena/ArenaRecords.h"

#include <array>
#include <string_view>

namespace lw {
namespace {

// The keys down to one entry; "*" takes any key, "Rank*" and "Room*" a numbered one.
constexpr std::array<std::string_view, 7> kEntryKeys = {"ArenaVer3", "rankDatas",   "Rank*", "rooms",
                                                        "Room*",     "playerDatas", "*"};

bool EntryKeyMatches(size_t level, const std::string& key) {
    std::string_view want = kEntryKeys[level];
    if (want == "*")
        return true;
    if (want.back() == '*')
        return ArenaSettlementJob::KeyNumber(key, want.substr(0, want.size() - 1)).has_value();
    return key == want;
}

struct EntryWalk {
    const std::function<std::string(int rank, int room, const nlohmann::json& entry)>& check;
    std::vector<std::string> keys;

    // Walks `value`, which lies at `keys`, down to the entries below it.
    std::string Walk(const nlohmann::json& value) {
        size_t level = keys.size();
        if (level == kEntryKeys.size()) {
            int rank = *ArenaSettlementJob::KeyNumber(keys[2], "Rank");
            int room = *ArenaSettlementJob::KeyNumber(keys[4], "Room");
            return check(rank, room, value);
        }
        if (!value.is_object())
            return {};
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!EntryKeyMatches(level, it.key()))
                continue;
            keys.push_back(it.key());
            std::string why = Walk(it.value());
            keys.pop_back();
            if (!why.empty())
                return why;
        }
        return {};
    }
};

} // namespace

std::string ArenaEntryCheck::Refusal(const CloudPath& path, const nlohmann::json& value,
                                     const RoomMapFn& roomMap) const {
    if (m_waveCounts.empty())
        return {};
    const std::vector<std::string>& keys = path.Keys();
    for (size_t i = 0; i < keys.size() && i < kEntryKeys.size(); ++i)
        if (!EntryKeyMatches(i, keys[i]))
            return {};
    if (keys.size() > kEntryKeys.size())
        return value.is_null() ? std::string() : "an arena entry is written whole";
    std::function<std::string(int, int, const nlohmann::json&)> check =
        [&](int rank, int room, const nlohmann::json& entry) { return EntryRefusal(rank, room, entry, roomMap); };
    EntryWalk walk{check, keys};
    return walk.Walk(value);
}

std::string ArenaEntryCheck::EntryRefusal(int rank, int room, const nlohmann::json& entry,
                                          const RoomMapFn& roomMap) const {
    if (entry.is_null())
        return {};
    std::optional<ArenaScore> score = ArenaScore::Of(entry);
    if (!score)
        return "an arena entry needs a whole wave and a time span";
    if (score->time < 0)
        return "an arena entry's time cannot be negative";
    std::optional<int> map = roomMap(rank, room);
    if (!map)
        return "the arena room has no map";
    auto waves = m_waveCounts.find(*map);
    if (waves == m_waveCounts.end())
        return "the arena room's map " + std::to_string(*map) + " is not a tournament stage";
    if (score->wave < 0 || score->wave > waves->second)
        return "an arena entry's wave " + std::to_string(score->wave) + " is beyond the map's " +
               std::to_string(waves->second) + " waves";
    return {};
}

} // namespace lw
