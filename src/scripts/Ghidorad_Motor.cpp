/*
 * Drives a PointerMove on the same object and adds two things to it: a per-order speed factor and
 * a facing. The facing never reaches the mover; it only gives the reported speed its sign.
 */
#include "scripts/Ghidorad_Motor.h"

#include "platform/GameObject.h"
#include "shell/PointerMove.h"

#include <utility>

namespace lw {

void Ghidorad_Motor::Awake() {
    PointerMove* mover = gameObject()->GetComponent<PointerMove>();
    if (!mover)
        mover = gameObject()->AddComponent<PointerMove>();
    m_pointerMove = Handle<PointerMove>(mover);
    Handle<Ghidorad_Motor> self(this);
    // The mover asks for the factor through a handle, so it sees the latest order's value, and 1
    // once this motor is gone.
    mover->speedMultiply = [self] {
        const Ghidorad_Motor* motor = self.Get();
        return motor ? motor->m_multiply : 1.f;
    };
}

Vector3 Ghidorad_Motor::SetDestination(Vector3 point, bool forwardMove, MoveCallback callback, float multiply) {
    forward = forwardMove;
    return SetPoint(point, std::move(callback), multiply);
}

Vector3 Ghidorad_Motor::SetPoint(Vector3 point, MoveCallback callback, float multiply) {
    const Vector3 at = transform().position();
    const float dx = at.x - point.x, dy = at.y - point.y, dz = at.z - point.z;
    PointerMove* mover = m_pointerMove.Get();
    // 1e-10 squared is a distance of 0.00001, with z counted. A missing mover also reports arrival
    // at once, so a caller waiting for the callback is not left hanging.
    if (dx * dx + dy * dy + dz * dz < 1e-10f || !mover) {
        if (mover)
            mover->Stop();
        if (callback)
            callback(true);
        return point;
    }
    m_multiply = multiply;
    mover->SetPoint(point, [callback = std::move(callback)] {
        if (callback)
            callback(true);
    });
    return point;
}

bool Ghidorad_Motor::isMoving() const {
    const PointerMove* mover = m_pointerMove.Get();
    return mover && mover->currentSpeed() > 0;
}

float Ghidorad_Motor::GetCurrentSpeed() const {
    const PointerMove* mover = m_pointerMove.Get();
    const float speed = mover ? mover->currentSpeed() : 0.f;
    // A mover speed of 2 reads as -2 while walking backwards.
    return forward ? speed : -speed;
}

void Ghidorad_Motor::OnDestroyObject() {
    if (PointerMove* mover = m_pointerMove.Get())
        mover->Stop();
}

} // namespace lw
