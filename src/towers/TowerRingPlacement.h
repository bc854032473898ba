#pragma once
// Where a ring shows its point: the world position under the "ui" camera
// at the screen point where the "main" camera shows `world` (the position
// itself when either camera is missing).

#include "platform/Math.h"

namespace lw {

class TowerRingPlacement {
public:
    static Vector3 ChangePositionToUI(Vector3 world);
};

} // namespace lw
