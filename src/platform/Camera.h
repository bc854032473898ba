#pragma once
// Orthographic cameras, found by id ("main" for the map, "ui" for the HUD).
// The camera looks down -z from its object's position; orthographicSize is
// half the visible height in world units, the width follows the screen's
// aspect ratio. Only what lies between nearClipPlane and farClipPlane in
// front of the camera (its z minus the object's z) is drawn: the world
// drawers skip the rest, so an object sent far behind the scene (a spent
// shot waiting to be switched off) no longer shows. The range is wide
// enough for every depth the scenes lay their objects at, in front of the
// camera or behind it.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Camera final : public Component {
public:
    std::string id = "main";
    float orthographicSize = 5;
    // Cameras with a higher depth are drawn later and hit first by pointers.
    int depth = 0;
    Color backgroundColor{0.1f, 0.12f, 0.14f, 1};
    float nearClipPlane = -500;
    float farClipPlane = 500;

    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    float aspect() const;
    // The visible world rectangle.
    Rect ViewRect() const;

    // The enabled camera with this id, or null.
    static Camera* Find(std::string_view id);
    // Changes whenever a camera is enabled or disabled.
    static uint64_t listSerial();
    static Camera* main() { return Find("main"); }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<Camera>& f) {
        f.Field("id", &Camera::id)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("depth", &Camera::depth)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane);
    }
};

// A drawer's camera, found by id once and kept until a camera is enabled or
// disabled, or the kept one's id no longer matches.
class CameraRef {
public:
    Camera* Resolve(std::string_view id) {
        Camera* cam = m_camera.Get();
        if (m_serial != Camera::listSerial() || !cam || cam->id != id || !cam->isActiveAndEnabled()) {
            cam = Camera::Find(id);
            m_camera = Handle<Camera>(cam);
            m_serial = Camera::listSerial();
        }
        return cam;
    }

private:
    Handle<Camera> m_camera;
    uint64_t m_serial = 0;
};

} // namespace lw
