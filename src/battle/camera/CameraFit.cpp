/*
 * Rescales the orthographic size once, on waking, by the design aspect over the screen's.
 */
#include "battle/camera/CameraFit.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace lw {

void CameraFit::Awake() {
    Camera* cam = gameObject()->GetComponent<Camera>();
    if (!cam || resolution.y <= 0)
        return;
    // 1280×720 on a 1024×768 screen gives a factor of 4/3, so size 6 becomes 8.
    cam->orthographicSize *= resolution.x * float(Screen::height()) / (resolution.y * float(Screen::width()));
}

} // namespace lw
