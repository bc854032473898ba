/*
 * Builds the result in one pass from left to right. Inserted arguments are not scanned again, so a
 * "{0}" inside an argument stays as text.
 */
#include "shell/TextFormat.h"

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
            // With two arguments "{1}" is replaced, while "{}" and "{2}" fall through and are
            // copied.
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

} // namespace lw
