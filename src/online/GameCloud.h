#pragma once
// Backup and restore of the player's store through the cloud, at
// "Backup/<player id>" (owner-only by the access rules).
//
// Contract
// - Both capture the player's id once (signing in first when there is
//   none) and call back exactly once on the frame loop, within the cloud's
//   bound; the busy overlay is shown while they ask and gone before the
//   answer.
// - Backup: false without an id or when the write failed.
// - Recover: false without an id, offline, when no backup is stored, or
//   when the record is refused (BackupStruct::Parse; logged with its path)
//   or the store's batch did not land; in each of those cases the store is
//   exactly as it was. True when the store now holds the record (device
//   keys kept).
// Frame loop only.

#include "online/CancelScope.h"

#include <functional>
#include <string_view>

namespace lw {

class GameCloud {
public:
    static constexpr const char* packupPath = "Backup/";

    static void Backup(std::function<void(bool)> complete, CancelToken token = CancelScope::Scene());
    static void Recover(std::function<void(bool)> complete, CancelToken token = CancelScope::Scene());
};

} // namespace lw
