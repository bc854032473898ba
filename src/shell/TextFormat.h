#pragma once
// The game's one placeholder formatter for texts that come from data
// (localisation sheets, content): "{n}" with n a number below the count of
// arguments becomes argument n; everything else, unknown placeholders and
// stray braces included, is copied as it stands. It cannot fail on a
// malformed pattern. Printf-style formatting is never applied to such texts.

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class TextFormat {
public:
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
};

} // namespace lw
