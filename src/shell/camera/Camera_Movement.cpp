/*
 * Moves the camera rig within the map's bounds by pointer drags, the glide after them, smooth
 * moves and edge scrolling. In LateUpdate a press arms m_putMap, passing the threshold swaps it
 * for m_holdMap, and the end of a hold starts the glide coroutine. These moves go through
 * GetPosInMap, which depends on the camera's current size. The loaded bounds live outside the
 * component, so they can be set before a rig exists; Start copies them in.
 */
#include "shell/camera/Camera_Movement.h"

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/SceneInstance.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "shell/camera/Camera_Zoom.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

// The camera bounds of the map last built, set by the map loader.
struct LoadedCameraBounds {
    // Tells a map with bounds from no map at all, so Start can keep the component's own bounds in
    // the second case.
    bool set = false;
    Vector2 center;
    Vector2 extents;
};
LoadedCameraBounds g_loadedBounds;

// The orthographic size is half the view's height. A size of 5 on a 1600 x 900 screen gives a half
// width of about 8.89.
float HalfWidth(float size) {
    return size * float(Screen::width()) / float(Screen::height());
}

// The pointer that pans: the first touch on a phone, else the mouse.
Vector2 PointerScreen() {
    if (Input::touchCount() > 0)
        return Input::GetTouch(0).position;
    return Input::mousePosition();
}

bool PointerHeld() {
    return Input::GetMouseButton(0) || Input::touchCount() > 0;
}
} // namespace

Camera_Movement* Camera_Movement::Instance() {
    return SceneInstance<Camera_Movement>::Get();
}

void Camera_Movement::SetCenter() {
    if (Camera_Movement* m = Instance()) {
        Vector3 p = m->transform().position();
        m->transform().SetPosition({0, 0, p.z});
    }
}

bool Camera_Movement::Active() {
    Camera_Movement* m = Instance();
    return m && m->enabled();
}

void Camera_Movement::SetActive(bool value) {
    Camera_Movement* m = Instance();
    if (!m)
        return;
    m->SetEnabled(value);
    // The zoom on the same object is switched along with the pan, so neither reacts to input while
    // the other is off.
    if (Camera_Zoom* z = m->gameObject()->GetComponent<Camera_Zoom>())
        z->SetEnabled(value);
}

void Camera_Movement::Awake() {
    SceneInstance<Camera_Movement>::Set(this);
}

void Camera_Movement::SetLoadedBounds(Vector2 center, Vector2 extents) {
    g_loadedBounds = {true, center, extents};
}

void Camera_Movement::ClearLoadedBounds() {
    g_loadedBounds = {};
}

bool Camera_Movement::LoadedBounds(Vector2& center, Vector2& extents) {
    if (!g_loadedBounds.set)
        return false;
    center = g_loadedBounds.center;
    extents = g_loadedBounds.extents;
    return true;
}

void Camera_Movement::OnDestroy() {
    SceneInstance<Camera_Movement>::Clear(this);
}

// The order matters: the bounds decide the largest size that fits, and that size decides the
// clamp. With extents (12, 9) on a 16:9 screen, fit is min(9, 6.75), so a camera of size 8 shrinks
// to 6.75 and its view is then exactly 24 wide.
void Camera_Movement::Start() {
    Vector2 center, extents;
    if (LoadedBounds(center, extents)) {
        boundsCenter = center;
        boundsExtents = extents;
    }
    if (Camera* cam = cameraView()) {
        const float aspect = float(Screen::width()) / float(Screen::height());
        const float fit = std::min(boundsExtents.y, boundsExtents.x / aspect);
        if (fit > 0 && cam->orthographicSize > fit)
            cam->orthographicSize = fit;
    }
    transform().SetPosition(GetPosInMap(transform().position()));
}

// The camera is looked up again whenever the cached handle is empty, first among the children and
// then by the id "main". The result can still be null, so callers have to check it.
Camera* Camera_Movement::cameraView() const {
    if (Camera* c = m_camera.Get())
        return c;
    Camera* c = gameObject()->GetComponentInChildren<Camera>();
    if (!c)
        c = Camera::Find("main");
    m_camera = Handle<Camera>(c);
    return c;
}

bool Camera_Movement::canScrollMap() const {
    // An empty function in the list counts as a condition that holds.
    for (const auto& c : conditions)
        if (c && !c())
            return false;
    return true;
}

bool Camera_Movement::coasting() const {
    return m_moveAdd && IsRunning(m_moveAdd);
}

Vector3 Camera_Movement::GetPosInMap(Vector3 position) const {
    Camera* cam = cameraView();
    return GetPosInMap(position, cam ? cam->orthographicSize : 0);
}

// Clamps each axis on its own, the right and top edges first. With centre 0, extent 12 and a half
// width of 4, x = 10 becomes 8. With a half width of 15 the right edge gives -3, then the left
// edge sets 3, which puts the view's left side on -12.
Vector3 Camera_Movement::GetPosInMap(Vector3 p, float cameraSize) const {
    const float w = HalfWidth(cameraSize), h = cameraSize;
    const Vector2 c = boundsCenter, e = boundsExtents;
    if (p.x + w > c.x + e.x)
        p.x = c.x + e.x - w;
    if (p.x - w < c.x - e.x)
        p.x = c.x - e.x + w;
    if (p.y + h > c.y + e.y)
        p.y = c.y + e.y - h;
    if (p.y - h < c.y - e.y)
        p.y = c.y - e.y + h;
    return p;
}

Vector3 Camera_Movement::GetMousePosition(const Camera* camera) {
    if (!camera)
        return {};
    // The world point depends on where the rig is now, so a pointer resting on the screen gives a
    // new value after each rig move.
    return camera->ScreenToWorldPoint(PointerScreen());
}

Vector3 Camera_Movement::mousePosition() const {
    return GetMousePosition(cameraView());
}

// A mask of 0 skips the collider test, but the HUD test and the dragged object still count.
bool Camera_Movement::IsBlocked(int layerMask) const {
    const Vector2 screen = PointerScreen();
    if (layerMask != 0) {
        // The list is kept between calls to reuse its memory, as this may run every frame of a
        // pan.
        thread_local std::vector<Collider2D*> cols;
        for (const char* id : {"main", "ui"}) {
            Camera* cam = Camera::Find(id);
            if (!cam)
                continue;
            Physics2D::OverlapPointAll(cam->ScreenToWorldPoint(screen).XY(), uint32_t(layerMask), cols);
            if (!cols.empty())
                return true;
        }
    }
    if (blockOverUI && EventSystem::IsPointerOverUI(screen))
        return true;
    return dragObject.Get() != nullptr;
}

void Camera_Movement::StopMove() {
    if (m_moveAdd)
        StopCoroutine(m_moveAdd);
    if (m_smooth)
        StopCoroutine(m_smooth);
    // The handles are emptied so that coasting() reports false from here on.
    m_moveAdd = {};
    m_smooth = {};
}

void Camera_Movement::LateUpdate() {
    Camera* cam = cameraView();
    if (!cam)
        return;
    Vector3 rig = transform().position();
    Vector3 position = mousePosition();
    // With the rig's own z, the differences taken below have no depth part and the pan stays in
    // its plane.
    position.z = rig.z;
    const int touches = Input::touchCount();
    // Forgetting the finger count once the pointer is up makes the next touch a press even when it
    // has as many fingers as the last.
    if (touches == 0 && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0))
        m_touchCount = 0;
    // A changed number of fingers counts as a press too. The first touch may now be another
    // finger, and taking a new grab point keeps the view from jumping to it.
    const bool press = Input::GetMouseButtonDown(0) || (touches > 0 && touches != m_touchCount);
    // Whether panning may go on is read only by a press, a press that may
    // become a pan and a pan under way; in every other frame (no pointer, a
    // pointer held on the HUD or a tower, its release) nothing below reads
    // it, and the ask raycasts the HUD.
    const bool asked = press || m_putMap || m_holdMap;
    const bool allowed = asked && Input::pointerOrWheelActive() && canScrollMap() && !IsBlocked(layerBlock);
    if (press) {
        m_touchCount = touches;
        m_putMap = allowed;
        m_pushPosition = position;
        // A pan under way goes on through a new press as long as panning is still allowed.
        m_holdMap = m_holdMap && allowed;
        StopMove();
    }
    if (m_putMap && Vector2::Distance(m_pushPosition.XY(), position.XY()) > kStartThreshold) {
        m_holdMap = true;
        m_putMap = false;
        // The grab point moves to where the threshold was passed, so the view doesn't jump by the
        // distance already dragged.
        m_pushPosition = position;
        m_screenPosOld = rig;
        m_direction = {};
    }
    if (PointerHeld() && m_holdMap && allowed) {
        position = mousePosition();
        position.z = rig.z;
        // If the grabbed point was x = 3 and the pointer now reads 5, the rig moves by -2, after
        // which the pointer reads 3 again.
        const Vector3 screenPos = rig - position + m_pushPosition;
        const Vector3 inBound = GetPosInMap(screenPos);
        // The displacement is taken after the clamp, so a pan pressed against a bound doesn't
        // glide along that axis.
        m_direction = inBound - m_screenPosOld;
        m_screenPosOld = inBound;
        // On a clamped axis the grab point follows the pointer. Otherwise the player would have to
        // drag back the whole overshoot before the view moved again.
        if (inBound.x != screenPos.x)
            m_pushPosition.x = position.x;
        if (inBound.y != screenPos.y)
            m_pushPosition.y = position.y;
        transform().SetPosition(inBound);
    }
    // `allowed` is also false in frames that didn't ask, but then neither flag is set, so no glide
    // starts.
    if (!allowed || Input::GetMouseButtonUp(0) || (touches == 0 && !Input::GetMouseButton(0))) {
        if (m_holdMap) {
            StopMove();
            m_moveAdd = StartCoroutine(IEMoveAdd(m_direction));
        }
        m_holdMap = m_putMap = false;
    }
    EdgeScroll();
}

// Needs a camera: LateUpdate returns before this call when there is none, and the size is read
// here without a check.
void Camera_Movement::EdgeScroll() {
    if (!dragObject.Get() || (canSlide && !canSlide()))
        return;
    Camera* cam = cameraView();
    const Vector3 rig = transform().position();
    const Vector3 p = mousePosition();
    const float h = cam->orthographicSize, w = HalfWidth(h);
    if (p.y > rig.y + h - kEdge || p.y < rig.y - h + kEdge || p.x > rig.x + w - kEdge || p.x < rig.x - w + kEdge) {
        // The scroll heads from the view's centre to the pointer, not straight across the edge.
        // With a half height of 4.5 and the pointer at (3, 4) from the centre, the direction is
        // (0.6, 0.8), and a frame of 0.02 s moves the rig by (0.12, 0.16).
        Vector2 d = (p - rig).XY();
        d = d.Magnitude() < 0.00001f ? Vector2{} : d.Normalized();
        const float step = kEdgeSpeed * Time::unscaledDeltaTime();
        transform().SetPosition(GetPosInMap({rig.x + d.x * step, rig.y + d.y * step, rig.z}));
        // Runs after the rig has moved, so listeners read the pointer's new world point. It also
        // runs when the clamp left the rig where it was.
        edgeScrolled.Invoke();
    }
}

// `direction` is a displacement per frame and isn't scaled by frame time. With friction 0.1 the
// factors run 1, 0.909, 0.826 and so on; friction must stay above 0 for the loop to end by itself.
Routine Camera_Movement::IEMoveAdd(Vector3 direction) {
    m_speedMoveAdd = 1;
    while (m_speedMoveAdd > 0.1f) {
        transform().SetPosition(GetPosInMap(transform().position() + direction * m_speedMoveAdd));
        m_speedMoveAdd /= 1 + friction;
        co_await WaitNextFrame{};
    }
}

void Camera_Movement::SetSmoothPosition(Vector3 position) {
    // The routine ends on the full 3D distance, so the target takes the rig's depth.
    position.z = transform().position().z;
    StopMove();
    m_smooth = StartCoroutine(IESmoothPosition(position));
}

Routine Camera_Movement::IESmoothPosition(Vector3 target) {
    float speed = 0;
    while ((transform().position() - target).SqrMagnitude() >= 1e-10f) {
        // Clamped anew in each frame, since a zoom during the move changes which positions are
        // within the bounds.
        target = GetPosInMap(target);
        const Vector3 p = transform().position();
        const Vector3 d = target - p;
        const float step = speed * Time::deltaTime();
        const float len = d.Magnitude();
        transform().SetPosition(len <= step || len == 0 ? target : p + d / len * step);
        target = GetPosInMap(target);
        // The speed grows by 10 units per second every second from zero. At 0.02 s a frame the
        // steps are 0, 0.004, 0.008 and so on, until one reaches the target.
        speed += 10 * Time::deltaTime();
        co_await WaitNextFrame{};
    }
}

// Finds the smallest move that brings the box into view. With the rig at x = 0, a half width of 5
// and a box from 6 to 8, the left side needs nothing and the right side gives x = 3. For a box
// wider than the view, the right and top sides win. The map's bounds are not applied here; the
// smooth move does that.
Vector3 Camera_Movement::GetPosCameraAnchorBounds(Vector2 center, Vector2 extents) const {
    Camera* cam = cameraView();
    const float h = cam ? cam->orthographicSize : 0, w = HalfWidth(h);
    const Vector3 rig = transform().position();
    float x = center.x - extents.x < rig.x - w ? center.x - extents.x + w : rig.x;
    if (center.x + extents.x > x + w)
        x = center.x + extents.x - w;
    float y = center.y - extents.y < rig.y - h ? center.y - extents.y + h : rig.y;
    if (center.y + extents.y > y + h)
        y = center.y + extents.y - h;
    return {x, y, rig.z};
}

void Camera_Movement::SetPositionAnchorBounds(Vector2 center, Vector2 extents) {
    SetSmoothPosition(GetPosCameraAnchorBounds(center, extents));
}

bool Camera_Movement::PosInCamera(Vector3 pos) const {
    Camera* cam = cameraView();
    if (!cam)
        return false;
    const Vector3 rig = transform().position();
    const float size = cam->orthographicSize;
    // Counts just the inner 90 percent of the view: at size 5, a point must be less than 4.5 from
    // the rig in y.
    return std::fabs(pos.y - rig.y) < 0.9f * size && std::fabs(pos.x - rig.x) < 0.9f * HalfWidth(size);
}

// Makes one step per call, so a steady move needs a call every frame. Nothing moves while the
// pointer is in the inner part of the view that PosInCamera accepts.
void Camera_Movement::MoveScreenToMouse() {
    if (!canScrollMap())
        return;
    const Vector3 p = mousePosition();
    if (PosInCamera(p))
        return;
    const Vector3 rig = transform().position();
    Vector2 d = (p - rig).XY();
    const float step = speedMoveScreenToMouse * Time::deltaTime();
    const float len = d.Magnitude();
    d = len <= step ? d : d / len * step;
    transform().SetPosition(GetPosInMap({rig.x + d.x, rig.y + d.y, rig.z}));
}

} // namespace lw
