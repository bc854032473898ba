#pragma once
// What the server's checks of ranked entries (ArenaEntryCheck,
// TournamentEntryCheck) share: finding the entries a write sets, and the
// plausibility of one entry's score.
//
// - EntryWriteRefusal(pattern, path, value, check, what): the entries lie at
//   the depth of `pattern` (one key pattern per level: a literal key, "*" for
//   any key, "Rank*" / "Room*" for a numbered one). A write at `path` that
//   lies on or above that depth is walked down through `value`, and `check`
//   is asked about every entry it sets (with the entry's keys); the first
//   refusal is answered. A write below an entry is refused ("<what> is
//   written whole") unless it removes. A path off the pattern passes.
// - ScoreRefusal(entry, waves, what): a removal passes; an entry is refused
//   when its wave or time is unusable, its time negative, or its wave
//   outside 0..waves.

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

using EntryCheckFn = std::function<std::string(const std::vector<std::string>& keys, const nlohmann::json& entry)>;

std::string EntryWriteRefusal(const std::vector<std::string_view>& pattern, const CloudPath& path,
                              const nlohmann::json& value, const EntryCheckFn& check, std::string_view what);

std::string ScoreRefusal(const nlohmann::json& entry, int waves, std::string_view what);

} // namespace lw
