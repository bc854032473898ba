/*
 * Flies the camera rig to a point and blends the orthographic size along the way. ViewIn and
 * ViewOut pick a target size from m_rootSize and pass it to ViewTo, which replaces the running
 * move with a new IEViewTo. That routine raises m_activate while it moves, and the condition given
 * to Camera_Movement in Start reads the flag to hold the pan.
 */
#include "battle/camera/Camera_View.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"
#include "shell/camera/Camera_Movement.h"

namespace lw {

namespace {

// An existing Camera_Movement decides alone, even when its camera is null; the rig's children and
// then the camera "main" are tried only without one.
Camera* MapCamera(GameObject* rig) {
    if (Camera_Movement* m = Camera_Movement::Instance())
        return m->cameraView();
    if (Camera* c = rig->GetComponentInChildren<Camera>())
        return c;
    return Camera::Find("main");
}
} // namespace

Camera_View* Camera_View::Instance() {
    return SceneInstance<Camera_View>::Get();
}

void Camera_View::Awake() {
    SceneInstance<Camera_View>::Set(this);
}

void Camera_View::OnDestroy() {
    SceneInstance<Camera_View>::Clear(this);
}

void Camera_View::Start() {
    if (Camera* cam = MapCamera(gameObject()))
        m_rootSize = cam->orthographicSize;
    if (Camera_Movement* m = Camera_Movement::Instance()) {
        Handle<Camera_View> self(this);
        // The condition captures a handle because the list may outlive this object; once the mover
        // is gone it answers true, so the pan is not held for good.
        m->conditions.push_back([self] {
            Camera_View* v = self.Get();
            return !v || !v->m_activate;
        });
    }
}

RoutineHandle Camera_View::ViewIn(Vector3 position, float speed, float zoomSize) {
    Camera_View* v = Instance();
    return v ? v->ViewTo(position, v->m_rootSize * zoomSize, speed) : RoutineHandle{};
}

RoutineHandle Camera_View::ViewOut(Vector3 position, float speed) {
    Camera_View* v = Instance();
    return v ? v->ViewTo(position, v->m_rootSize, speed) : RoutineHandle{};
}

RoutineHandle Camera_View::ViewTo(Vector3 position, float sizeTarget, float speed) {
    if (m_running)
        StopCoroutine(m_running);
    // A stopped routine doesn't reach its own last line, so the flag is lowered here, before the
    // new routine raises it again.
    m_activate = false;
    m_running = StartCoroutine(IEViewTo(position, sizeTarget, speed));
    return m_running;
}

Routine Camera_View::IEViewTo(Vector3 position, float sizeTarget, float speed) {
    Camera* cam = MapCamera(gameObject());
    if (!cam)
        co_return;
    Handle<Camera> camera(cam);
    // The rig keeps its depth; the caller's z is ignored.
    position.z = transform().position().z;
    m_activate = true;
    if (Camera_Movement* m = Camera_Movement::Instance())
        position = m->GetPosInMap(position, sizeTarget);
    const float distance = Vector2::Distance(transform().position().XY(), position.XY());
    // The speed equals the path length, so at speed 1 any move would take about a second, less the
    // 5 % gain per frame in s.
    const float speedMove = distance;
    const float sizeOffset = cam->orthographicSize - sizeTarget;
    float s = 1;
    while (true) {
        Camera* c = camera.Get();
        const Vector3 p = transform().position();
        // Leaving here on arrival also keeps a move of no length from reaching the division by
        // distance below.
        if (!c || (p - position).SqrMagnitude() < 1e-10f)
            break;
        const Vector3 d = position - p;
        const float len = d.Magnitude();
        const float step = speedMove * Time::unscaledDeltaTime() * s * speed;
        // A step that would overshoot lands exactly on the target, which ends the loop on the next
        // pass.
        transform().SetPosition(len <= step ? position : p + d / len * step);
        const float remaining = Vector2::Distance(transform().position().XY(), position.XY());
        // From size 5 to 3, sizeOffset is 2: halfway there the size is 3 + 0.5 × 2 = 4, and on
        // arrival 3.
        c->orthographicSize = sizeTarget + remaining * sizeOffset / distance;
        s *= 1.05f;
        co_await WaitNextFrame{};
    }
    m_activate = false;
}

} // namespace lw
