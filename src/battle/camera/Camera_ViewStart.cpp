/*
 * Opens the battle with a slow zoom out from a reduced camera size. Start launches IEAction, which
 * switches the pan off, waits, grows the size back to the value it found, then switches the pan on
 * and sets complete.
 */
#include "battle/camera/Camera_ViewStart.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

namespace lw {

Camera_ViewStart* Camera_ViewStart::Instance() {
    return SceneInstance<Camera_ViewStart>::Get();
}

void Camera_ViewStart::Awake() {
    SceneInstance<Camera_ViewStart>::Set(this);
}

void Camera_ViewStart::OnDestroy() {
    SceneInstance<Camera_ViewStart>::Clear(this);
}

void Camera_ViewStart::Start() {
    StartCoroutine(IEAction());
}

Routine Camera_ViewStart::IEAction() {
    Camera_Movement* move = gameObject()->GetComponent<Camera_Movement>();
    Camera* cam = move ? move->cameraView() : Camera::Find("main");
    if (!cam)
        co_return;
    Handle<Camera> camera(cam);
    // Lowered only once a camera is found, so without one nobody waits for a move that won't run.
    complete = false;
    const float s0 = cam->orthographicSize;
    cam->orthographicSize = kStartFraction * s0;
    Camera_Movement::SetActive(false);
    co_await WaitForSeconds{kWait};
    while (Camera* c = camera.Get()) {
        // The exact comparison ends the loop because MoveTowards returns the target itself once it
        // is within one step.
        if (c->orthographicSize == s0)
            break;
        // The step follows the current size: with a full size of 6 it starts at 5.1, growing 1.7
        // per second, and speeds up towards 2.
        c->orthographicSize = Mathf::MoveTowards(c->orthographicSize, s0, c->orthographicSize / 3 * Time::deltaTime());
        co_await WaitNextFrame{};
    }
    Camera_Movement::SetActive(true);
    complete = true;
}

} // namespace lw
