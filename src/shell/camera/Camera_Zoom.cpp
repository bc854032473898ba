/*
 * Zooms the map camera by changing its orthographic size, from the wheel or from a pinch. Start
 * takes the limits from the camera's size at that moment, and LateUpdate works out a new size
 * within them. Both inputs end in ApplySize, which also keeps the view inside the map. A pinch is
 * measured against the finger count, size and spread stored when it began. LateUpdate does nothing
 * without a Camera_Movement on the same object.
 */
#include "shell/camera/Camera_Zoom.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"
#include "shell/camera/Camera_Movement.h"

namespace lw {

Camera_Zoom* Camera_Zoom::Instance() {
    return SceneInstance<Camera_Zoom>::Get();
}

void Camera_Zoom::SetFullSize() {
    Camera_Zoom* z = Instance();
    if (!z)
        return;
    if (Camera_Movement* m = z->m_move.Get())
        if (Camera* cam = m->cameraView())
            cam->orthographicSize = z->m_zoomSize.max;
}

void Camera_Zoom::Awake() {
    SceneInstance<Camera_Zoom>::Set(this);
    m_move = Handle<Camera_Movement>(gameObject()->GetComponent<Camera_Movement>());
}

void Camera_Zoom::OnDestroy() {
    SceneInstance<Camera_Zoom>::Clear(this);
}

void Camera_Zoom::Start() {
    Camera_Movement* move = m_move.Get();
    Camera* cam = move ? move->cameraView() : Camera::Find("main");
    m_zoomSize.max = cam ? cam->orthographicSize : 0;
    // zoomMin is a share of the starting size: 0.5 with a camera of size 8 gives a range from 4 to
    // 8.
    m_zoomSize.min = zoomMin * m_zoomSize.max;
}

bool Camera_Zoom::canZoomMap() const {
    for (const auto& c : conditions)
        if (c && !c())
            return false;
    return true;
}

void Camera_Zoom::ApplySize(Camera* cam, float size) {
    // The rig is clamped for the size to come, because a larger view at the old position could
    // reach past the bounds.
    if (Camera_Movement* move = m_move.Get())
        move->transform().SetPosition(move->GetPosInMap(move->transform().position(), size));
    cam->orthographicSize = size;
}

void Camera_Zoom::LateUpdate() {
    Camera_Movement* move = m_move.Get();
    if (!move)
        return;
    Camera* cam = move->cameraView();
    // Only the wheel, touches and a pinch to end can zoom: in a frame with
    // none of them (no pointer, or the mouse alone) nothing changes, and the
    // blocking ask (a raycast of the HUD) is skipped.
    if (!cam || (Input::mouseScrollDelta() == 0 && Input::touchCount() == 0 && m_touchCount == 0))
        return;
    if (!canZoomMap() || move->IsBlocked(layerBlock))
        return;

    if (const float wheel = Input::mouseScrollDelta(); wheel != 0 && Input::touchCount() == 0) {
        // One notch out is the inverse of one notch in, so the pair restores the size unless a
        // limit cut it short. A step of 0.1 would give 0.9 and 1 / 0.9.
        const float factor = wheel > 0 ? 1 - kWheelStep * wheel : 1 / (1 + kWheelStep * wheel);
        ApplySize(cam, Mathf::Clamp(cam->orthographicSize * factor, m_zoomSize.min, m_zoomSize.max));
        return;
    }

    // With touches down this is the first finger's point. The spread sums the distances from it to
    // the touches, so a single finger gives 0 and doesn't zoom.
    const Vector3 center = move->mousePosition();
    float spread = 0;
    for (const Touch& t : Input::touches())
        spread += Vector2::Distance(center.XY(), cam->ScreenToWorldPoint(t.position).XY());
    const int touches = Input::touchCount();
    // A finger added or lifted begins a new pinch from the current size, so the changed spread
    // causes no jump.
    if (touches != m_touchCount) {
        m_touchCount = touches;
        m_startSize = cam->orthographicSize;
        m_dPush = spread;
    }
    if (spread == 0 || m_startSize <= 0 || zoomScale == 0)
        return;
    // With zoomScale 1, a start size of 6 and a spread that went from 2 to 3, the target is 6 * 2
    // / 3 = 4.
    const float target = Mathf::Clamp(m_startSize + zoomScale * (m_startSize * m_dPush / spread - m_startSize),
                                      m_zoomSize.min, m_zoomSize.max);
    // Solves the line above for the starting spread. Without a clamp it gives the same value back
    // (3 * 4 / 6 = 2). If the limit held the target at 5 it becomes 2.5, so reversing the pinch
    // acts at once.
    m_dPush = spread * (m_startSize + (target - m_startSize) / zoomScale) / m_startSize;
    const float size = cam->orthographicSize;
    // Closes part of the gap per frame, twice as fast when zooming out: at 0.02 s, 0.1 inwards and
    // 0.2 outwards. The clamp to 1 keeps a long frame from overshooting the target.
    const float factor = Mathf::Clamp01(5 * Time::unscaledDeltaTime() * (target > size ? 2.0f : 1.0f));
    ApplySize(cam, size + (target - size) * factor);
}

} // namespace lw
