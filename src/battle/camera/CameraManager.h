#pragma once
// Cameras by id ("main" for the map, "ui" for the HUD), for the drag
// controls, the wave indicators and the tower rings.
//
// Contract
// - A CameraManager on a camera's object registers that camera under `id`
//   when it wakes (an empty id takes the camera's own id) and removes the id
//   when it is destroyed. A second registration of an id is logged and
//   replaces the first.
// - GetCamera(id): the registered camera; else the enabled platform camera
//   of that id; else null, logged. Callers check for null.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Camera;

class CameraManager final : public Component {
public:
    std::string id;

    static Camera* GetCamera(std::string_view id);
    // The id of a camera registered here, or of the platform camera (empty
    // for null).
    static std::string IdOf(const Camera* camera);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<CameraManager>& f) { f.Field("id", &CameraManager::id); }

private:
    std::string m_registered;
};

} // namespace lw
