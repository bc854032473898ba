#pragma once
// A component that can refuse UI raycast hits on its object's graphics and
// those below it (a drag source that is switched off receives no pointer
// events).

#include "platform/Input.h"

namespace lw {

// The UI and the world share one filter interface.
using IUIRaycastFilter = IRaycastFilter;

} // namespace lw
