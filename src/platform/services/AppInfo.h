#pragma once
// What the app knows about itself and the device it runs on: names that go
// into the feedback mail, the version compared with the cloud's version
// record, and the device identity of the developer test user.
//
// Current() is filled from the build and the system on first use; tests and
// tools replace it with Set. Frame loop only.

#include <string>

namespace lw {

struct AppInfo {
    std::string productName;
    // The running version, "major.minor.build" (kept with the project's
    // version in CMakeLists.txt).
    std::string version;
    std::string deviceName;
    // A stable identifier of this device (the system's machine id).
    std::string deviceUniqueIdentifier;
    // The runtime platform's name ("Linux", "Android", ...).
    std::string platform;

    static const AppInfo& Current();
    static void Set(AppInfo info);
    // Back to the build's and the system's values.
    static void Reset();
};

} // namespace lw
