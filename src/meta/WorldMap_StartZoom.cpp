/*
 * Eases the camera's size back to where it was when the scene opens and holds back player camera
 * control meanwhile. Awake resolves the handles, Start hangs one shared gate on both controls and
 * launches the coroutine, and the coroutine flips the flag which that gate reads.
 */
#include "meta/WorldMap_StartZoom.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

namespace lw {

WorldMap_StartZoom* WorldMap_StartZoom::Instance() {
    return SceneInstance<WorldMap_StartZoom>::Get();
}

void WorldMap_StartZoom::Awake() {
    SceneInstance<WorldMap_StartZoom>::Set(this);
    camera_Zoom = Handle<Camera_Zoom>(gameObject()->GetComponent<Camera_Zoom>());
    camera_Movement = Handle<Camera_Movement>(gameObject()->GetComponent<Camera_Movement>());
    Camera* cam = gameObject()->GetComponentInChildren<Camera>();
    if (!cam)
        if ((cam = Camera::Find("main")))
            if (!cam->gameObject()->IsChildOf(gameObject())) {
                cam->gameObject()->SetParent(gameObject(), false);
                // A zero offset puts the camera exactly on the rig.
                cam->transform().SetLocalPosition({0, 0, 0});
            }
    cameraView = Handle<Camera>(cam);
}

void WorldMap_StartZoom::OnDestroy() {
    SceneInstance<WorldMap_StartZoom>::Clear(this);
}

void WorldMap_StartZoom::Start() {
    // Through a handle: the controls may outlive this component.
    auto ended = [self = Handle<WorldMap_StartZoom>(this)] {
        const WorldMap_StartZoom* z = self.Get();
        return !z || !z->action;
    };
    if (Camera_Zoom* z = camera_Zoom.Get())
        z->conditions.push_back(ended);
    if (Camera_Movement* m = camera_Movement.Get())
        m->conditions.push_back(ended);
    StartCoroutine(IEZoom());
}

Routine WorldMap_StartZoom::IEZoom() {
    Camera* cam = cameraView.Get();
    if (!cam)
        co_return;
    action = true;
    m_target = cam->orthographicSize;
    // Dividing by 0.8 starts at 1.25 times the target: a target of 8 starts at 10 and takes about
    // 2 seconds.
    cam->orthographicSize = m_target / kStartScale;
    while (true) {
        // Fetched again after each wait, since the camera may have been destroyed between frames.
        cam = cameraView.Get();
        if (!cam || cam->orthographicSize == m_target)
            break;
        cam->orthographicSize = Mathf::MoveTowards(cam->orthographicSize, m_target, kSpeed * Time::deltaTime());
        // The visible area changes with the size, so the position is fitted to the map again in
        // each step.
        if (Camera_Movement* m = camera_Movement.Get())
            m->transform().SetPosition(m->GetPosInMap(m->transform().position()));
        co_await WaitNextFrame{};
    }
    action = false;
}

} // namespace lw
