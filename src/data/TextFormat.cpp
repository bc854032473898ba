/*
 * Fills numbered placeholders in one pass over the pattern and writes colour markup, with a colour
 * turned into eight hex digits.
 */
#include "data/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lw {

std::string TextFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            // At most four digits, so no index can overflow.
            while (j < pattern.size() && j - i <= 4 && pattern[j] >= '0' && pattern[j] <= '9') {
                n = n * 10 + size_t(pattern[j] - '0');
                ++j;
            }
            // Needs at least one digit, a closing brace and a known index; otherwise the brace is
            // copied and the scan moves on by one. Inserted arguments are not scanned again, so a
            // "{1}" inside one stays as text.
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
                out += args[n];
                i = j + 1;
                continue;
            }
        }
        out += pattern[i];
        ++i;
    }
    return out;
}

std::string TextFormat::ColorTag(std::string_view text, std::string_view hex) {
    std::string out = "<color=#";
    out.append(hex).append(">").append(text).append("</color>");
    return out;
}

std::string TextFormat::ColorHex(Color color) {
    auto channel = [](float c) {
        float v = std::nearbyint(c * 255.0f);
        // Written as a negation so that NaN, which fails every comparison, also becomes 0. A
        // channel of 0.5 gives 127.5, rounds to 128 and prints as 80.
        if (!(v >= 0))
            v = 0;
        return int(std::min(v, 255.0f));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return buf;
}

} // namespace lw
