#pragma once
// What the ranked screens (the arena, the tournaments) share in their
// openings. Frame loop only.

#include <optional>
#include <string>

namespace lw {

// The version step: when the running app is older than the `published`
// version, asks for the update ("notice_updateGame" with that version; OK
// opens the store page) and answers true, so the screen closes. None
// published, or a current app: false.
bool AskUpdateWhenOutdated(const std::optional<std::string>& published);

} // namespace lw
