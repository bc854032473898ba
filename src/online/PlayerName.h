#pragma once
// The player's name as typed on the profile board: at most kMaxLength
// characters (code points), control characters and malformed UTF-8 taken
// out. A name is stored as typed, tags included; every place that draws a
// name escapes it (RichText::Escape), so "<size=99>x" reads as typed.

#include <string>
#include <string_view>

namespace lw {

class PlayerName {
public:
    static constexpr size_t kMaxLength = 20;

    static std::string Sanitize(std::string_view typed);
    // Stores the sanitised name (posting PlayerNameChanged); an edit that
    // leaves nothing keeps the old name. True when the name was stored.
    static bool Edit(std::string_view typed);
};

} // namespace lw
