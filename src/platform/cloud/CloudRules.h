#pragma once
// The access rules of the local store (and so of tools/cloud-server), keyed
// by the signed-in id. tools/cloud-server/database.rules.json is the same
// set for the hosted service.
//
// Reads: everything, by anybody, except "Backup/<id>" (only its owner) and
// the nodes above it (the root and "Backup").
// Writes (nobody signed in writes nothing; operators write everything; a
// banned id, "PlayerBanned/<id>" true, writes only its own backup):
// - "Profile/<id>", "Backup/<id>", "ArenaVer3/playerDatas/<id>",
//   ".../Room<n>/playerDatas/<id>", "Tournament/<kind>/playerDatas/<id>":
//   the owner only.
// - "GiftCode/<code>/received/<id>": created once by its owner, with the
//   owner's id as its text.
// - Arena claims: "rankDatas/<r>/info/lastRoom" only rises (an integer);
//   a room's "info" is created once; its "activate" is only set to false; its
//   whole "playerDatas" is removed and its "resultDatas" created once, only
//   after the room was settled (activate false); a member removes only their
//   own result.
// - Tournament rotation (by any player, as the game's clients still rotate):
//   "setup" and "playerTops" are written, the whole "playerDatas" only
//   removed. Tops so stay open to every player until a trusted job rotates.
// - A node's own rule covers the writes below it (as in the hosted service's
//   rules): a write that a node allows as a change of the whole node passes.
// - Everything else ("PlayerBanned", "Version", gift-code definitions, the
//   "activate" switches, a rank's info but lastRoom, unknown roots):
//   operators only.

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <string>

namespace lw {

struct CloudRuleContext {
    std::string uid;
    bool isOperator = false;
    bool banned = false;
};

class CloudRules {
public:
    static bool CanRead(const CloudRuleContext& who, const CloudPath& path);
    // Whether putting `value` (stored form; null removes) at `path` in the
    // tree `root` (stored form) is allowed. `why` gets the refused path.
    static bool CanWrite(const CloudRuleContext& who, const nlohmann::json& root, const CloudPath& path,
                         const nlohmann::json& value, std::string* why = nullptr);
    // Whether `uid` is banned in the tree `root`.
    static bool IsBanned(const nlohmann::json& root, const std::string& uid);
};

} // namespace lw
