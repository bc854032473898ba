/*
 * Maps a world point through screen space from one camera to another.
 */
#include "battle/camera/PositionChanger.h"

#include "platform/Camera.h"
#include "platform/Log.h"

#include <string>

namespace lw {

Vector3 PositionChanger::Change(Vector3 position, std::string_view camFrom, std::string_view camTo) {
    const Camera* from = Camera::Find(camFrom);
    const Camera* to = Camera::Find(camTo);
    if (!from || !to) {
        // With both cameras absent the message names camFrom, as that one is tested first.
        LW_LOG_ERROR("no camera \"" + std::string(from ? camTo : camFrom) + "\" to carry a point through");
        return position;
    }
    return to->ScreenToWorldPoint(from->WorldToScreenPoint(position));
}

} // namespace lw
