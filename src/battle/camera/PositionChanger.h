#pragma once
// Carries a point from one camera's view to another's: the world position
// under camera `camTo` at the screen point where camera `camFrom` shows
// `position` ("main": the map camera; "ui": the interface camera). The
// result keeps the z of `camTo`'s screen-to-world answer; callers that
// place an object set its depth themselves.
//
// A camera that is not there (none enabled with that id) is logged and the
// position comes back unchanged.

#include "platform/Math.h"

#include <string_view>

namespace lw {

class PositionChanger {
public:
    static Vector3 Change(Vector3 position, std::string_view camFrom, std::string_view camTo);
};

} // namespace lw
