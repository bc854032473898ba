#pragma once
// World-to-screen mapping of one camera, taken once per draw so that a
// renderer with many points does not look the camera up for each.

#include "platform/Camera.h"
#include "platform/Math.h"
#include "platform/Screen.h"

#include <string_view>

namespace lw {

struct WorldView {
    Rect view{};             // the visible world rectangle
    float pixelsPerUnit = 0; // screen pixels per world unit
    float screenWidth = 0, screenHeight = 0;
    float cameraZ = 0, nearClip = 0, farClip = 0; // the camera's depth range

    // False when no enabled camera has that id (nothing is drawn then).
    static bool For(std::string_view cameraId, WorldView& out) { return Of(Camera::Find(cameraId), out); }
    // The same through a drawer's kept camera.
    static bool For(std::string_view cameraId, CameraRef& ref, WorldView& out) {
        return Of(ref.Resolve(cameraId), out);
    }
    static bool Of(const Camera* cam, WorldView& out) {
        if (!cam || cam->orthographicSize <= 0)
            return false;
        out.view = cam->ViewRect();
        out.screenWidth = float(Screen::width());
        out.screenHeight = float(Screen::height());
        out.pixelsPerUnit = out.screenHeight / out.view.height;
        out.cameraZ = cam->transform().position().z;
        out.nearClip = cam->nearClipPlane;
        out.farClip = cam->farClipPlane;
        return true;
    }

    Vector2 ToScreen(Vector3 world) const {
        return {(world.x - view.x) * pixelsPerUnit, (world.y - view.y) * pixelsPerUnit};
    }

    // True when a point at this world z lies within the camera's clip
    // planes; a drawer draws nothing of what lies outside.
    bool InDepth(float z) const {
        float distance = cameraZ - z;
        return distance >= nearClip && distance <= farClip;
    }

    // True when a box of this half-extent around the point may show on screen.
    bool MayShow(Vector2 screen, float radius) const {
        return screen.x + radius >= 0 && screen.y + radius >= 0 && screen.x - radius <= screenWidth &&
               screen.y - radius <= screenHeight;
    }
};

} // namespace lw
