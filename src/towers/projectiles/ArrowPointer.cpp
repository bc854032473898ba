/*
 * Flies a pointer along an arc to a fixed point, turning its +x with the path.
 */
#include "towers/projectiles/ArrowPointer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"

namespace lw {

void ArrowPointer::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void ArrowPointer::Fly(Vector3 point) {
    ParabolMove* move = parabolMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        // Without a mover the flight counts as landed at once, so the arrival step still runs.
        OnArrived();
        return;
    }
    move->SetDestination(
        point,
        [this](Vector3 next) {
            Extensions::LookAt(gameObject(), {1, 0}, next);
        },
        [this] { OnArrived(); });
}

} // namespace lw
