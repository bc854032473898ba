#pragma once
// The database key of a player id. Ids come from the game services and from
// other players' records, so they may hold characters that a key cannot
// (`/ . # $ [ ]`, control characters): those, and only those, are written
// as "%XX" (upper-case hex), a stable escape that leaves every id that could
// ever have been stored unchanged. An empty id, or one whose key would be
// longer than CloudPath::kMaxKeyBytes, has no key.

#include <optional>
#include <string>
#include <string_view>

namespace lw {

class PlayerKey {
public:
    static std::optional<std::string> FromId(std::string_view id);
};

} // namespace lw
