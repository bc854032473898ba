#pragma once
// Moves a point between two cameras' worlds through the screen: the point of
// camera `camTo` that lies at the same screen point as `position` seen by
// camera `camFrom`, at the same depth (z) as `position`.
//
// Contract
// - Cameras are looked up by id (CameraManager::GetCamera). When either is
//   missing the fault is logged and `position` comes back unchanged.
// Frame loop only.

#include "platform/Math.h"

#include <string_view>

namespace lw {

class PositionChanger {
public:
    static Vector3 Change(Vector3 position, std::string_view camFrom, std::string_view camTo);
};

} // namespace lw
