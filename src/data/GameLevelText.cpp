/*
 * Maps each difficulty to a text key for the shell services; the keys of hard and veryHard differ
 * from their enum names.
 */
#include "data/GameLevelText.h"

#include "data/IShellServices.h"

namespace lw {

std::optional<std::string> GameLevelText::GetText(GameLevel gameLevel) {
    switch (gameLevel) {
    case GameLevel::normal:
        return ShellServices().GetText("normal");
    case GameLevel::hard:
        return ShellServices().GetText("hell");
    case GameLevel::veryHard:
        return ShellServices().GetText("nightmare");
    }
    // Reached only by a value outside the enumerators, such as a cast 3.
    return std::nullopt;
}

} // namespace lw
