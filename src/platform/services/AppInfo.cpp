/*
 * Gathers the app's and the device's facts once, on the first Current(), and serves that copy
 * until Set replaces it or Reset empties it.
 */
#include "platform/services/AppInfo.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>
#include <optional>

namespace lw {
namespace {

constexpr const char* kVersion = "0.1.0";

std::optional<AppInfo>& Held() {
    static std::optional<AppInfo> info;
    return info;
}

std::string HostName() {
    char buffer[256] = {};
    // The length passed leaves the last zeroed byte alone, so the text ends properly even if a
    // long name is cut.
    if (gethostname(buffer, sizeof(buffer) - 1) != 0 || buffer[0] == '\0')
        return "Unknown";
    return buffer;
}

std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in && std::getline(in, id) && !id.empty())
        return id;
    return "unknown-device";
}

AppInfo FromSystem() {
    AppInfo info;
    info.productName = "Lanewarden";
    info.version = kVersion;
    info.deviceName = HostName();
    info.deviceUniqueIdentifier = MachineId();
    info.platform = SDL_GetPlatform();
    return info;
}

} // namespace

const AppInfo& AppInfo::Current() {
    std::optional<AppInfo>& info = Held();
    if (!info)
        info = FromSystem();
    return *info;
}

void AppInfo::Set(AppInfo info) {
    Held() = std::move(info);
}

// Only empties the holder; the next Current() reads the system again. References from earlier
// Current() calls are invalid afterwards.
void AppInfo::Reset() {
    Held().reset();
}

} // namespace lw
