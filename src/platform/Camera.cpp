/*
 * Keeps the screen size and the list of enabled cameras, and converts between world and screen
 * coordinates. Cameras enter and leave the list through OnEnable and OnDisable, which also raise
 * the serial that CameraRef compares. Both conversions go through ViewRect, so they stay inverse
 * in x and y.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"

#include <algorithm>
#include <vector>

namespace lw {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
// Starts at 1 because a new CameraRef holds 0 and must look stale.
uint64_t g_cameraListSerial = 1;
int g_width = 1280, g_height = 720;
} // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
void Screen::SetSize(int w, int h) {
    // At least 1, so aspect and ScreenToWorldPoint cannot divide by zero.
    g_width = std::max(1, w);
    g_height = std::max(1, h);
}
float Screen::dpi() {
    return 160.f;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
    ++g_cameraListSerial;
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
    ++g_cameraListSerial;
}

uint64_t Camera::listSerial() {
    return g_cameraListSerial;
}

Camera* Camera::Find(std::string_view id) {
    for (Camera* c : Enabled())
        if (c->id == id && c->isActiveAndEnabled())
            return c;
    return nullptr;
}

float Camera::aspect() const {
    return float(Screen::width()) / float(Screen::height());
}

// With size 5 at 1280x720 the view is 10 high and about 17.8 wide.
Rect Camera::ViewRect() const {
    Vector3 p = transform().position();
    float h = orthographicSize, w = orthographicSize * aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = ViewRect();
    return {(world.x - r.x) / r.width * float(Screen::width()), (world.y - r.y) / r.height * float(Screen::height())};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Rect r = ViewRect();
    return {r.x + screen.x / float(Screen::width()) * r.width, r.y + screen.y / float(Screen::height()) * r.height,
            transform().position().z};
}

} // namespace lw
