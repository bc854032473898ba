/*
 * Builds a database key from a player id byte by byte, escaping the bytes a key cannot hold, and
 * checks only the finished key, since each escape turns one byte into three.
 */
#include "online/PlayerKey.h"

#include "platform/cloud/CloudPath.h"

namespace lw {

std::optional<std::string> PlayerKey::FromId(std::string_view id) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (id.empty())
        return std::nullopt;
    std::string key;
    key.reserve(id.size());
    for (char c : id) {
        unsigned char u = static_cast<unsigned char>(c);
        bool forbidden = u < 32 || u == 127 || c == '/' || c == '.' || c == '#' || c == '$' || c == '[' || c == ']';
        if (!forbidden) {
            key.push_back(c);
            continue;
        }
        // '/' is 0x2F: the high half gives '2' and the low half, 15, gives 'F', so "a/b" becomes
        // "a%2Fb".
        key.push_back('%');
        key.push_back(kHex[u >> 4]);
        key.push_back(kHex[u & 15]);
    }
    if (!CloudPath::IsValidKey(key))
        return std::nullopt;
    return key;
}

} // namespace lw
