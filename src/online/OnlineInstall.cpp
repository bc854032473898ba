/*
 * Brings up the cloud half before the ads half and takes them down in reverse.
 */
#include "online/OnlineInstall.h"

namespace lw {

void InstallOnlineServices() {
    InstallCloudServices();
    InstallAdsServices();
}

void UninstallOnlineServices() {
    UninstallAdsServices();
    UninstallCloudServices();
}

} // namespace lw
