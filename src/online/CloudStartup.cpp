#include "online/OnlineInstall.h"

#include "online/CancelScope.h"
#include "online/Downloader.h"
#include "online/GameOnlineServices.h"
#include "online/ISocialNetwork.h"
#include "online/LocalGameServices.h"
#include "online/ServiceManager.h"
#include "online/ServiceSignIn.h"
#include "online/SocialManager.h"
#include "platform/SceneManager.h"
#include "platform/services/SignInService.h"

namespace lw {
namespace {

int& SceneUnloadedListener() {
    static int id = -1;
    return id;
}

} // namespace

void InstallCloudServices() {
    ServiceManager::SetPlatform(std::make_unique<LocalGameServices>());
    SetSignInService(std::make_unique<ServiceSignIn>());
    GameOnlineServices::Install();
    if (SceneUnloadedListener() < 0)
        SceneUnloadedListener() =
            SceneManager::AddSceneUnloaded([](const std::string&) { CancelScope::CancelScene(); });
    SceneManager::AddRunOnLoad(&ServiceManager::CreateInstance);
    SceneManager::AddRunOnLoad(&Downloader::CreateInstance);
    SceneManager::AddRunOnLoad(&SocialManager::Init);
}

void UninstallCloudServices() {
    if (SceneUnloadedListener() >= 0) {
        SceneManager::RemoveListener(SceneUnloadedListener());
        SceneUnloadedListener() = -1;
    }
    GameOnlineServices::Uninstall();
    SetSignInService(nullptr);
    ServiceManager::SetPlatform(nullptr);
    SetSocialNetwork(nullptr);
}

} // namespace lw
