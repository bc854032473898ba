/*
 * Takes the size of the angle from the dot product and its sign from the cross product: (1, 0) to
 * (0, -1) gives 90 degrees and a cross of -1, hence -90.
 */
#include "shell/Quaternion2D.h"

#include <cmath>

namespace lw {

float Quaternion2D::FromToRotation(Vector2 from, Vector2 to) {
    float m = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (m < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN; the clamp prevents
    // that.
    float angle = std::acos(Mathf::Clamp(Vector2::Dot(from, to) / m, -1.0f, 1.0f)) * 57.29578f;
    return Vector2::Cross(from, to) < 0 ? -angle : angle;
}

} // namespace lw
