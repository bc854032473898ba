#pragma once
// The cloud's version record, "Version/Android/": the lowest version of the
// app that may still be played online, as text in version form (see
// StartVersionCheck.h for the form and the order).
//
// - GetVersion(callback): under the busy overlay, reads the record and
//   calls back with its text when it holds a string in version form, or
//   none (offline, a failed read, no record, another kind of value). The
//   handle is kept in getVersion for CancelProcess, after which the
//   callback never runs (the caller then hides the overlay itself).
// - IsOutdated(required): the running app's version is lower.
// The record is written only by operators (the database rules refuse every
// player); the game itself never writes it.

#include "online/CloudDatabaseManager.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

class GameVersion {
public:
    static constexpr const char* versionPath = "Version/Android/";
    static inline CloudOperation getVersion;

    static void GetVersion(std::function<void(std::optional<std::string> version)> callback,
                           CancelToken token = CancelScope::Scene());
    static void CancelProcess();
    static bool IsOutdated(std::string_view required);

    // The record's text from a read (null: failed), when it is in version form.
    static std::optional<std::string> FromSnapshot(const CloudSnapshot* snapshot);
};

} // namespace lw
