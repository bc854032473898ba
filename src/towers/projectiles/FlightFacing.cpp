/*
 * Derives the picture's angle from the change of position between late updates.
 */
#include "towers/projectiles/FlightFacing.h"

#include "platform/Transform.h"
#include "shell/Quaternion2D.h"

namespace lw {

namespace {
constexpr float kFlightFacingLeast = 1e-5f;
} // namespace

void FlightFacing::OnEnable() {
    // Without this, the jump from the last use's position would count as a move.
    m_last = transform().position();
}

void FlightFacing::LateUpdate() {
    Vector3 here = transform().position();
    Vector2 moved{here.x - m_last.x, here.y - m_last.y};
    m_last = here;
    float length = moved.Magnitude();
    // Also keeps the division away from zero; a move of (3, 4) becomes (0.6, 0.8).
    if (length > kFlightFacingLeast)
        transform().SetAngleZ(Quaternion2D::FromToRotation(startDirection, moved / length));
}

} // namespace lw
