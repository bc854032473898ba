#pragma once
// The signed 2D angle between two directions, as a rotation about z.

#include "platform/Math.h"

namespace lw {

class Quaternion2D {
public:
    // The angle in degrees, counter-clockwise positive, that turns `from`
    // onto `to`. 0 when either direction has no length; a cross product of
    // exactly 0 (the same or the opposite direction) counts as positive.
    static float FromToRotation(Vector2 from, Vector2 to);
};

} // namespace lw
