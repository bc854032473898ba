#include "online/OnlineInstall.h"

namespace lw {

void InstallCloudServices() {}
void UninstallCloudServices() {}

} // namespace lw
