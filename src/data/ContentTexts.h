#pragma once
// The texts of the content definitions: localised through the shell's
// services, patterns filled with the game's one "{n}" formatter
// (TextFormat), stat values coloured like every other stat in the game.
//
// Contract
// - Format fills "{n}" with argument n. A placeholder the pattern names
//   beyond the arguments is a content fault of the localisation sheet: it
//   stays visible in the text ("{2}") and is logged once per key for the
//   run; extra arguments are ignored.
// - Key fills a key pattern ("hero_{0}_main_skill_describe") the same way,
//   without localising.
// - Numbers read as NumberText writes them. Frame loop only.

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class ContentTexts {
public:
    static std::string Key(std::string_view pattern, const std::vector<std::string>& args);
    static std::string Get(std::string_view key);
    static std::string Format(std::string_view key, const std::vector<std::string>& args);

    static std::string Number(float value);
    static std::string Whole(int value);
    // Stat values in the game's stat colours (Extensions); Highlight is the
    // yellow of a note under a list, RGBA (1, 235/255, 4/255, 1).
    static std::string Damage(float value);
    static std::string Time(float value);
    static std::string Range(float value);
    static std::string Highlight(std::string_view text);

    // Forgets which keys were logged (tests).
    static void ResetLogged();
};

} // namespace lw
