#pragma once
// A component that can refuse UI raycast hits on its object's graphics and
// those below it (a drag source that is switched off receives no pointer
// events).

#include "platform/Math.h"

namespace lw {

class IUIRaycastFilter {
public:
    virtual ~IUIRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen) = 0;
};

} // namespace lw
