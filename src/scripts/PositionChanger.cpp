/*
 * Projects a point to the screen with one camera and back into the world with another, keeping its
 * z.
 */
#include "scripts/PositionChanger.h"

#include "battle/camera/CameraManager.h"
#include "platform/Camera.h"
#include "platform/Log.h"

#include <string>

namespace lw {

Vector3 PositionChanger::Change(Vector3 position, std::string_view camFrom, std::string_view camTo) {
    const Camera* from = CameraManager::GetCamera(camFrom);
    const Camera* to = CameraManager::GetCamera(camTo);
    if (!from || !to) {
        // With both cameras missing, the log names camFrom.
        LW_LOG_ERROR("PositionChanger: no camera \"" + std::string(from ? camTo : camFrom) + "\"");
        return position;
    }
    Vector3 p = to->ScreenToWorldPoint(from->WorldToScreenPoint(position));
    // The z that came through the screen is dropped, so only x and y change.
    p.z = position.z;
    return p;
}

} // namespace lw
