/*
 * Adds a circular offset to the flight of the ParabolMove on the same object. SetTarget restarts
 * the circle and starts the mover, whose per-step callback turns the object; LateUpdate then
 * writes the offset for the mover to use.
 */
#include "shell/TwistedMove.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "shell/Extensions.h"

#include <cmath>

namespace lw {

void TwistedMove::Awake() {
    parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void TwistedMove::SetTarget(GameObject* target, std::function<void()> callback) {
    ParabolMove* mover = parabolMove.Get();
    if (!LW_CHECK(mover != nullptr))
        return;
    t = 0;
    // The callback holds a handle, so a step that comes after the object is gone does nothing.
    ObjectHandle self(gameObject());
    mover->SetTarget(
        target,
        [self](Vector3 next) {
            if (GameObject* o = self.Get())
                Extensions::LookAt(o, {0, 1}, next);
        },
        std::move(callback));
}

void TwistedMove::LateUpdate() {
    // The angle uses the time before this frame is added, so the first offset after SetTarget is
    // (0, 0). At t = 0.45 the angle is 180 degrees and the offset (-1, 0).
    float tau = t;
    t += Time::deltaTime();
    if (ParabolMove* mover = parabolMove.Get()) {
        float a = 400.0f * tau * kDeg2Rad;
        mover->Offset = {(std::cos(a) - 1) * 0.5f, std::sin(a) * 0.5f, 0};
    }
}

} // namespace lw
