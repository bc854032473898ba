#pragma once
// Whether the device can reach the internet, as the sign-in and the cloud
// database ask before they start (a "no" fails them at once instead of
// letting them run into their time-outs).
//
// The answer comes from an installed source; without one the device counts
// as reachable (nothing on a desktop tells otherwise, and every call is
// bounded by its own time-out anyway). Tests install a source to go
// offline. Frame loop only.

#include <functional>

namespace lw {

class Reachability {
public:
    static bool IsReachable();
    // Null: no source, always reachable.
    static void SetSource(std::function<bool()> source);
};

} // namespace lw
