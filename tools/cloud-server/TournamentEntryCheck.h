#pragma once
// What the cloud server refuses of a player's tournament entry, whatever the
// client checked: a wave above the wave count of the stage of the kind's
// current period (from the content pack's tournament stages) or a negative
// time.
//
// Contract
// - Refusal(path, value, periodStage) looks at every entry the write of
//   `value` at `path` would set ("Tournament/<kind>/playerDatas/<id>",
//   reached from any path above it through the value), and answers why the
//   write is refused, or empty when it may go. A removal passes; a write
//   below an entry (one member) is refused: entries are written whole.
// - An entry is refused when its wave or time is unusable, its time is
//   negative, the kind has no period (`periodStage` answers none), the
//   period's stage has no known wave count, or the wave exceeds it. Keys
//   below "Tournament" that name no kind are left to the access rules.
// - With no wave counts at all, nothing is refused (a server without the
//   content pack).

#include "data/TournamentType.h"
#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lw {

class TournamentEntryCheck {
public:
    // The stage number of the kind's current period; none without a usable one.
    using PeriodStageFn = std::function<std::optional<int>(TournamentType type)>;

    // Waves by tournament stage number (1-based).
    explicit TournamentEntryCheck(std::map<int, int> waveCounts) : m_waveCounts(std::move(waveCounts)) {}

    std::string Refusal(const CloudPath& path, const nlohmann::json& value, const PeriodStageFn& periodStage) const;

private:
    std::map<int, int> m_waveCounts;
};

} // namespace lw
