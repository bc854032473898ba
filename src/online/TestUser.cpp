/*
 * Builds the user afresh on each call from AppInfo's device identifier and name.
 */
#include "online/TestUser.h"

#include "platform/services/AppInfo.h"

namespace lw {

GameServicesUser TestUser::instance() {
    const AppInfo& app = AppInfo::Current();
    return GameServicesUser{app.deviceUniqueIdentifier, app.deviceName, ""};
}

} // namespace lw
