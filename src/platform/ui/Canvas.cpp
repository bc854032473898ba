/*
 * Works out which canvas governs a tree, how large a canvas unit is on screen, and where the tree
 * sits in its camera's world. Scale and camera are read from the topmost enabled canvas, so nested
 * canvases share its settings. DriveRoot combines both to size the rectangle and place the
 * Transform, while enabling, disabling and LateUpdate connect the canvas to UISystem.
 */
#include "platform/ui/Canvas.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {
// Starts at 1, so a serial of 0 means the canvas was never enabled.
uint64_t g_nextSerial = 1;
} // namespace

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            found = c;
    return found;
}

int Canvas::renderOrder() const {
    // The nearest enabled canvas that overrides sorting or is a root decides; plain nested ones
    // are passed over. The last return serves a disabled canvas with no enabled one above.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>();
            c && c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas()))
            return c->sortingOrder;
    return sortingOrder;
}

float Canvas::ScreenScale() const {
    const Canvas* root = rootCanvas();
    if (root->scaleMode == CanvasScaleMode::ConstantPixelSize)
        return root->scaleFactor > 0 ? root->scaleFactor : 1.0f;
    Vector2 ref = root->referenceResolution;
    if (ref.x <= 0 || ref.y <= 0)
        return 1;
    if (root->expand)
        return std::min(float(Screen::width()) / ref.x, float(Screen::height()) / ref.y);
    // Blending logarithms makes doubling one side and halving the other cancel out. A 2560x720
    // screen against 1280x720 gives 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41, and a
    // match of 1 yields 1.
    float lw = std::log2(float(Screen::width()) / ref.x);
    float lh = std::log2(float(Screen::height()) / ref.y);
    float m = Mathf::Clamp01(root->matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

Camera* Canvas::worldCamera() const {
    const Canvas* root = rootCanvas();
    return root->cameraId.empty() ? nullptr : Camera::Find(root->cameraId);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* cam = worldCamera();
    return cam ? cam->WorldToScreenPoint(world) : world.XY();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* cam = worldCamera();
    if (cam)
        return cam->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, rootCanvas()->transform().position().z};
}

float Canvas::ScreenPixelsPerWorldUnit() const {
    Camera* cam = worldCamera();
    if (!cam || cam->orthographicSize <= 0)
        return 1;
    return float(Screen::height()) / (2 * cam->orthographicSize);
}

void Canvas::DriveRoot(RectTransform& rect) {
    float scale = ScreenScale();
    Vector2 size{float(Screen::width()) / scale, float(Screen::height()) / scale};
    rect.ApplyCanvasSize(size);
    Transform& t = transform();
    // At scale 1 on a 720-pixel-high screen, an orthographicSize of 3.6 gives 100 pixels per world
    // unit, so one canvas unit is 0.01 world units.
    float worldPerUnit = scale / ScreenPixelsPerWorldUnit();
    Vector3 centre;
    if (Camera* cam = worldCamera()) {
        Vector3 c = cam->transform().position();
        centre = {c.x, c.y, t.position().z};
    } else {
        centre = {float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f, t.position().z};
    }
    t.SetLocalAngleZ(0);
    t.SetLocalFlipY(false);
    // The wanted scale is a world scale, so the parent's is divided out; a parent scale near zero
    // is left undivided.
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    t.SetLocalScale({div(worldPerUnit, parentScale.x), div(worldPerUnit, parentScale.y), 1});
    t.SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    UISystem::UpdateAll();
}

void Canvas::Awake() {
    if (!gameObject()->GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // Enabling again takes a new, higher serial, which moves the canvas behind earlier ones in
    // enable order.
    m_serial = g_nextSerial++;
    UISystem::AddCanvas(this);
}

void Canvas::OnDisable() {
    UISystem::RemoveCanvas(this);
}

void Canvas::LateUpdate() {
    if (isRootCanvas())
        UISystem::UpdateTree(this);
}

} // namespace lw
