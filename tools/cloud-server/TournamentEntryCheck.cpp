/*
 * Refuses tournament entries whose score does not fit the stage of their kind's current period.
 * EntryWriteRefusal finds the entries in the write and calls the lambda for each; the lambda goes
 * from kind to period stage to wave count, and ScoreRefusal then judges the score against that
 * count.
 */
#include "TournamentEntryCheck.h"

#include "EntryWrite.h"

#include "data/EnumNames.h"

#include <string_view>
#include <vector>

namespace lw {

std::string TournamentEntryCheck::Refusal(const CloudPath& path, const nlohmann::json& value,
                                          const PeriodStageFn& periodStage) const {
    if (m_waveCounts.empty())
        return {};
    static const std::vector<std::string_view> pattern = {"Tournament", "*", "playerDatas", "*"};
    return EntryWriteRefusal(
        pattern, path, value,
        [&](const std::vector<std::string>& keys, const nlohmann::json& entry) -> std::string {
            // Tested before the period lookup, so an entry can be removed even when its kind has
            // no period.
            if (entry.is_null())
                return {};
            std::optional<TournamentType> type;
            // The pattern's second level takes any key, so keys[1] may name no kind; type then
            // stays empty and the entry passes here.
            for (TournamentType kind : {TournamentType::normal, TournamentType::legend})
                if (keys[1] == EnumName(kind))
                    type = kind;
            if (!type)
                return {};
            std::optional<int> stage = periodStage(*type);
            if (!stage)
                return "the tournament " + keys[1] + " has no period";
            auto waves = m_waveCounts.find(*stage);
            if (waves == m_waveCounts.end())
                return "the tournament's stage " + std::to_string(*stage) + " is not a tournament stage";
            return ScoreRefusal(entry, waves->second, "a tournament entry");
        },
        "a tournament entry");
}

} // namespace lw
