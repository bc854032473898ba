/*
 * Finds the ranked entries that a write would set and asks a caller's check about them, and judges
 * whether one entry's score is plausible. EntryWriteRefusal first compares the write's path with
 * the key pattern, then hands the value to EntryWriteWalk, which goes down the remaining levels.
 * An empty string means no objection throughout, so the first non-empty answer ends the walk and
 * becomes the reply.
 */
#include "EntryWrite.h"

#include "ArenaSettlementJob.h"

#include "online/arena/ArenaRecords.h"

namespace lw {
namespace {

bool EntryWriteKeyMatches(std::string_view want, const std::string& key) {
    if (want == "*")
        return true;
    // The star is cut off and the rest goes to KeyNumber as a prefix, so a key passes only when
    // KeyNumber gets a number out of it.
    if (want.back() == '*')
        return ArenaSettlementJob::KeyNumber(key, want.substr(0, want.size() - 1)).has_value();
    return key == want;
}

struct EntryWriteWalk {
    const std::vector<std::string_view>& pattern;
    const EntryCheckFn& check;
    // Holds the full path from the root, not just the part below the write. It starts as the
    // write's own keys, and every push is undone before the result is looked at, so siblings start
    // from the same prefix.
    std::vector<std::string> keys;

    // Walks `value`, which lies at `keys`, down to the entries below it.
    std::string Walk(const nlohmann::json& value) {
        size_t level = keys.size();
        // For a four-level pattern and a write at two keys, the check runs two object levels down,
        // with four keys. A null met higher up is no object and passes without a check.
        if (level == pattern.size())
            return check(keys, value);
        if (!value.is_object())
            return {};
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!EntryWriteKeyMatches(pattern[level], it.key()))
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

std::string EntryWriteRefusal(const std::vector<std::string_view>& pattern, const CloudPath& path,
                              const nlohmann::json& value, const EntryCheckFn& check, std::string_view what) {
    const std::vector<std::string>& keys = path.Keys();
    // Only the levels that both have are compared; a shorter path leaves the rest of the pattern
    // to the walk.
    for (size_t i = 0; i < keys.size() && i < pattern.size(); ++i)
        if (!EntryWriteKeyMatches(pattern[i], keys[i]))
            return {};
    if (keys.size() > pattern.size())
        return value.is_null() ? std::string() : std::string(what) + " is written whole";
    EntryWriteWalk walk{pattern, check, keys};
    return walk.Walk(value);
}

std::string ScoreRefusal(const nlohmann::json& entry, int waves, std::string_view what) {
    if (entry.is_null())
        return {};
    std::optional<ArenaScore> score = ArenaScore::Of(entry);
    if (!score)
        return std::string(what) + " needs a whole wave and a time span";
    if (score->time < 0)
        return std::string(what) + "'s time cannot be negative";
    if (score->wave < 0 || score->wave > waves)
        return std::string(what) + "'s wave " + std::to_string(score->wave) + " is beyond the stage's " +
               std::to_string(waves) + " waves";
    return {};
}

} // namespace lw
