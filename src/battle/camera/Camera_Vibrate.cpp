/*
 * Shakes the camera by writing random local offsets from a coroutine. The static Vibrate calls go
 * to the scene's instance, whose Action finds a camera if none is set and starts a separate
 * IEAction for each call.
 */
#include "battle/camera/Camera_Vibrate.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"
#include "shell/camera/Camera_Movement.h"

namespace lw {

Camera_Vibrate* Camera_Vibrate::Instance() {
    return SceneInstance<Camera_Vibrate>::Get();
}

void Camera_Vibrate::Vibrate(float time) {
    if (Camera_Vibrate* v = Instance())
        v->Action(time, v->intensityDefault);
}

void Camera_Vibrate::Vibrate(float time, float intensity) {
    if (Camera_Vibrate* v = Instance())
        v->Action(time, intensity);
}

void Camera_Vibrate::Awake() {
    SceneInstance<Camera_Vibrate>::Set(this);
}

void Camera_Vibrate::OnDestroy() {
    SceneInstance<Camera_Vibrate>::Clear(this);
}

void Camera_Vibrate::Action(float time, float intensity) {
    // Found at the first shake rather than in Awake, then kept for later ones; if there is still
    // no camera, the routine runs its time without moving anything.
    if (!cameraObj)
        if (Camera_Movement* move = Camera_Movement::Instance())
            if (Camera* cam = move->cameraView())
                cameraObj = ObjectHandle(cam->gameObject());
    StartCoroutine(IEAction(time, intensity));
}

Routine Camera_Vibrate::IEAction(float time, float intensity) {
    float t = 0;
    while (t < time) {
        // Offsets are measured from the local origin, not added to the last one, so the camera
        // can't drift. With two shakes running, the later write in a frame wins, and a shorter
        // one's reset is overwritten by the longer one's next offset.
        if (GameObject* o = cameraObj.Get())
            o->transform().SetLocalPosition(
                {Random::Cosmetic().Range(-intensity, intensity), Random::Cosmetic().Range(-intensity, intensity), 0});
        // Unscaled time lets the shake run out even while game time stands still.
        t += Time::unscaledDeltaTime();
        co_await WaitNextFrame{};
    }
    if (GameObject* o = cameraObj.Get())
        o->transform().SetLocalPosition({0, 0, 0});
}

} // namespace lw
