#pragma once
// Reading the UI of the current scene the way a player sees it, for tests
// and scripted runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class UIQuery {
public:
    // Paths of the buttons that a player could press now: active, enabled
    // and taking interaction, in hierarchy order.
    static std::vector<std::string> ActiveButtons();
    // The text of the Text (or InputField) at `path`, as stored; none when
    // there is no such object or it shows no text.
    static std::optional<std::string> TextRaw(std::string_view path);
    // The same with rich-text tags removed, as it reads on screen.
    static std::optional<std::string> TextPlain(std::string_view path);
    // Removes rich-text tags from a text.
    static std::string StripRichText(std::string_view text);
};

} // namespace lw
