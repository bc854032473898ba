/*
 * Filters typed text into a player name one UTF-8 sequence at a time, then stores it if anything
 * is left. Edit relies on Sanitize for both the filtering and the length limit.
 */
#include "online/PlayerName.h"

#include "data/GameDatas.h"

namespace lw {
namespace {

// The length of the UTF-8 sequence that starts at `s[i]`; 0 when it is malformed.
size_t PlayerNameSequence(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A stray
    // continuation byte such as 0x80 fits no pattern and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    return n;
}

bool PlayerNameIsControl(std::string_view seq) {
    unsigned char c = static_cast<unsigned char>(seq[0]);
    if (seq.size() == 1)
        return c < 0x20 || c == 0x7F;
    // C1 controls U+0080..U+009F and the line and paragraph separators.
    if (seq.size() == 2 && c == 0xC2 && static_cast<unsigned char>(seq[1]) < 0xA0)
        return true;
    return seq == "\xE2\x80\xA8" || seq == "\xE2\x80\xA9";
}

} // namespace

std::string PlayerName::Sanitize(std::string_view typed) {
    std::string out;
    size_t length = 0;
    for (size_t i = 0; i < typed.size() && length < kMaxLength;) {
        size_t n = PlayerNameSequence(typed, i);
        if (n == 0) {
            // Only one byte is dropped, so a valid character right after a broken lead byte is
            // kept.
            ++i;
            continue;
        }
        std::string_view seq = typed.substr(i, n);
        i += n;
        if (PlayerNameIsControl(seq))
            continue;
        out += seq;
        // Counts code points, not bytes: 20 three-byte characters fill the limit with 60 bytes.
        ++length;
    }
    return out;
}

bool PlayerName::Edit(std::string_view typed) {
    std::string name = Sanitize(typed);
    if (name.empty())
        return false;
    GameDatas::SetPlayerName(name);
    return true;
}

} // namespace lw
