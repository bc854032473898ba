#pragma once
// The game's one placeholder formatter for texts that come from data
// (localisation sheets, content): "{n}" with n a number below the count of
// arguments becomes argument n; everything else, unknown placeholders and
// stray braces included, is copied as it stands. It cannot fail on a
// malformed pattern. Printf-style formatting is never applied to such texts.
//
// It also writes the rich-text colour markup the game's texts carry, and
// holds the colours of the stat values shown in descriptions, so that the
// content texts and the shell's helpers colour a value alike.

#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class TextFormat {
public:
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

    // "<color=#{hex}>{text}</color>".
    static std::string ColorTag(std::string_view text, std::string_view hex);
    static std::string ColorTag(std::string_view text, Color color) { return ColorTag(text, ColorHex(color)); }
    // RRGGBBAA, each channel x 255 rounded half to even and kept in 0-255.
    static std::string ColorHex(Color color);

    static constexpr Color kDamageColor{1, 100.0f / 255.0f, 0, 1};
    static constexpr Color kHpColor{0, 1, 0, 1};
    static constexpr Color kSpeedColor{0, 1, 1, 1};
    static constexpr Color kRangeColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    static constexpr Color kTimeColor{0.15f, 0.5f, 0.7f, 1};
};

} // namespace lw
