/*
 * Reads the version record through CloudDatabaseManager and hands `done` the parsed version. No
 * token is passed, so the scene default applies and a scene that has gone gets no answer.
 */
#include "online/CloudVersionRecord.h"

#include "online/GameVersion.h"

namespace lw {

void CloudVersionRecord::GetVersion(std::function<void(std::optional<std::string> version)> done) {
    CloudDatabaseManager::DownloadDatabase(CloudPath::Literal(GameVersion::versionPath),
                                           [done = std::move(done)](const CloudSnapshot* snapshot) {
                                               if (done)
                                                   done(GameVersion::FromSnapshot(snapshot));
                                           });
}

} // namespace lw
