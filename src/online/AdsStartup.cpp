#include "online/OnlineInstall.h"

namespace lw {

void InstallAdsServices() {}
void UninstallAdsServices() {}

} // namespace lw
