#include "battle/camera/Camera_ViewStart.h"

#include "battle/camera/Camera_Movement.h"
#include "battle/camera/Camera_Zoom.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace lw {
namespace {
Handle<Camera_ViewStart> g_instance;
} // namespace

Camera_ViewStart* Camera_ViewStart::Instance() {
    return g_instance.Get();
}

void Camera_ViewStart::Awake() {
    g_instance = Handle<Camera_ViewStart>(this);
}

void Camera_ViewStart::OnDestroy() {
    if (!g_instance)
        g_instance.Reset();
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
    complete = false;
    const float s0 = cam->orthographicSize;
    cam->orthographicSize = kStartFraction * s0;
    Camera_Movement::SetActive(false);
    co_await WaitForSeconds{kWait};
    while (Camera* c = camera.Get()) {
        if (c->orthographicSize == s0)
            break;
        c->orthographicSize = Mathf::MoveTowards(c->orthographicSize, s0, c->orthographicSize / 3 * Time::deltaTime());
        co_await WaitNextFrame{};
    }
    Camera_Movement::SetActive(true);
    complete = true;
}

} // namespace lw
