/*
 * Steers a flying object until it arrives or times out. Move arms the flight; Update then does the
 * step, the turn and the end checks, and reports through the callbacks.
 */
#include "shell/ChaseMove.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/Quaternion2D.h"

#include <cmath>

namespace lw {
namespace {

// The signed shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its first operand: from 350 to 10 it gives -340, and adding 360 makes
    // the short turn of 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return d;
}

} // namespace

void ChaseMove::Move() {
    isMove = true;
    sRotate = speedRotate;
}

void ChaseMove::Update() {
    if (!isMove)
        return;
    if (GameObject* tg = target.Get())
        posTarget = tg->transform().position();
    if (condition && !condition()) {
        if (onFail)
            onFail();
        return;
    }
    float dt = Time::deltaTime();
    Transform& tr = transform();
    Vector3 before = tr.position();
    Vector2 up = tr.up();
    Vector3 moved = before + Vector3(up * (speedMove * dt));
    tr.SetPosition({moved.x, moved.y, moved.y});

    if (t > timeDelayRotate) {
        // Measured from the position before this frame's step, so arrival is noticed on a later
        // frame than the step that caused it.
        Vector2 d = posTarget.XY() - before.XY();
        float n = d.Magnitude();
        if (n <= 0.1f) {
            // Cleared before the callback, so that onSuccess may call Move and start again.
            isMove = false;
            if (onSuccess)
                onSuccess();
            return;
        }
        float goal = Quaternion2D::FromToRotation({0, 1}, d);
        if (n <= 0.5f) {
            tr.SetEulerAngles({0, 0, goal});
        } else {
            float current = tr.angleZ();
            float delta = DeltaAngle(current, goal);
            float maxTurn = sRotate * dt;
            // At 90 degrees per second and a frame of 0.02 s the turn is at most 1.8 degrees.
            float turn = std::fabs(delta) <= maxTurn ? delta : (delta > 0 ? maxTurn : -maxTurn);
            tr.SetEulerAngles({0, 0, current + turn});
            sRotate += 50 * dt;
        }
    }
    if (t > kTimeOut) {
        isMove = false;
        if (onTimeOut)
            onTimeOut();
        return;
    }
    t += dt;
}

} // namespace lw
