/*
 * Stores a player's BackupStruct in the cloud and loads it back. Both directions go through
 * GameCloudWithPath, which signs in, derives the path from the player id, raises the busy overlay
 * and passes on a `done` that lowers it and answers the caller. Recover then reads, parses and
 * applies the record, and stops with false at the first step that fails.
 */
#include "online/GameCloud.h"

#include "online/BackupStruct.h"
#include "online/CloudDatabaseManager.h"
#include "online/GameService.h"
#include "online/PlayerKey.h"
#include "platform/Log.h"
#include "shell/GameLayout.h"

namespace lw {
namespace {

CloudPath GameCloudPathOf(std::string_view id) {
    std::optional<std::string> key = PlayerKey::FromId(id);
    // An id without a key gives an empty child name, so the result has to pass Valid() before use.
    return CloudPath::Literal(GameCloud::packupPath).Child(key ? std::string_view(*key) : std::string_view());
}

// Runs `withPath` with the player's backup path, or answers false.
void GameCloudWithPath(std::function<void(bool)> complete, CancelToken token,
                       std::function<void(CloudPath, std::function<void(bool)>)> withPath) {
    auto done = [complete = std::move(complete), token](bool ok) {
        GameLayout::ShowProcess(false);
        if (complete && !token.Cancelled())
            complete(ok);
    };
    GameService::SignInForPlayerID([done, withPath = std::move(withPath)](std::optional<std::string> id) {
        CloudPath path = GameCloudPathOf(id.value_or(""));
        if (!path.Valid())
            return done(false);
        // Raised only once sign-in has led to a valid path; the operation must finish through
        // `done`, which lowers it again.
        GameLayout::ShowProcess(true);
        withPath(std::move(path), done);
    });
}

} // namespace

void GameCloud::Backup(std::function<void(bool)> complete, CancelToken token) {
    GameCloudWithPath(std::move(complete), token, [token](CloudPath path, std::function<void(bool)> done) {
        // Filled after sign-in, so the backup holds the data as it stands just before the upload.
        BackupStruct record;
        record.LoadData();
        CloudDatabaseManager::UploadDatabaseJson(path, record.ToJson().dump(), std::move(done), token);
    });
}

void GameCloud::Recover(std::function<void(bool)> complete, CancelToken token) {
    GameCloudWithPath(std::move(complete), token, [token](CloudPath path, std::function<void(bool)> done) {
        CloudDatabaseManager::DownloadDatabase(
            path,
            [done, place = path.String()](const CloudSnapshot* snapshot) {
                if (!snapshot)
                    return done(false);
                if (!snapshot->Exists()) {
                    LW_LOG_INFO(place + ": no backup stored");
                    return done(false);
                }
                // The whole record is parsed before ForceData runs, so a backup that does not
                // parse changes nothing in the store.
                std::optional<BackupStruct> record = BackupStruct::Parse(snapshot->RawJson(), place);
                if (!record)
                    return done(false);
                if (!record->ForceData()) {
                    LW_LOG_ERROR(place + ": the store did not take the backup; it is left as it was");
                    return done(false);
                }
                done(true);
            },
            token);
    });
}

} // namespace lw
