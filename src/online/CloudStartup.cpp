/*
 * Joins the online layer to the platform and takes it apart again. Installing opens the database
 * client, hands it to CloudDatabaseManager, picks the matching game services, and then registers
 * the scene listener and the load hooks. Uninstalling clears the installed pieces in the reverse
 * order, so what uses the database goes before the database itself.
 */
#include "online/OnlineInstall.h"
#include "online/OnlinePlayerRecords.h"

#include "data/GameSettings.h"
#include "online/CancelScope.h"
#include "online/CloudDatabaseManager.h"
#include "online/CloudProbe.h"
#include "online/CloudVersionRecord.h"
#include "online/Downloader.h"
#include "online/GameOnlineServices.h"
#include "online/ISocialNetwork.h"
#include "online/LocalGameServices.h"
#include "online/Reachability.h"
#include "online/ServerGameServices.h"
#include "online/ServiceManager.h"
#include "online/ServiceSignIn.h"
#include "online/SocialManager.h"
#include "online/TestUser.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/services/SignInService.h"
#include "platform/services/VersionRecord.h"

namespace lw {
namespace {

// Id of the scene-unloaded listener, shared by install and uninstall; -1 means none is registered.
int& SceneUnloadedListener() {
    static int id = -1;
    return id;
}

} // namespace

void InstallCloudServices() {
    CloudSettings settings = CloudSettings::FromEnvironment();
    std::unique_ptr<ICloudDatabase> database = MakeCloudDatabase(settings);
    if (database) {
        database->SetReachability(&Reachability::IsReachable);
        // The developer test user has no token: only a local store takes its id.
        if (GameSettings::TestService())
            database->SetAuth(CloudAuth{TestUser::instance().id, ""});
    } else {
        LW_LOG_ERROR("no cloud database could be opened; online play fails until the next start");
    }
    // Set even when null: operations then start nothing and report failure to their callers.
    CloudDatabaseManager::SetDatabase(std::move(database));
    if (settings.UsesRest())
        ServiceManager::SetPlatform(std::make_unique<ServerGameServices>(settings));
    else
        ServiceManager::SetPlatform(std::make_unique<LocalGameServices>());
    // The client is looked up at each sign-in, not captured, so a replaced or cleared database is
    // not reached through an old pointer. The signed-in user's id and token take the place of a
    // test identity set above.
    ServiceManager::SetOnSignedIn([](const GameServicesUser& user) {
        if (ICloudDatabase* db = CloudDatabaseManager::Database())
            db->SetAuth(CloudAuth{user.id, user.token});
    });
    SetSignInService(std::make_unique<ServiceSignIn>());
    SetVersionRecord(std::make_unique<CloudVersionRecord>());
    GameOnlineServices::Install();
    OnlinePlayerRecords::Install();
    // A second install keeps the first listener; adding another would overwrite the only id by
    // which uninstall can remove it.
    if (SceneUnloadedListener() < 0)
        SceneUnloadedListener() =
            SceneManager::AddSceneUnloaded([](const std::string&) { CancelScope::CancelScene(); });
    SceneManager::AddRunOnLoad(&CloudDatabaseManager::Init);
    SceneManager::AddRunOnLoad(&ServiceManager::CreateInstance);
    SceneManager::AddRunOnLoad(&Downloader::CreateInstance);
    SceneManager::AddRunOnLoad(&SocialManager::Init);
    SceneManager::AddRunOnLoad(&CloudProbe::CreateInstance);
}

void UninstallCloudServices() {
    if (SceneUnloadedListener() >= 0) {
        SceneManager::RemoveListener(SceneUnloadedListener());
        // Back to -1, so that a later install registers the listener again.
        SceneUnloadedListener() = -1;
    }
    OnlinePlayerRecords::Uninstall();
    GameOnlineServices::Uninstall();
    SetVersionRecord(nullptr);
    SetSignInService(nullptr);
    ServiceManager::SetOnSignedIn(nullptr);
    ServiceManager::SetPlatform(nullptr);
    CloudDatabaseManager::SetDatabase(nullptr);
    SetSocialNetwork(nullptr);
}

} // namespace lw
