#pragma once
// The ban list, "PlayerBanned/": one boolean per player key (PlayerKey.h);
// only true counts as banned.
//
// - Ban(id): an empty id does nothing. Otherwise, under the busy overlay,
//   writes true at "PlayerBanned/<key>". Only operators may write the list
//   (the database rules; the client's admin list only decides who sees the
//   ban control): a refused or failed write shows the notice
//   "notice_canNotConnectToServer".
// - IsBanned(id, callback): an empty id gives false at once. Otherwise,
//   under the busy overlay, the stored boolean (false when nothing is
//   stored, and when the read fails).
// - GetListBanned(callback): under the busy overlay, the keys whose value is
//   true, in the list's key order; an empty list when nothing is stored,
//   none when the read failed (so that a failure is never taken for "nobody
//   is banned").
// - IsAdmin: the own player id is in "AccountSettings" (admin controls show).
// The overlay goes when the call ends, also when the caller's token was
// cancelled meanwhile (its callback is then dropped).
// Frame loop only.

#include "online/CancelScope.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class AccountAPI {
public:
    static constexpr const char* path = "PlayerBanned/";

    static void Ban(std::string_view id, CancelToken token = CancelScope::Scene());
    static void IsBanned(std::string_view id, std::function<void(bool banned)> callback,
                         CancelToken token = CancelScope::Scene());
    static void GetListBanned(std::function<void(std::optional<std::vector<std::string>> ids)> callback,
                              CancelToken token = CancelScope::Scene());
    static bool IsAdmin();

    // The banned keys of the list's node.
    static std::vector<std::string> BannedKeys(const nlohmann::json& node);
};

} // namespace lw
