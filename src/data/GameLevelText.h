#pragma once
// The localised label of a difficulty: "normal", "hell" or "nightmare".

#include "data/GameLevel.h"

#include <optional>
#include <string>

namespace lw {

class GameLevelText {
public:
    // None for a value that is no difficulty.
    static std::optional<std::string> GetText(GameLevel gameLevel);
};

} // namespace lw
